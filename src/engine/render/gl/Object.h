#pragma once

#include <utility>

namespace Valdrenne::Engine::Gl {

/// Owns one GL object of the current context.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Program };

    Object() = default;
    explicit Object(Kind kind);
    Object(Object&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(id_, other.id_);
        return *this;
    }
    ~Object();

    /// 0 when it holds none.
    unsigned Id() const { return id_; }

    static int LiveCount();

private:
    Kind kind_ = Kind::Buffer;
    unsigned id_ = 0;
};

} // namespace Valdrenne::Engine::Gl
