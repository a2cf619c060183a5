#pragma once

#include <memory>

namespace Valdrenne::Net {

/// A member that lets code find out whether a callback has destroyed the object that holds it.
class Lifetime {
public:
    class Watch {
    public:
        explicit Watch(const Lifetime& lifetime) : token_(lifetime.token_) {}

        /// True while the watched object exists.
        explicit operator bool() const { return !token_.expired(); }

    private:
        std::weak_ptr<const void> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace Valdrenne::Net
