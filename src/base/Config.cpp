/*
 * Loads the configuration from JSON, one file over another, and checks its values. Each file is
 * read into the same object, so keys that the second file leaves out keep what the first gave
 * them. Faults in the JSON or in a value surface as one error that names the file. The described
 * field names double as the JSON keys.
 */
#include "base/Config.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/reflect/Type.h"

#include <charconv>
#include <cstring>

namespace Valdrenne {
namespace {

void Require(bool condition, std::string_view key, std::string_view expected) {
    if (!condition) {
        throw JsonError(Format("{0}: expected {1}", key, expected));
    }
}

void RequireWebAddress(std::string_view key, std::string_view address) {
    Require(address.empty() || address.starts_with("http://") || address.starts_with("https://"), key,
            "an http or https address, or nothing");
}

void Validate(const Config& config) {
    // The cast matters: where `char` is signed, bytes from 0x80 up are negative and would pass as
    // less than 0x80.
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    Require(config.Server == 0 || config.Server == 1, "Server", "0 or 1");
    Require(config.InKey.size() == 16 && config.InKey.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
            "InKey", "16 hex digits");
    Require(config.TableKey.size() == 8 && std::ranges::all_of(config.TableKey, isAscii), "TableKey",
            "8 ASCII characters");
    RequireWebAddress("TableStoreURL", config.TableStoreURL);
    RequireWebAddress("WebApiURL", config.WebApiURL);
}

void ReadOver(Config& config, const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw std::runtime_error(Format("{1}: {0}", std::strerror(errno), file.native()));
    }
    try {
        ReadJson(config, Json::Parse(*text), JsonReader::Mode::Strict);
        // Runs after each file, not once at the end, so the defaults must be valid by themselves:
        // an override cannot mend a bad value in them.
        Validate(config);
    } catch (const JsonError& error) {
        // The fault itself knows only the key; the file's name is added here.
        throw std::runtime_error(Format("{0}: {1}", file.native(), error.what()));
    }
}

} // namespace

// Reading is strict, so a new member needs its line here before a file may name it.
void Config::Describe(TypeBuilder<Config>& type) {
    type.Field("Version", &Config::Version);
    type.Field("Dev", &Config::Dev);
    type.Field("DevLoginID", &Config::DevLoginID);
    type.Field("Server", &Config::Server);
    type.Field("LocalServer", &Config::LocalServer);
    type.Field("InKey", &Config::InKey);
    type.Field("TableEncrypt", &Config::TableEncrypt);
    type.Field("TableKey", &Config::TableKey);
    type.Field("TableStoreURL", &Config::TableStoreURL);
    type.Field("UseBundle", &Config::UseBundle);
    type.Field("MarketURL", &Config::MarketURL);
    type.Field("GooglePlayURL", &Config::GooglePlayURL);
    type.Field("AppStoreURL", &Config::AppStoreURL);
    type.Field("LeaderboardID", &Config::LeaderboardID);
    type.Field("WebApiURL", &Config::WebApiURL);
}

Config Config::Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    Config config;
    ReadOver(config, defaults);
    if (!overrides.empty()) {
        ReadOver(config, overrides);
    }
    return config;
}

Config Config::LoadInstalled(const std::filesystem::path& overrides) {
    return Load(Files::AssetsFolder() / "config.json", overrides);
}

// Starts out with the members' initial values, unread and unchecked, until the program assigns a
// loaded configuration through the reference.
Config& Config::Current() {
    static Config config;
    return config;
}

// Relies on the check at loading: 16 hex digits of 4 bits each fill the 64 bits exactly, with no
// overflow. "00000000000000ff" gives 255. The result of the parse is not looked at, so a key that
// does not start with a hex digit gives 0.
std::uint64_t Config::InKeyValue() const {
    std::uint64_t value = 0;
    std::from_chars(InKey.data(), InKey.data() + InKey.size(), value, 16);
    return value;
}

} // namespace Valdrenne
