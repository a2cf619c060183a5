/*
 * Runs the local server as a process of its own until SIGINT or SIGTERM arrives. The configuration
 * is loaded first, since the key and the server's options are taken after it; the main thread then
 * just waits.
 */
#include "base/Config.h"
#include "base/Files.h"
#include "base/Log.h"
#include "net/frame/InUtil.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

using namespace Valdrenne;

int main(int argc, char** argv) {
    std::string dataFolder = Files::DefaultDataFolder();
    std::string configFile;
    int port = 7710;

    CLI::App app("Keeps Valdrenne's players for games on this machine.", "valdrenne-server");
    app.add_option("--data-dir", dataFolder, "Where the database is kept")->capture_default_str();
    app.add_option("--config", configFile, "A JSON file that overrides configuration keys");
    app.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread exists, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit this mask from the thread that creates them.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        Log::SetConsoleLevel(Log::Level::Error);
        Config::Current() = Config::LoadInstalled(configFile);
        Net::InUtil::SetInKey(Config::Current().InKeyValue());
        Server::ServerOptions options = Server::ServerOptions::FromConfig(dataFolder);
        options.Port = port;

        const Server::LocalServer server(options);
        // Prints the port really taken, which differs from the option when that is 0; endl flushes
        // it to a waiting reader at once.
        std::cout << "listening on 127.0.0.1:" << server.Port() << std::endl;
        int received = 0;
        // A signal that came during the start is still pending and ends the wait immediately.
        // Returning normally lets the server's destructor run.
        sigwait(&endings, &received);
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "valdrenne-server: " << error.what() << '\n';
        return 1;
    }
}
