/*
 * Gives interface tests a fixture that shows JSON objects or real panels on the client's canvas
 * and touches them as a player would. Pointer events go through the input service, and each is
 * followed by a frame, so controls have reacted when the helper returns. A pump component stands
 * in for the part of the client's frame that updates popups and raises the shared update event.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/AnchoredRect.h"
#include "game/ui/UIPanels.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/Widgets.h"
#include "support/ClientTest.h"
#include "util/Updater.h"

#include <gmock/gmock.h>

namespace Valdrenne::Testing {

/// Does the interface's share of the client's frame.
class InterfacePump final : public Engine::Component {
    void OnFrame() override {
        Game::UIPopupManager::UpdatePopup(true);
        Updater::OnUpdate.Raise();
    }
};

/// The real canvas and screens at 1280 x 720, without GL or a server.
class InterfaceTest : public ClientTest {
protected:
    using SceneObject = Engine::SceneObject;

    // Added while the fixture is built, so popups already advance when the test body starts.
    InterfaceTest() { Engine::CreateObject("Pump")->AddComponent<InterfacePump>(); }

    // Puts the object under the client's canvas and runs frames before returning it, so that
    // callers can measure and touch it.
    SceneObject* Show(std::string_view json) {
        SceneObject* object = Spawn(json, client_->UI);
        RunFrames();
        return object;
    }

    static Vector2 Middle(SceneObject* object) { return Engine::AnchoredRect::Of(*object).ScreenRect().Center(); }

    void Touch(Engine::PointerPhase phase, Vector2 at, int finger = 0) {
        Engine::GetService<Engine::Input>().Feed(Engine::PointerEvent{finger, phase, at});
        // Press and release therefore fall in different frames, as a control needs to tell them
        // apart.
        RunFrames();
    }

    void Down(Vector2 at, int finger = 0) { Touch(Engine::PointerPhase::Down, at, finger); }
    void Move(Vector2 at) { Touch(Engine::PointerPhase::Move, at); }
    void Up(Vector2 at, int finger = 0) { Touch(Engine::PointerPhase::Up, at, finger); }

    void Tap(SceneObject* object) {
        // Measured once before the press, so that both events hit the same point even if the
        // control moves or goes away in between.
        const Vector2 at = Middle(object);
        Down(at);
        Up(at);
    }

    // Searches only below the panel's own object, so equal names in other panels do not matter.
    static SceneObject* In(const Game::UIPanel& panel, std::string_view name) {
        return Util::ObjectFunc::FindGameObjectInGameObject(panel.Obj, name);
    }

    /// From back to front.
    std::vector<std::string> ShownPanels() {
        // Lets changes from the calls just before settle before the list is read.
        RunFrames();
        std::vector<std::string> names;
        for (const SceneObject* child : client_->UI->Children()) {
            if (child->IsActive()) {
                names.push_back(child->Name);
            }
        }
        return names;
    }
};

} // namespace Valdrenne::Testing
