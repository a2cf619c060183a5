#pragma once

#include <cstdint>
#include <memory>

namespace Valdrenne::Engine {

/// Lets whoever keeps something derived from an object, such as its copy on the GPU, see that the object has changed
/// or is gone. A copy of the object counts as another object.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision&) {
        Advance();
        return *this;
    }

    void Advance() { ++*number_; }
    /// Never 0.
    std::uint64_t Number() const { return *number_; }

    /// Expires with the object. While it is held, no other object gets the same `Key`.
    std::weak_ptr<const void> Watch() const { return number_; }
    const void* Key() const { return number_.get(); }

private:
    std::shared_ptr<std::uint64_t> number_ = std::make_shared<std::uint64_t>(1);
};

} // namespace Valdrenne::Engine
