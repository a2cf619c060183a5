/*
 * Turns single source files into baked ones: a plain copy, a table that may be encrypted, and a
 * drawing rendered by an outside converter. Sources are read and results written through the job.
 * The drawing step first walks through every drawing that the source refers to, then runs the
 * converter as a child process and takes its standard output as the picture.
 */
#include "bake/steps/FileSteps.h"

#include "base/Config.h"
#include "base/Crypto.h"
#include "base/reflect/Json.h"

#include <array>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Valdrenne::Bake {
namespace {

using TempFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string ReadAll(const TempFile& file) {
    // The child wrote through a duplicate of this descriptor, which shares its offset, so the file
    // stands at its end until it is rewound.
    std::rewind(file.get());
    std::string bytes;
    std::array<char, 16384> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

/// What the program prints. Throws its complaints when it fails.
std::string RunProgram(std::vector<std::string> words) {
    // Files rather than pipes: the child can print any amount to either stream without blocking,
    // and nobody has to read both at once. They vanish when closed.
    const TempFile output(std::tmpfile(), &std::fclose);
    const TempFile complaints(std::tmpfile(), &std::fclose);
    if (!output || !complaints) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary file");
    }
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    // The argument list has to end in a null pointer. The others point into `words`, which
    // therefore must outlive the spawn.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(complaints.get()), STDERR_FILENO);
    pid_t process = 0;
    // Looks the program up in PATH. The error comes back as the return value, not in `errno`.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + words[0]);
    }

    int status = 0;
    // A status of zero means a normal exit with code 0; another exit code or death by a signal
    // gives something else.
    if (waitpid(process, &status, 0) != process || status != 0) {
        throw std::runtime_error(words[0] + " failed: " + ReadAll(complaints));
    }
    return ReadAll(output);
}

/// Reads a drawing and those that it refers to, which the converter would skip in silence were they missing.
void ReadDrawing(Job& job, const std::filesystem::path& source, std::set<std::filesystem::path>& seen) {
    // Stops drawings that refer to each other from recursing forever, and reads a shared one once.
    if (!seen.insert(source).second) {
        return;
    }
    constexpr std::string_view Link = "href=\"";
    const std::string text = job.Read(source.string());
    for (std::size_t at = text.find(Link); at != std::string::npos; at = text.find(Link, at)) {
        at += Link.size();
        // The name ends at the closing quote or at a fragment: "_parts.svg#leaf" gives
        // "_parts.svg", while "#leaf" gives nothing, being a link within the same drawing. A colon
        // marks a target with a scheme, such as "data:", which is no file here.
        const std::string target = text.substr(at, text.find_first_of("#\"", at) - at);
        if (!target.empty() && target.find(':') == std::string::npos) {
            // Links are relative to the drawing that holds them. Normalizing makes "a/../b.svg"
            // and "b.svg" one entry in `seen`.
            ReadDrawing(job, (source.parent_path() / target).lexically_normal(), seen);
        }
    }
}

} // namespace

void CopySource(Job& job) {
    job.Write(job.Subject(), job.Read(job.Subject()));
}

void BakeTable(Job& job) {
    const std::string text = job.Read(job.Subject());
    // Parsing serves only as a check; the text is written as it was read, not formatted anew.
    if (!Json::Parse(text).IsArray()) {
        throw JsonError("a table is a list of rows");
    }
    const std::filesystem::path configFile = job.Where().Content / "config.json";
    // Declared before the test for existence, so that it holds for a missing file too.
    job.DependOn(configFile);
    const Config config = std::filesystem::exists(configFile) ? Config::Load(configFile) : Config();
    job.Write("Table/" + std::filesystem::path(job.Subject()).stem().string() + ".txt",
              config.TableEncrypt ? Util::Crypto::DesEncrypt(text, config.TableKey) : text);
}

void BakeSvg(Job& job) {
    const std::filesystem::path source = job.Subject();
    if (source.filename().string().starts_with('_')) {
        return;
    }
    std::set<std::filesystem::path> seen;
    ReadDrawing(job, source, seen);
    job.Write(job.Key() + ".png", RunProgram({"rsvg-convert", "--zoom=2", (job.Where().Content / source).string()}));
}

} // namespace Valdrenne::Bake
