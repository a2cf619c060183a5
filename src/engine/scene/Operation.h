#pragma once

namespace Valdrenne::Engine {

/// Work that takes several frames, such as a scene load. A routine waits for it with `co_await operation`.
class Operation {
public:
    virtual ~Operation() = default;

    /// True once it has ended, well or badly.
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    /// From 0 to 1.
    float Progress() const { return progress_; }

    // For whoever does the work.
    void SetProgress(float progress) { progress_ = progress; }
    void Finish(bool succeeded) {
        done_ = true;
        failed_ = !succeeded;
        progress_ = 1.0f;
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace Valdrenne::Engine
