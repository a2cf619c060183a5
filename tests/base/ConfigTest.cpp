/*
 * Loads a configuration from a file of defaults and a file of overrides, and checks how the two
 * combine and how a bad override is reported. Each load writes both files afresh, so nothing
 * carries over between cases.
 */
#include "base/Config.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Valdrenne {
namespace {

class ConfigTest : public testing::Test {
protected:
    Config LoadWith(std::string_view overrides) const {
        const char* defaults = R"({"Version": "1", "InKey": "FEDCBA9876543210", "TableKey": "12345678"})";
        return Config::Load(folder_.Write("defaults.json", defaults), folder_.Write("mine.json", overrides));
    }

private:
    Testing::TempFolder folder_;
};

TEST_F(ConfigTest, OverridesSingleKeys) {
    const Config config = LoadWith(R"({"Dev": true})");
    EXPECT_TRUE(config.Dev);
    EXPECT_EQ(config.Version, "1");
    // Sixteen hex digits fill all 64 bits; with F as the top digit, the value would not fit a
    // signed integer.
    EXPECT_EQ(config.InKeyValue(), 0xFEDCBA9876543210);
}

TEST_F(ConfigTest, AnErrorNamesTheFileAndTheKey) {
    // The values are already JSON text, hence the inner quotes. "dev" fails because keys are
    // matched with their case, and InKey fails on its last character, which is no hex digit.
    const std::pair<const char*, const char*> cases[] = {{"Colour", "1"},
                                                         {"dev", "true"},
                                                         {"Dev", "\"yes\""},
                                                         {"Server", "2"},
                                                         {"InKey", "\"FEDCBA987654321G\""},
                                                         {"TableKey", "\"short\""},
                                                         {"TableStoreURL", "\"file:///etc\""}};
    for (const auto& [key, value] : cases) {
        EXPECT_THAT([&] { LoadWith(std::string("{\"") + key + "\": " + value + "}"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("mine.json"), testing::HasSubstr(key))));
    }
}

} // namespace
} // namespace Valdrenne
