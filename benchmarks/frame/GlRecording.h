#pragma once

#include <functional>
#include <vector>

namespace Valdrenne::Bench {

/// The GL calls that some drawing made, to be made again with none of the engine around them: the same triangles,
/// shaders and passes, on bare GL. The linker routes the calls through here (see CMakeLists.txt).
class GlRecording {
public:
    explicit GlRecording(const std::function<void()>& draw);

    void Replay() const;

private:
    std::vector<std::function<void()>> calls_;
};

} // namespace Valdrenne::Bench
