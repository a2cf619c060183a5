#pragma once

#include <concepts>
#include <cstdint>

namespace Valdrenne {

class Tracked;

/// A place in the table of live `Tracked` objects. The generation tells successive tenants of one slot apart.
struct Handle {
    std::uint32_t Index = 0; ///< Slot 0 is always empty.
    std::uint32_t Generation = 0;

    /// The object, or null once it is gone.
    Tracked* Resolve() const;
};

/// The base of everything that a `Ref` can point at. Tracked objects belong to the main thread.
class Tracked {
public:
    virtual ~Tracked() { Retire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once destroyed. The scene keeps a destroyed object's memory to the end of the frame, so code that
    /// may just have destroyed its own object can still ask.
    bool IsAlive() const { return handle_.Index != 0; }
    Handle GetHandle() const { return handle_; }

protected:
    Tracked();

    /// Makes every `Ref` to this object test false.
    void Retire();

private:
    friend struct Handle;

    struct Slot {
        Tracked* Object = nullptr;
        std::uint32_t Generation = 0;
        std::uint32_t NextFree = 0;
    };

    static constinit Slot emptyTable_; ///< Stands in for the table until the first object exists.
    static constinit Slot* slots_;
    Handle handle_;
};

inline Tracked* Handle::Resolve() const {
    const Tracked::Slot& slot = Tracked::slots_[Index];
    return slot.Generation == Generation ? slot.Object : nullptr;
}

/// A pointer that turns null when its target is destroyed. It converts to and from `T*`, so it is tested, compared
/// and passed like one. Parameters and locals are plain pointers; whatever outlives a call is a `Ref`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->GetHandle() : Handle{}) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(const Ref<Derived>& other) : handle_(other.GetHandle()) {}

    T* Get() const { return static_cast<T*>(handle_.Resolve()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return handle_.Resolve() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    Handle GetHandle() const { return handle_; }

private:
    Handle handle_;
};

} // namespace Valdrenne
