/*
 * Carries a request from its text to the text of its answer. `Answer` parses the JSON, looks up a
 * route by the packet's `PID` and calls it, and turns a thrown `Refusal` or `std::runtime_error`
 * into a failure result. Sign-in routes set the connection's `Login`, which the other routes
 * require before they load that player, hand it to a `Handle` overload and store what changed. The
 * tables are loaded once, by the constructor.
 */
#include "server/GameService.h"

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Logger.h"

namespace Valdrenne::Server {

using Common::Result;

namespace {

/// From the start of year 1, where the protocol's clock begins, to 1970.
constexpr std::int64_t TicksBeforeEpoch = 621'355'968'000'000'000;

void LoadTables(Common::Tables& tables, const ServerOptions& options) {
    for (const Common::Tables::File& file : tables.Files()) {
        if (file.Table == &tables.TableString) {
            continue;
        }
        const std::filesystem::path path = options.AssetsFolder / "Table" / (std::string(file.Name) + ".txt");
        const std::string text = Files::Read(path).value_or("");
        const int before = file.Table->Count();
        file.Table->Load(options.TableKey.empty() ? text : Util::Crypto::DesDecrypt(text, options.TableKey));
        // A file that cannot be read was taken as empty text above, so it ends here too: no rows
        // were added.
        if (file.Table->Count() == before) {
            throw std::runtime_error("cannot load the table " + path.string());
        }
    }
}

/// What the peer got wrong is its own affair, and is not logged: the text may hold a sign-in id.
template <class Function>
auto OrInvalid(Function decode) {
    try {
        return decode();
    } catch (const JsonError&) {
        throw Refusal{Result::InvalidParam};
    }
}

template <class Record>
Record Decode(const Json& json) {
    Record record;
    OrInvalid([&] { ReadJson(record, json); });
    return record;
}

} // namespace

// The database is opened in the initialiser list, so its errors come before those of the tables. A
// fixed `Seed` replaces the secure one.
GameService::GameService(const ServerOptions& options)
    : options_(options), random_(options.Seed.value_or(SecureRandom::NextBits())), store_(options.DataFolder) {
    LoadTables(tables_, options_);
}

std::string GameService::Answer(Login& login, std::string_view request) {
    Result failure = Result::Error;
    try {
        const Json json = OrInvalid([request] { return Json::Parse(request); });
        // The request is decoded twice: here for its `PID` alone, and again in the route as its
        // full type.
        const Route route = FindRoute(Decode<Packet::ReqBaseJson>(json).PID);
        Require(route != nullptr, Result::NotProc);
        return (this->*route)(login, json).ToText();
    } catch (const Refusal& refusal) {
        failure = refusal.Reason;
    } catch (const std::runtime_error& error) {
        Util::Logger::Error(std::string("The server could not store or read a player: ") + error.what());
    }
    return WriteJson(Packet::ResBaseJson{failure}).ToText();
}

// Loading and creating share one transaction, so two first sign-ins with the same id end up with
// one player. `login` is set only after the commit; a failed sign-in leaves the connection's
// earlier login in place.
template <class Req>
Json GameService::SignIn(Login& login, const Json& request) {
    const auto req = Decode<Req>(request);
    Require(req.VersionCode == options_.Version, Result::InvalidVersion);
    Require(!req.ID.empty(), Result::InvalidParam);

    const AccountKey account(req.ID);
    std::optional<Player> player;
    store_.Transact([&] {
        player = store_.LoadPlayer(account);
        if (!player) {
            player = NewPlayer(tables_, random_);
            store_.SavePlayer(account, *player);
        }
    });
    login = account;
    return WriteJson(Packet::Auth::Res{{}, Clock::Utc() + TicksBeforeEpoch, player->Data});
}

// The answer is returned only once the transaction has committed. A `Refusal` thrown by the
// handler passes through `Transact`, which rolls back whatever the handler wrote to the store.
template <class Req>
Json GameService::Serve(Login& login, const Json& request) {
    Require(login.has_value() && (options_.Dev || !std::same_as<Req, Packet::Cheat::Req>), Result::Permissions);
    const auto req = Decode<Req>(request);

    Json answer;
    store_.Transact([&] {
        const std::optional<Player> before = store_.LoadPlayer(*login);
        Require(before.has_value(), Result::NotExistID);
        // `before` stays untouched for the comparison below, so a request that only reads costs no
        // write.
        Player player = *before;
        Context context{tables_, random_, store_, *login, player};
        answer = WriteJson(Handle(context, req));
        if (player != *before) {
            store_.SavePlayer(*login, player);
        }
    });
    return answer;
}

// Each tag object serves only to deduce its message type. The folds compare `pid` with every
// `CPID` and keep `route` where there is no match, so an unknown one yields null, which `Answer`
// refuses with `NotProc`. A new request needs an entry here and a `Handle` overload.
GameService::Route GameService::FindRoute(std::string_view pid) {
    using namespace Packet;
    Route route = nullptr;
    const auto signIns = [&]<class... Messages>(Messages...) {
        ((route = pid == Messages::CPID ? &GameService::SignIn<typename Messages::Req> : route), ...);
    };
    const auto others = [&]<class... Messages>(Messages...) {
        ((route = pid == Messages::CPID ? &GameService::Serve<typename Messages::Req> : route), ...);
    };
    signIns(Auth(), AuthGoogle(), AuthApple());
    others(StageStart(), StageClear(), LevelUpgrade(), ResetLevelUpgrade(), SkillUnlock(), SkillUpgrade(), SkillUse(),
           ItemSell(), ItemUpgrade(), ItemEquip(), ItemNewClear(), GetSaveGames(), NewGame(), SaveGame(), LoadGame(),
           Suggestions(), GetSuggestions(), Cheat());
    return route;
}

} // namespace Valdrenne::Server
