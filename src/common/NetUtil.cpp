/*
 * Builds log lines for JSON traffic and holds the plain helpers behind the templates that send and
 * receive records. A record's text reaches `LogTraffic`, which wraps masking and formatting in a
 * lambda and hands it to `ShowLog`; that one compares the level with the shared atomic `LogLevel`
 * before running it. Host parsing, IPv4 lookup and the substitute error answer stand apart from
 * this path.
 */
#include "common/NetUtil.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "base/Text.h"
#include "common/packet/Account.h"

namespace Valdrenne::NetUtil {
namespace {

constexpr std::string_view Mask = "***";

// Compares with the exact `CPID`. A further message that carries a credential in `ID` must be
// added here, or its text is logged as it stands.
bool CarriesCredential(std::string_view name) {
    return name == Packet::Auth::CPID || name == Packet::AuthGoogle::CPID || name == Packet::AuthApple::CPID;
}

/// The text with its `ID` hidden, in whatever letter case the reader would accept that name.
std::string MaskCredential(std::string_view text) {
    try {
        Json json = Json::Parse(text);
        bool masked = false;
        // Runs on after a match, so a repeated `ID` is masked too. Only members of the outermost
        // object are looked at.
        for (Json::Member& member : json.AsObject()) {
            if (Text::EqualsIgnoreCase(member.Name, "ID")) {
                member.Value = std::string(Mask);
                masked = true;
            }
        }
        // Without a match the original text is given back, not a rewritten one, so the log shows
        // its exact spacing and order.
        return masked ? json.ToText() : std::string(text);
    } catch (const JsonError&) {
        return std::string(Mask); // There is no telling where the credential is.
    }
}

} // namespace

void ShowLog(const std::function<std::string()>& text, Common::LogLevel level) {
    // With the threshold at `Level2` (1), a `Level1` text (0) is dropped and a `Level3` text (2)
    // is logged.
    if (level >= LogLevel && text) {
        Util::Logger::Log(text());
    }
}

void ShowLog(Common::Result result, Common::LogLevel level) {
    const auto text = [result] {
        const std::string_view name = EnumName(result);
        // A number without a name is logged in digits, so a peer's unlisted code such as 9 can
        // still be read.
        return name.empty() ? std::to_string(static_cast<int>(result)) : std::string(name);
    };
    ShowLog(text, level);
}

void Detail::LogTraffic(std::optional<std::string_view> prefix, std::string_view name, std::string_view arrow,
                        std::string_view json, Common::LogLevel level) {
    // Capturing by reference works because `ShowLog` runs the lambda before it returns; keeping it
    // for later would leave the views dangling. Masking in here also spares a dropped line the
    // parsing.
    const auto text = [&] {
        const std::string shown = CarriesCredential(name) ? MaskCredential(json) : std::string(json);
        const std::string line = Format("{0} {1} {2}", name, arrow, shown);
        return prefix ? Format("{0} {1}", *prefix, line) : line;
    };
    ShowLog(text, level);
}

void ParseHostString(std::string_view hostString, std::string& hostName, int& port) {
    const std::vector<std::string_view> pieces = Text::Split(hostString, ':');
    // "localhost:7777" makes two pieces and sets both outputs; "a:b:7" makes three, so all of it
    // becomes the host.
    if (pieces.size() == 2) {
        port = Text::ParseNumber<int>(Text::Trim(pieces[1])).value_or(0);
        hostName = pieces[0];
    } else {
        hostName = hostString;
    }
}

std::optional<Net::IPAddress> GetIPHostName(std::string_view hostname) {
    for (const Net::IPAddress& address : Net::IPAddress::Resolve(hostname)) {
        if (!address.IsV6) {
            return address;
        }
    }
    return std::nullopt;
}

// `RequestJson` puts this text through the same decoding as a real answer, so a lost connection
// and a refusal reach the callback the same way.
std::string ErrorPacket() {
    return JsonEnc(Packet::ResBaseJson{.ResCode = Common::Result::ErrorNetwork});
}

void Notify(Net::SessionUDP* session, int value, Net::Payload data, bool reliable) {
    if (session) {
        session->Notify(value, std::move(data), reliable);
    }
}

} // namespace Valdrenne::NetUtil
