/*
 * Runs tasks in forked child processes and brings their reports back over pipes. The parent keeps
 * a list of running workers, polls their pipes, gathers bytes until a pipe closes, then reaps the
 * child and decodes its report into the slot of its task. The child encodes its whole report after
 * the task has ended and leaves through _exit. A crash or a bad exit status becomes an error in
 * that one report.
 */
#include "bake/core/Workers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Valdrenne::Bake {
namespace {

/// A report crosses the pipe as zero-terminated texts, each led by one of these.
constexpr char InputTag = '<';
constexpr char OutputTag = '>';
constexpr char ErrorTag = '!';

// Pipe is the parent's reading end. Task is the index of the report to fill, needed because
// workers finish in an order of their own.
struct Worker {
    std::size_t Task = 0;
    pid_t Process = 0;
    int Pipe = -1;
    std::string Received;
};

// Inputs {"a"} and errors {"b"} become "<a", a zero, "!b", a zero. A text must not contain a zero
// itself, or Decode would split it there and take the next character for a tag.
std::string Encode(const JobReport& report) {
    std::string bytes;
    const auto append = [&bytes](char tag, const auto& texts) {
        for (const std::string& text : texts) {
            bytes += tag + text + '\0';
        }
    };
    append(InputTag, report.Inputs);
    append(OutputTag, report.Outputs);
    append(ErrorTag, report.Errors);
    return bytes;
}

JobReport Decode(const std::string& bytes) {
    JobReport report;
    std::istringstream stream(bytes);
    std::string text;
    // Takes one character as the tag, then the text up to its zero. Texts may be empty, and a last
    // text cut off before its zero is still taken if at least one character of it arrived.
    for (char tag = 0; stream.get(tag) && std::getline(stream, text, '\0');) {
        if (tag == InputTag) {
            report.Inputs.insert(text);
        } else if (tag == OutputTag) {
            report.Outputs.insert(text);
        } else {
            report.Errors.push_back(text);
        }
    }
    return report;
}

/// The whole life of a worker. It must never unwind or return into its copy of the parent's stack.
[[noreturn]] void Serve(const std::function<JobReport()>& task, int pipe) noexcept {
    // An exception from the task cannot leave a noexcept function. It ends in std::terminate, by
    // default an abort, which Finish reports as a crash by signal.
    const std::string bytes = Encode(task());
    std::FILE* stream = fdopen(pipe, "w");
    const bool sent = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // _exit runs no exit handlers or static destructors inherited from the parent, but it flushes
    // nothing either. The flush stands first in the condition so that the worker's own output gets
    // out even when the report did not.
    _exit(std::fflush(nullptr) == 0 && sent ? EXIT_SUCCESS : EXIT_FAILURE);
}

Worker Start(std::size_t index, const std::function<JobReport()>& task) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe for a worker");
    }
    std::fflush(nullptr); // Or the worker would print what is buffered a second time.
    const pid_t process = fork();
    if (process < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    }
    if (process == 0) {
        close(ends[0]);
        Serve(task, ends[1]);
    }
    // A read sees the end of a pipe once the last copy of its writing end is closed. If the parent
    // kept this one, the worker would never look finished. Closing it before the next fork also
    // keeps later workers from inheriting it.
    close(ends[1]);
    return {.Task = index, .Process = process, .Pipe = ends[0]};
}

/// Takes what the worker has sent; false once it has closed its end.
bool Receive(Worker& worker) {
    std::array<char, 16384> buffer{};
    const ssize_t count = read(worker.Pipe, buffer.data(), buffer.size());
    if (count > 0) {
        worker.Received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    // A count of zero means the end of the pipe. An interrupted read says nothing about the
    // worker, so it stays open, while any other error counts as closed.
    return count > 0 || (count < 0 && errno == EINTR);
}

JobReport Finish(const Worker& worker) {
    close(worker.Pipe);
    int status = 0;
    // An interrupted wait is repeated. Otherwise status would still be 0, which reads as a
    // success, and the child would remain unreaped.
    while (waitpid(worker.Process, &status, 0) < 0 && errno == EINTR) {
    }
    JobReport report = Decode(worker.Received);
    if (WIFSIGNALED(status)) {
        report.Errors.push_back(std::string("the job crashed: ") + strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
        report.Errors.push_back("the job ended with status " + std::to_string(WEXITSTATUS(status)));
    }
    return report;
}

} // namespace

std::vector<JobReport> RunInWorkers(std::span<const std::function<JobReport()>> tasks, int workers) {
    std::vector<JobReport> reports(tasks.size());
    std::vector<Worker> running;
    std::size_t next = 0;
    while (next < tasks.size() || !running.empty()) {
        // A limit of zero or less still lets one worker run. Without that, nothing would start and
        // the outer loop would not end.
        for (; next < tasks.size() && std::ssize(running) < std::max(workers, 1); ++next) {
            running.push_back(Start(next, tasks[next]));
        }

        std::vector<pollfd> pipes;
        for (const Worker& worker : running) {
            pipes.push_back({.fd = worker.Pipe, .events = POLLIN});
        }
        // Waits without a time limit. If a signal interrupts it, the revents are still zero from
        // their initialisation, so the pass below does nothing and the outer loop polls again.
        poll(pipes.data(), pipes.size(), -1);

        // Goes backwards so that erasing a worker leaves the lower indices of running and pipes
        // matched.
        for (auto i = std::ssize(running) - 1; i >= 0; --i) {
            // poll reports a hang-up even though just POLLIN was asked for, so a worker that
            // closes its pipe without sending anything is noticed here.
            if (pipes[i].revents != 0 && !Receive(running[i])) {
                reports[running[i].Task] = Finish(running[i]);
                running.erase(running.begin() + i);
            }
        }
    }
    return reports;
}

} // namespace Valdrenne::Bake
