#pragma once

#include "base/Config.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "game/Types.h"
#include "game/client/Client.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace Valdrenne::Testing {

/// The real start scene with the baked assets and tables and a fresh data folder, but with no title sequence.
class ClientTest : public SceneTest {
protected:
    ClientTest() {
        Config::Current() = Config::LoadInstalled();
        Engine::Application::SetDataFolder(data_.Path());
        Game::RegisterTypes();
        Engine::Assets::MountFolder(Files::AssetsFolder());
        Engine::Scene::LoadNow("Start");
        client_ = Game::Client::Instance;
        client_->SetEnabled(false);
        client_->LoadTables();
    }

    /// Replaces the rows of a table.
    static void Fill(Common::Table& table, std::string_view rows) {
        table.Clear();
        EXPECT_TRUE(table.Load(rows));
    }

    LogCapture log_;
    TempFolder data_;
    Common::Tables& tables_ = Common::Tables::Instance();
    Game::Client* client_ = nullptr;
};

} // namespace Valdrenne::Testing
