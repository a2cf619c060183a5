/*
 * Holds a vertex buffer, an index buffer and the vertex array that ties them together. The
 * constructor records the layout once; after that the setters only replace buffer contents, and
 * Draw needs to bind nothing but the vertex array.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Valdrenne::Engine::Gl {
namespace {

void Attribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Geometry::Geometry() {
    glBindVertexArray(layout_.Id());
    // The attribute pointers capture the array buffer bound at the time, so it is bound before
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
    Attribute(1, 3, GL_FLOAT, offsetof(Vertex, Normal));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, UV));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
}

void Geometry::SetVertices(std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array, so binding that reaches the right
    // buffer.
    glBindVertexArray(layout_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::Draw(Primitive primitive, std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(layout_.Id());
    // GL takes the start as an offset in bytes: index 6 lies at 24.
    glDrawElements(primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                   GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Valdrenne::Engine::Gl
