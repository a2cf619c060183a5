#pragma once

#include <functional>
#include <string_view>

/// The program's log. Any thread may write to it; lines never interleave.
namespace Valdrenne::Log {

enum class Level { Info, Error };

void Write(Level level, std::string_view line);
void Info(std::string_view line);
void Error(std::string_view line);

/// Lines of this level and above also go to the standard error stream. Starts as `Info`.
void SetConsoleLevel(Level level);

/// Hears every line for as long as it exists. The function runs on the thread that wrote the line, one call at a
/// time; it must not create or destroy listeners, and what it logs itself reaches only the console.
class Listener {
public:
    using Function = std::function<void(Level, std::string_view)>;

    explicit Listener(Function function);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Function function_;
};

} // namespace Valdrenne::Log
