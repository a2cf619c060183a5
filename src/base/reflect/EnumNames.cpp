#include "base/reflect/EnumNames.h"

#include <cctype>

namespace Valdrenne::Detail {

// The text ends like "[Values = <Game::Dir::Left, Game::Dir::Right, (Game::Dir)2>]".
std::vector<std::string_view> SplitSpelledValues(std::string_view spelled) {
    std::vector<std::string_view> names;
    spelled = spelled.substr(0, spelled.rfind('>'));
    while (!spelled.empty()) {
        const std::string_view value = spelled.substr(0, spelled.find(','));
        const std::string_view last = value.substr(value.find_last_of(":) <-") + 1);
        names.push_back(std::isdigit(static_cast<unsigned char>(last.front())) ? std::string_view() : last);
        spelled.remove_prefix(std::min(value.size() + 1, spelled.size()));
    }
    return names;
}

} // namespace Valdrenne::Detail
