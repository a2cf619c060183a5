#pragma once

#include "base/Clock.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Valdrenne::Testing {

/// A test with an empty scene on a clock of its own.
class SceneTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void RunFrames(int count = 1, double secondsEach = FrameSeconds) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(secondsEach);
            runtime_.RunFrame();
        }
    }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    /// A live copy of a template given as JSON text.
    static Engine::SceneObject* Spawn(std::string_view json, Engine::SceneObject* parent = nullptr) {
        return Engine::Instantiate(Engine::Template(Json::Parse(json), "Spawned").Root(), parent);
    }

    ManualClock clock_;
    Engine::Runtime runtime_;
};

} // namespace Valdrenne::Testing
