/*
 * Builds the options from the current configuration. Port and seed keep their defaults, and the
 * key stays empty unless the tables are encrypted.
 */
#include "server/ServerOptions.h"

#include "base/Config.h"
#include "base/Files.h"

namespace Valdrenne::Server {

ServerOptions ServerOptions::FromConfig(std::filesystem::path dataFolder) {
    const Config& config = Config::Current();
    return {.DataFolder = std::move(dataFolder),
            .AssetsFolder = Files::AssetsFolder(),
            .Version = config.Version,
            .Dev = config.Dev,
            .TableKey = config.TableEncrypt ? config.TableKey : ""};
}

} // namespace Valdrenne::Server
