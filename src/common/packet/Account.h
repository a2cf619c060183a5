/*
 * Declares the messages for signing in, handling saves, suggestions, cheats and server notices.
 * Each struct ties a wire name to its records: constructing a `Req` or `Not` copies `CPID` into
 * `PID`, and `ResFor` finds the answer's type through the request's `Message`. Sending an
 * `Auth::Req` thus writes "Auth" as the `PID` and gives the callback an `Auth::Res`. Where `Res`
 * is plain `ResBaseJson`, the answer brings a result code and nothing more.
 */
#pragma once

#include "common/packet/Base.h"
#include "common/records/GameData.h"

#include <optional>

namespace Valdrenne::Packet {

/// From the client.
struct Log {
    static constexpr std::string_view CPID = "Log";

    struct Not : NotOf<Log> {
        static void Describe(TypeBuilder<Not>& type);

        // Inside `Not` this member hides the outer struct `Log`. The base `NotOf<Log>` still means
        // the struct, as it is named before the member exists.
        std::string Log;
    };
};

/// From the server.
struct ServerNotify {
    static constexpr std::string_view CPID = "ServerNotify";

    struct Not : NotOf<ServerNotify> {
        static void Describe(TypeBuilder<Not>& type);

        std::string Notify; ///< A string-table key.
    };
};

/// From the server.
struct ServerMsg {
    static constexpr std::string_view CPID = "ServerMsg";

    struct Not : NotOf<ServerMsg> {
        static void Describe(TypeBuilder<Not>& type);

        std::string Msg; ///< Shown as it stands.
    };
};

struct Suggestions {
    static constexpr std::string_view CPID = "Suggestions";

    struct Req : ReqOf<Suggestions> {
        static void Describe(TypeBuilder<Req>& type);

        std::string Msg;
    };
    using Res = ResBaseJson;
};

// Has no fields either way: the request is just its `PID`, the answer just a `ResCode`.
struct GetSuggestions {
    static constexpr std::string_view CPID = "GetSuggestions";

    using Req = ReqOf<GetSuggestions>;
    using Res = ResBaseJson;
};

/// For developer builds.
struct Cheat {
    static constexpr std::string_view CPID = "Cheat";

    struct Req : ReqOf<Cheat> {
        static void Describe(TypeBuilder<Req>& type);

        int Mode = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        // `Succeeded()` looks only at `ResCode`, so test this for a value as well before reading
        // it.
        std::optional<Common::GameData> GameData;
    };
};

struct Auth {
    static constexpr std::string_view CPID = "Auth";

    struct Req : ReqOf<Auth> {
        static void Describe(TypeBuilder<Req>& type);

        std::string VersionCode;
        std::string ID; ///< The player's only credential: never log it.
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        // One second is 10,000,000 ticks, so a 32-bit number would overflow after about 214
        // seconds. The Unix epoch is 621,355,968,000,000,000 on this scale.
        std::int64_t ServerTimeNow = 0; ///< Ticks of 100 ns since the start of year 1.
        std::optional<Common::GameData> GameData;
    };
};

// Repeats the fields of `Auth::Req` instead of deriving from it: the base `ReqOf<AuthGoogle>` sets
// the right `PID` and `Message`, where deriving would send "Auth". A field meant for all sign-ins
// must therefore be added to each request.
struct AuthGoogle {
    static constexpr std::string_view CPID = "AuthGoogle";

    struct Req : ReqOf<AuthGoogle> {
        static void Describe(TypeBuilder<Req>& type);

        std::string VersionCode;
        // Masked in the log because `CarriesCredential` lists this message's `CPID`.
        std::string ID;
        int Dev = 0;
    };
    using Res = Auth::Res;
};

struct AuthApple {
    static constexpr std::string_view CPID = "AuthApple";

    struct Req : ReqOf<AuthApple> {
        static void Describe(TypeBuilder<Req>& type);

        std::string VersionCode;
        std::string ID;
        int Dev = 0;
    };
    using Res = Auth::Res;
};

struct GetSaveGames {
    static constexpr std::string_view CPID = "GetSaveGames";

    using Req = ReqOf<GetSaveGames>;
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        std::optional<Common::SaveGameData> SaveGameData1;
        std::optional<Common::SaveGameData> SaveGameData2;
        std::optional<Common::SaveGameData> SaveGameData3;
    };
};

struct NewGame {
    static constexpr std::string_view CPID = "NewGame";

    using Req = ReqOf<NewGame>;
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        std::optional<Common::GameData> GameData;
    };
};

// The request names a slot but carries no game state, so the receiver must already hold what is to
// be saved.
struct SaveGame {
    static constexpr std::string_view CPID = "SaveGame";

    struct Req : ReqOf<SaveGame> {
        static void Describe(TypeBuilder<Req>& type);

        // The initial 0 is outside the range, so the sender has to set it.
        int Num = 0; ///< The slot, 1 to 3.
    };
    using Res = ResBaseJson;
};

struct LoadGame {
    static constexpr std::string_view CPID = "LoadGame";

    struct Req : ReqOf<LoadGame> {
        static void Describe(TypeBuilder<Req>& type);

        int Num = 0; ///< The slot, 1 to 3.
    };
    // Has the same shape as `NewGame::Res` but is a type of its own, so either can gain fields
    // without touching the other.
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        std::optional<Common::GameData> GameData;
    };
};

} // namespace Valdrenne::Packet
