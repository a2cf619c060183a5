/*
 * Shortens large numbers to a value below `Unit` and a letter. The count of powers selects the
 * letter, and the matching base divides the value.
 */
#include "base/Format.h"
#include "game/rules/GameUtil.h"

#include <cmath>

namespace Valdrenne::Game::GameUtil {

int UnitCount(double value) {
    int count = 0;
    // For 2,500,000 the bounds 999 and 999,999 are passed and the next is not, so the count is 2.
    for (double power = Unit; power - 1 < value; power *= Unit) {
        ++count;
    }
    return count;
}

double UnitBase(double value) {
    return std::pow(Unit, UnitCount(value));
}

std::int64_t UnitBase(std::int64_t value) {
    std::int64_t base = 1;
    // Dividing the value keeps `base` from overflowing; zero and negatives leave it at 1.
    while (value / base >= Unit) {
        base *= Unit;
    }
    return base;
}

double GetUnitValue(double value) {
    return value / UnitBase(value);
}

double GetUnitValue(std::int64_t value) {
    return static_cast<double>(value) / static_cast<double>(UnitBase(value));
}

std::string GetUnitName(double value) {
    const int count = UnitCount(value);
    return count < std::ssize(UnitNames) ? std::string(UnitNames[count]) : std::string();
}

std::string GetUnitValueString(double value, int depth) {
    if (value < Unit) {
        return Format("{0:N0}", GetUnitValue(value));
    }
    // 2,500,000 gives "2.5B" at depth 1 and "2.50B" at depth 2; other depths show no decimals.
    const std::string_view pattern = depth == 2 ? "{0:N2}{1}" : depth == 1 ? "{0:N1}{1}" : "{0:N0}{1}";
    return Format(pattern, GetUnitValue(value), GetUnitName(value));
}

} // namespace Valdrenne::Game::GameUtil
