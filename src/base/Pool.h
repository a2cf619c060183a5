#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Valdrenne::Util {

/// Reuses objects, of which it never owns more than its capacity. `T` is a handle that is cheap to copy and compare.
/// Objects are destroyed only by eviction and by `Clear`, not with the pool.
template <class T>
class Pool {
public:
    /// `destroy` may be empty.
    Pool(std::function<T()> create, std::function<void(T)> destroy, int max = 10)
        : create_(std::move(create)), destroy_(std::move(destroy)), max_(max) {}

    int Max() const { return max_; }
    int Count() const { return static_cast<int>(active_.size() + deactive_.size()); }

    /// The objects handed out, and those waiting for reuse; oldest first.
    const std::vector<T>& Active() const { return active_; }
    const std::vector<T>& Deactive() const { return deactive_; }

    /// The object given back last, or else a new one. A full pool makes room by destroying the object that it
    /// handed out last, even though that is still in use.
    T Get() {
        if (!create_) {
            return T{};
        }
        if (!deactive_.empty()) {
            return active_.emplace_back(TakeLast(deactive_));
        }
        if (!active_.empty() && std::ssize(active_) >= max_) {
            Destroy(TakeLast(active_));
        }
        return active_.emplace_back(create_());
    }

    /// Ignores an object that is not handed out.
    void Release(const T& object) {
        if (const auto found = std::ranges::find(active_, object); found != active_.end()) {
            deactive_.push_back(std::move(*found));
            active_.erase(found);
        }
    }

    /// Destroys every object, those handed out first.
    void Clear() {
        std::vector<T> all = std::exchange(active_, {});
        all.insert(all.end(), deactive_.begin(), deactive_.end());
        deactive_.clear();
        for (T& object : all) {
            Destroy(std::move(object));
        }
    }

private:
    static T TakeLast(std::vector<T>& list) {
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    void Destroy(T object) const {
        if (destroy_) {
            destroy_(std::move(object));
        }
    }

    std::function<T()> create_;
    std::function<void(T)> destroy_;
    int max_;
    std::vector<T> active_;
    std::vector<T> deactive_;
};

} // namespace Valdrenne::Util
