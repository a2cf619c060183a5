#pragma once

#include <concepts>
#include <memory>

namespace Valdrenne::Engine {

/// The moments of a frame at which services work, in order. The components' calls fall between them.
enum class FramePhase {
    Input,
    Physics,   ///< Once for each physics step that is due, after the components' physics-step calls.
    Behaviour, ///< After the first-frame calls, the per-frame calls and the routines.
    Timeline,
    Animation, ///< After the timelines, which choose what some animators show.
    Effects,   ///< After the after-frame calls and the deferred destruction.
    Layout,
    Draw,
};

/// An engine system. It is made on first use and lives until the `Runtime` ends, outlasting every object and
/// asset. Services are called in the order in which they were made, and destroyed in the reverse order.
class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    virtual void OnPhase(FramePhase /*phase*/) {}
};

namespace Detail {

template <class T>
inline Service* ServiceSlot = nullptr;

/// Hands the service to the runtime, which fills `slot` now and empties it when the service ends.
void InstallService(std::unique_ptr<Service> service, Service*& slot);

} // namespace Detail

/// The service if something has used it yet, else null.
template <std::derived_from<Service> T>
T* FindService() {
    return static_cast<T*>(Detail::ServiceSlot<T>);
}

template <std::derived_from<Service> T>
T& GetService() {
    if (!FindService<T>()) {
        Detail::InstallService(std::make_unique<T>(), Detail::ServiceSlot<T>);
    }
    return *FindService<T>();
}

} // namespace Valdrenne::Engine
