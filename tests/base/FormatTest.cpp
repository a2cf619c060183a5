/*
 * Checks how patterns with numbered placeholders are filled in, first by number style and then
 * with malformed patterns, which come back as text rather than as an error.
 */
#include "base/Format.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Valdrenne {
namespace {

TEST(Format, StylesNumbers) {
    // Halves round away from zero, judged by the decimal digits: 1.005 gives 1.01 although its
    // binary value lies slightly below. Rounding comes before grouping and the sign, so 999.5
    // becomes 1,000 and -0.4 loses its minus.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 30.0f, "30"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"{0:N0}", 999.5f, "1,000"},
        {"{0:N0}", -0.4, "0"},
        {"{0:N1}", 0.25f, "0.3"},
        {"{0:N2}", 1.005, "1.01"},
        {"{0:N3}", 12, "12.000"},
        {"{0:F1}", 1234.56, "1234.6"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:X2}", 10, "0A"},
        {"{0:N1}", NAN, "NaN"},
        {"{0:N1}", "text", "text"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
    }
}

TEST(Format, LeavesWhatIsMalformedAsItStands) {
    for (const char* pattern : {"{", "}", "{0", "{}", "{2}", "{-1}", "{x}", "{99999999999999999999999}", "a{0:"}) {
        EXPECT_EQ(Format(pattern, 1, 2), pattern);
    }
    // The inserted "{0}" is not expanded again. Doubled braces give one brace, and an unknown
    // style or an absurd precision falls back to the plain number.
    EXPECT_EQ(Format("{1}{{{0}}} { {0:Q} {0:N999999999}", 5, "{0}"), "{0}{5} { 5 5");
}

} // namespace
} // namespace Valdrenne
