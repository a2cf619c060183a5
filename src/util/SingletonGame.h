#pragma once

#include "engine/scene/Scene.h"

namespace Valdrenne::Util {

/// One component `T`, made on first use on an object of its own. A scene load destroys it, and the next use starts
/// from the defaults. A component may derive from `SingletonGame<Itself>`.
template <class T>
class SingletonGame {
public:
    /// Must not be called from the component's own `OnCreate` or `OnEnable`.
    static T& Instance() {
        static Ref<T> instance;
        if (!instance) {
            instance = Engine::CreateObject(TypeOf<T>().Name())->template AddComponent<T>();
        }
        return *instance;
    }
};

} // namespace Valdrenne::Util
