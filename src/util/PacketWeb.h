#pragma once

#include "base/reflect/Type.h"

/// The messages of the web API. Their names are the API's own; their paths hang under `Config::WebApiURL`.
namespace Valdrenne::PacketWeb {

enum class ResultCode { SUCCESS = 0, NETWORK_ERROR = 1 };

namespace error {

struct Res {
    static void Describe(TypeBuilder<Res>& type) { type.Field("result", &Res::result); }

    ResultCode result = ResultCode::SUCCESS;
};

} // namespace error

namespace get_web_url {

inline constexpr std::string_view url = "/api/get_web_url";

struct Req {
    static void Describe(TypeBuilder<Req>& type) { type.Field("guid", &Req::guid); }

    std::int64_t guid = 0;
};

struct Res {
    static void Describe(TypeBuilder<Res>& type) {
        type.Field("result", &Res::result);
        type.Field("url", &Res::url);
    }

    ResultCode result = ResultCode::SUCCESS;
    std::string url;
};

} // namespace get_web_url
} // namespace Valdrenne::PacketWeb
