/*
 * Ties the life of a GL object to that of a C++ object and counts how many exist. The constructor
 * creates the kind asked for, and the destructor deletes that same kind while there is still a
 * context.
 */
#include "engine/render/gl/Object.h"

#include "engine/platform/Screen.h"

#include <GLES3/gl3.h>

namespace Valdrenne::Engine::Gl {
namespace {

int liveCount = 0;

} // namespace

Object::Object(Kind kind) : kind_(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
    }
    // GL reports failure as 0. Such an object is not counted, which matches the early return in
    // the destructor.
    liveCount += id_ != 0;
}

Object::~Object() {
    if (id_ == 0) {
        return;
    }
    // Counted down before the context is checked, so the total also falls when nothing is left to
    // delete.
    --liveCount;
    // A context that is gone has taken its objects with it.
    if (!Screen::HasContext()) {
        return;
    }
    switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
    }
}

int Object::LiveCount() {
    return liveCount;
}

} // namespace Valdrenne::Engine::Gl
