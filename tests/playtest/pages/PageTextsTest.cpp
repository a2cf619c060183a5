#include "base/Format.h"
#include "engine/ui/Label.h"
#include "playtest/pages/PageRun.h"

namespace Valdrenne::Game {
namespace {

/// The parameter is a number of `Settings::Language`.
class PageTexts : public Testing::PageRun, public testing::WithParamInterface<int> {
protected:
    void TapAndCheck(const std::string& path) {
        Tap(path);
        for (Label* label : Scene::FindComponents<Label>()) {
            EXPECT_FALSE(label->Overflows()) << label->Object()->Name << " after " << path << ": " << label->Text();
        }
    }
};

TEST_P(PageTexts, EveryLabelFitsOnTheNarrowestScreen) {
    size_ = {1024, 768};
    Start({.Level = 9, .Gold = 1'234'567, .Gem = 4321, .Items = {105, 205, 305, 405, 505, 605}});
    Client().Settings.Language = GetParam();
    Client().UpdateSettings();

    for (const std::string page : {"Status", "Race", "Save"}) {
        TapAndCheck("Lobby/" + page);
        Tap(page + "/Close");
    }
    Tap("Lobby/Inven");
    for (std::size_t row = 0; row < Client().GameData.Items.size(); ++row) {
        TapAndCheck(Format("Inven/ItemList/[{0}]", row));
    }
    Tap("Inven/Close");

    Client().GetSkill(103)->Lock = 0;
    Tap("Lobby/Skill");
    for (std::size_t row = 0; row < Tables::Instance().TableSkill.Datas().size(); ++row) {
        TapAndCheck(Format("Skill/SkillList/[{0}]", row));
    }
    Tap("Skill/SkillList/[6]");
    TapAndCheck("Skill/SkillUse");
    Tap("SkillUsePopup/Close");
    Tap("Skill/Close");

    TapAndCheck("Lobby/Settings");
    TapAndCheck("Settings/Language");
    Tap("Language/Close");
    TapAndCheck("Settings/Suggestions");
}

INSTANTIATE_TEST_SUITE_P(Languages, PageTexts, testing::Values(10, 14, 15, 20, 21, 22, 23, 34, 36, 39, 40, 41));

} // namespace
} // namespace Valdrenne::Game
