#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Valdrenne {

/// Names one function subscribed to an `Event`. The default value names none.
enum class Subscription : std::uint64_t {};

/// An ordered list of handlers that are called together.
///
/// A raise calls the handlers that were subscribed when it began, oldest first: subscribing and unsubscribing
/// take effect from the next raise. A handler may destroy the event. Not thread-safe.
template <class... Args>
class Event {
public:
    /// Appends `target->method`. The same pair may be subscribed more than once.
    template <class Target, class Method>
    void Subscribe(Target* target, Method method) {
        Append({.Call = Bound<Target, Method>{target, method}});
    }

    /// Removes the last entry for this target and method, if there is one.
    template <class Target, class Method>
    void Unsubscribe(Target* target, Method method) {
        RemoveLast([&](const Handler& handler) {
            const auto* bound = handler.Call.template target<Bound<Target, Method>>();
            return bound && bound->Object == target && bound->Member == method;
        });
    }

    /// Appends a function. Keep the result only if it is to be unsubscribed.
    Subscription Subscribe(std::function<void(Args...)> function) {
        const auto id = static_cast<Subscription>(++lastId_);
        Append({.Call = std::move(function), .Id = id});
        return id;
    }

    void Unsubscribe(Subscription id) {
        RemoveLast([id](const Handler& handler) { return id != Subscription{} && handler.Id == id; });
    }

    void Clear() { handlers_.reset(); }
    bool IsEmpty() const { return !handlers_ || handlers_->empty(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Handlers> snapshot = handlers_) {
            for (const Handler& handler : *snapshot) {
                handler.Call(args...);
            }
        }
    }

private:
    template <class Target, class Method>
    struct Bound {
        Target* Object;
        Method Member;

        void operator()(Args... args) const { (Object->*Member)(args...); }
    };

    struct Handler {
        std::function<void(Args...)> Call;
        Subscription Id{};
    };
    using Handlers = std::vector<Handler>;

    /// The list, copied first when a raise is still walking it.
    Handlers& Writable() {
        if (!handlers_) {
            handlers_ = std::make_shared<Handlers>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<Handlers>(*handlers_);
        }
        return *handlers_;
    }

    void Append(Handler handler) {
        if (handler.Call) {
            Writable().push_back(std::move(handler));
        }
    }

    template <class Predicate>
    void RemoveLast(Predicate matches) {
        Handlers& handlers = Writable();
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), matches);
        if (found != handlers.rend()) {
            handlers.erase(std::next(found).base());
        }
    }

    std::shared_ptr<Handlers> handlers_;
    std::uint64_t lastId_ = 0;
};

} // namespace Valdrenne
