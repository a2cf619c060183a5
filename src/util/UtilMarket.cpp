/*
 * Joins a store's address to a path, with the caller's values percent-encoded first, and hands the
 * link to the platform.
 */
#include "util/UtilMarket.h"

#include "base/Config.h"
#include "base/Format.h"
#include "engine/platform/Application.h"

namespace Valdrenne::Util::Market {
namespace {

/// Percent-encoded, so that a name cannot reach into the rest of the link.
std::string Escaped(std::string_view text) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const char character : text) {
        if (Plain.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // Where `char` is signed, a byte above 127 would be negative and index outside
            // `Digits`; text in UTF-8 can hold such bytes.
            const auto byte = static_cast<unsigned char>(character);
            // The high half comes first: a space is byte 32, so 32 / 16 = 2 and 32 % 16 = 0 give
            // "%20".
            escaped += {'%', Digits[byte / 16], Digits[byte % 16]};
        }
    }
    return escaped;
}

void Open(const std::string& store, const std::string& page) {
    if (!store.empty()) {
        Engine::Application::OpenURL(store + page);
    }
}

} // namespace

void ShowGooglePlay(std::string_view packageName) {
    Open(Config::Current().GooglePlayURL, "/store/apps/details?id=" + Escaped(packageName));
}

void ShowAppStore(std::string_view country, std::string_view appName, std::string_view appId) {
    Open(Config::Current().AppStoreURL,
         Format("/{0}/app/{1}/id{2}?mt=8", Escaped(country), Escaped(appName), Escaped(appId)));
}

} // namespace Valdrenne::Util::Market
