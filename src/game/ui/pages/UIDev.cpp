/*
 * Runs developer commands: the name of the object given to OnDev selects the command, so renaming
 * such an object changes what it does. OnShow toggles the menu that OnCreate found by name.
 */
#include "game/ui/pages/UIDev.h"

#include "engine/ui/LogViewer.h"
#include "game/client/Client.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIDev::Describe(TypeBuilder<UIDev>& type) {
    type.Method("OnDev", &UIDev::OnDev);
    type.Method("OnShow", &UIDev::OnShow);
}

void UIDev::OnDev(SceneObject* obj) {
    const std::string name = obj ? obj->Name : "";
    Client& client = *Client::Instance;
    if (name == "Clear") {
        client.ClearSettings();
    } else if (name == "Cheat0" || name == "Cheat1" || name == "Cheat2") {
        // The last character is the argument, so "Cheat2" passes 2; "Next4" and "Next8" work
        // alike.
        client.CheatMode(name.back() - '0');
    } else if (name == "Next") {
        client.CheatNextStage(0);
    } else if (name == "Next4" || name == "Next8") {
        client.CheatNextStage(name.back() - '0');
    } else if (auto* viewer = name == "Log" ? Scene::FindComponent<LogViewer>() : nullptr) {
        viewer->Show();
    }
}

void UIDev::OnShow() {
    GameUtil::SetActive(Menu, !GameUtil::IsActive(Menu));
}

void UIDev::OnCreate() {
    Menu = Object()->FindInTree("Menu");
}

} // namespace Valdrenne::Game
