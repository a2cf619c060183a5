/*
 * Does the part of serialisation that does not depend on the record's type; callers pass in the
 * conversion as a callback. Writing turns the record into text, encrypts it if there is a key,
 * adds the byte-order mark and replaces the file, and reading undoes these steps in reverse.
 * Between the steps, an empty text stands for an absent record or a failure.
 */
#include "base/Serialize.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Logger.h"
#include "base/Text.h"

#include <cstring>

namespace Valdrenne::Util::Serialize::Detail {

std::string WriteText(const std::function<Json()>& write) {
    try {
        // The callback runs inside the `try`, so a `JsonError` from converting the record is
        // logged just like one from printing it.
        const Json json = write();
        return json.IsNull() ? "" : json.ToText();
    } catch (const JsonError& error) {
        Logger::Error(Format("Cannot write JSON: {0}", error.what()));
        return {};
    }
}

bool ReadText(std::string_view text, const std::function<void(const Json&)>& read) {
    if (text.empty()) {
        return false;
    }
    try {
        const Json json = Json::Parse(text);
        if (!json.IsNull()) {
            read(json);
        }
        return !json.IsNull();
    } catch (const JsonError& error) {
        Logger::Error(Format("Cannot read JSON: {0}", error.what()));
        return false;
    }
}

bool WriteFile(const std::string& text, const std::filesystem::path& path, std::string_view key) {
    const std::string stored = text.empty() || key.empty() ? text : Crypto::DesEncrypt(text, key);
    // Stops before the file is touched, both for an empty text and for an encryption that yields
    // nothing.
    if (stored.empty()) {
        return false;
    }
    // The mark stays outside the encryption, so `ReadFile` must strip it before it decrypts.
    if (!Files::WriteAtomically(path, std::string(Text::ByteOrderMark) + stored)) {
        Logger::Error(Format("Cannot write {1}: {0}", std::strerror(errno), path.native()));
        return false;
    }
    return true;
}

std::string ReadFile(const std::filesystem::path& path, std::string_view key) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        // `ENOTDIR` means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno != ENOENT && errno != ENOTDIR) {
            Logger::Error(Format("Cannot read {1}: {0}", std::strerror(errno), path.native()));
        }
        return {};
    }
    const std::string_view text = Text::SkipByteOrderMark(*bytes);
    return key.empty() || text.empty() ? std::string(text) : Crypto::DesDecrypt(text, key);
}

Json ReadStream(std::istream& stream) {
    // Comes before the seek, which does nothing on a stream that is still in a failed state.
    stream.clear();
    stream.seekg(0);
    return Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
}

} // namespace Valdrenne::Util::Serialize::Detail
