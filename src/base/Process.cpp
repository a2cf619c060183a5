/*
 * Starts the desktop's opener as a child process and leaves a background thread to collect its
 * exit status.
 */
#include "base/Process.h"

#include "base/Format.h"
#include "base/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Valdrenne::Process {

void OpenOnDesktop(const std::string& target) {
    std::string program = "xdg-open";
    std::string argument = target;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // A browser outlives the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptors from 3 upwards in the child; standard input, output and error stay shared
    // with the game.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    // `posix_spawnp` returns its error number, so the message is made from that and not from
    // `errno`.
    if (error != 0) {
        Log::Error(Format("Cannot open {0}: {1}: {2}", target, program, std::strerror(error)));
        return;
    }
    // A child that nobody waits for would remain as a zombie after it exits.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace Valdrenne::Process
