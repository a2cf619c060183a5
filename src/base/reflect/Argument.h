#pragma once

#include "base/Ref.h"
#include "base/math/Vector2.h"

#include <string>
#include <utility>
#include <variant>

namespace Valdrenne {

/// What a method that is called by name receives. `Tracked*` carries a scene object or a component, and the pair
/// fills two `int` parameters.
using Argument = std::variant<std::monostate, bool, int, std::pair<int, int>, float, Vector2, std::string, Tracked*>;

namespace Detail {

/// Calls `function` with the argument as its parameters; false when the argument does not fit them.
template <class... Parameters, class Function>
bool CallWith(const Argument& argument, Function function) {
    if constexpr (sizeof...(Parameters) == 0) {
        function();
        return true;
    } else if constexpr (sizeof...(Parameters) == 2) {
        const auto* pair = std::get_if<std::pair<int, int>>(&argument);
        if (pair) {
            function(pair->first, pair->second);
        }
        return pair != nullptr;
    } else if constexpr ((std::is_pointer_v<Parameters> && ...)) {
        Tracked* const* given = std::get_if<Tracked*>(&argument);
        auto* target = given ? (dynamic_cast<Parameters>(*given), ...) : nullptr;
        const bool fits = given && (target || !*given);
        if (fits) {
            function(target);
        }
        return fits;
    } else {
        const auto* value = std::get_if<Parameters...>(&argument);
        if (value) {
            function(*value);
        }
        return value != nullptr;
    }
}

} // namespace Detail
} // namespace Valdrenne
