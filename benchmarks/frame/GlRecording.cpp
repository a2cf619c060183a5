/*
 * Stands between a drawing and the real GL functions. Each `__wrap_` function makes its call
 * through the matching `__real_` function and, while a `GlRecording` is being constructed, also
 * appends a closure that repeats it to that object's list. The constructor switches this on for
 * the length of `draw` by pointing `recording` at the list. `Replay` runs the closures in order;
 * they go straight to the real functions, so replaying records nothing.
 */
#include "frame/GlRecording.h"

#include <GLES3/gl3.h>

namespace Valdrenne::Bench {
namespace {

std::vector<std::function<void()>>* recording = nullptr;

template <class Call>
void Make(Call call) {
    // The call is made before the closure is moved into the list, since a moved-from closure could
    // not be relied on.
    call();
    if (recording) {
        recording->emplace_back(std::move(call));
    }
}

/// What a call points at, copied only when it has to outlive the call.
template <class T, class Call>
void MakeWith(const T* data, std::ptrdiff_t count, Call call) {
    call(data);
    if (recording) {
        // The closure owns its copy, so the caller may reuse or free the memory before the replay.
        // Null data gives an empty range whatever the count.
        recording->emplace_back([call, copy = std::vector<T>(data, data ? data + count : data)] { call(copy.data()); });
    }
}

} // namespace

GlRecording::GlRecording(const std::function<void()>& draw) {
    recording = &calls_;
    draw();
    recording = nullptr;
}

void GlRecording::Replay() const {
    // Object names and uniform locations were recorded as plain numbers, so they must still mean
    // the same objects in the current context.
    for (const std::function<void()>& call : calls_) {
        call();
    }
}

// `[=]` keeps the arguments themselves. A pointer such as the last one of `glDrawElements` is kept
// as an address, without what it points at.
#define RECORD_BY_VALUE(name, parameters, arguments)                                                                   \
    decltype(name) __real_##name;                                                                                      \
    void __wrap_##name parameters {                                                                                    \
        Make([=] { __real_##name arguments; });                                                                        \
    }

extern "C" {

RECORD_BY_VALUE(glActiveTexture, (GLenum a), (a))
RECORD_BY_VALUE(glBindBuffer, (GLenum a, GLuint b), (a, b))
RECORD_BY_VALUE(glBindBufferBase, (GLenum a, GLuint b, GLuint c), (a, b, c))
RECORD_BY_VALUE(glBindFramebuffer, (GLenum a, GLuint b), (a, b))
RECORD_BY_VALUE(glBindTexture, (GLenum a, GLuint b), (a, b))
RECORD_BY_VALUE(glBindVertexArray, (GLuint a), (a))
RECORD_BY_VALUE(glBlitFramebuffer,
                (GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h, GLbitfield i, GLenum j),
                (a, b, c, d, e, f, g, h, i, j))
RECORD_BY_VALUE(glClear, (GLbitfield a), (a))
RECORD_BY_VALUE(glClearColor, (GLfloat a, GLfloat b, GLfloat c, GLfloat d), (a, b, c, d))
RECORD_BY_VALUE(glDepthMask, (GLboolean a), (a))
RECORD_BY_VALUE(glDisable, (GLenum a), (a))
RECORD_BY_VALUE(glDrawElements, (GLenum a, GLsizei b, GLenum c, const void* d), (a, b, c, d))
RECORD_BY_VALUE(glEnable, (GLenum a), (a))
RECORD_BY_VALUE(glFrontFace, (GLenum a), (a))
RECORD_BY_VALUE(glUniform1f, (GLint a, GLfloat b), (a, b))
RECORD_BY_VALUE(glUniform1i, (GLint a, GLint b), (a, b))
RECORD_BY_VALUE(glUniform4f, (GLint a, GLfloat b, GLfloat c, GLfloat d, GLfloat e), (a, b, c, d, e))
RECORD_BY_VALUE(glUseProgram, (GLuint a), (a))
RECORD_BY_VALUE(glViewport, (GLint a, GLint b, GLsizei c, GLsizei d), (a, b, c, d))

decltype(glBufferData) __real_glBufferData;
void __wrap_glBufferData(GLenum target, GLsizeiptr size, const void* bytes, GLenum usage) {
    // The size is in bytes, so the data is copied as chars.
    MakeWith(static_cast<const char*>(bytes), size,
             [=](const char* data) { __real_glBufferData(target, size, data, usage); });
}

decltype(glUniform4fv) __real_glUniform4fv;
void __wrap_glUniform4fv(GLint location, GLsizei count, const GLfloat* values) {
    // Four floats to a vector: a count of 3 copies 12.
    MakeWith(values, 4 * count, [=](const GLfloat* data) { __real_glUniform4fv(location, count, data); });
}

decltype(glUniformMatrix4fv) __real_glUniformMatrix4fv;
void __wrap_glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* values) {
    // Sixteen floats to a matrix: a count of 2 copies 32.
    MakeWith(values, 16 * count,
             [=](const GLfloat* data) { __real_glUniformMatrix4fv(location, count, transpose, data); });
}

} // extern "C"

} // namespace Valdrenne::Bench
