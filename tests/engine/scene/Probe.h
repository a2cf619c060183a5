/*
 * Provides a component for the scene tests that forwards its lifecycle calls to one listener and
 * answers three messages. Describe registers the fields and message handlers by name, which lets
 * templates fill them and Send find them. The lifecycle overrides go through Report to the static
 * Heard.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace Valdrenne::Engine {

/// Reports each call it gets as "<object>.<call>", and has a field of each kind that a template can hold.
class Probe final : public Component {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("Number", &Probe::Number);
        type.Field("Other", &Probe::Other);
        type.Field("Target", &Probe::Target);
        type.Field("Peers", &Probe::Peers);
        type.Field("Spawns", &Probe::Spawns);
        type.Method("OnPlain", &Probe::OnPlain);
        type.Method("OnPair", &Probe::OnPair);
        type.Method("OnObject", &Probe::OnObject);
    }

    int Number = 0;
    // The stress test in LifecycleTest keeps a probe's state here and relies on the start value of
    // 0.
    int Other = 0;
    Ref<SceneObject> Target;
    std::vector<Ref<Probe>> Peers;
    std::shared_ptr<Template> Spawns;

    // Shared by all probes and kept between tests, so whoever sets it must reset it.
    static inline std::function<void(Probe&, std::string_view call)> Heard;

private:
    // The listener may destroy this probe, so nothing may touch it after the call.
    void Report(std::string_view call) {
        if (Heard) {
            Heard(*this, call);
        }
    }

    void OnCreate() override { Report("create"); }
    void OnEnable() override { Report("enable"); }
    void OnFirstFrame() override { Report("first"); }
    void OnPhysicsStep() override { Report("step"); }
    void OnFrame() override { Report("frame"); }
    void OnAfterFrame() override { Report("after"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroyed() override { Report("destroyed"); }

    void OnPlain() { ++Number; }
    void OnPair(int a, int b) { Number = a * b; }
    void OnObject(SceneObject* object) { Target = object; }
};

} // namespace Valdrenne::Engine
