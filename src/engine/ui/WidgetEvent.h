#pragma once

#include "base/Event.h"
#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Valdrenne::Engine {

/// An event that code can subscribe to, and that a template can bind to a handler by name:
/// `"OnChanged": {"Target": "/", "Method": "OnSize"}`. The handler takes the event's arguments, or none.
template <class... Args>
class WidgetEvent : public Event<Args...> {
public:
    static void Describe(TypeBuilder<WidgetEvent>& type) {
        type.Field("Target", &WidgetEvent::Target);
        type.Field("Method", &WidgetEvent::Method);
    }

    /// The subscribers first, then the bound handler.
    void Raise(Args... args) const {
        const Ref<SceneObject> target = Target;
        const std::string method = Method;
        Event<Args...>::Raise(args...);
        if (!target || method.empty()) {
            return;
        }
        if constexpr (sizeof...(Args) == 2) {
            target->Send(method, std::pair{args...});
        } else {
            target->Send(method, Argument{args...});
        }
    }

    /// For `Component::Validate`.
    void Validate(std::vector<std::string>& faults) const {
        if (Target && !Method.empty() && !Target->Answers(Method)) {
            faults.push_back("Nothing on " + Target->Name + " answers " + Method + ".");
        }
    }

    Ref<SceneObject> Target;
    std::string Method;
};

} // namespace Valdrenne::Engine
