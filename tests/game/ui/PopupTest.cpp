/*
 * Checks how popups queue, show, close and answer, using the message box, the slot chooser and a
 * stub that keeps only a flag. A popup waits in a channel until an update shows it, which the
 * tests bring about by running frames or by calling UpdatePopup on a channel of their own. Answers
 * come back through callbacks into a list, so a repeated or misplaced answer shows up there.
 */
#include "InterfaceTest.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/pages/UISkillUsePopup.h"

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;
using enum UIMessageBox::ShowType;
using Answer = UIMessageBox::RetType;

class PopupTest : public Testing::InterfaceTest {
protected:
    void Ask(UIMessageBox::ShowType type, std::string_view text) {
        UIMessageBox::Show(type, text, [this](Answer answer) { answers_.push_back(answer); });
    }

    static std::string BoxText() { return GameUtil::GetText(In(UIPanels::MessageBox, "Text")); }

    std::vector<Answer> answers_;
};

struct Flag final : UIPopup {
    void Show() override { IsUp = true; }
    void Hide() override { IsUp = false; }
    bool IsShow() const override { return IsUp; }

    bool IsUp = false;
};

TEST_F(PopupTest, BoxesShowInTurnAndAreAnsweredOnce) {
    Ask(YesNo, "First");
    Ask(OK, "Second");
    Ask(YesNo, "Third");
    RunSeconds(0.5);
    EXPECT_EQ(BoxText(), "First");
    EXPECT_FALSE(In(UIPanels::MessageBox, "OK")->IsActive());
    Tap(In(UIPanels::MessageBox, "Yes"));
    // The tapped box is gone at once, while the next one waits for a later frame.
    EXPECT_FALSE(UIPopupManager::HavShowPopup());

    RunFrames(3);
    EXPECT_EQ(BoxText(), "Second");
    EXPECT_FALSE(In(UIPanels::MessageBox, "Yes")->IsActive());
    auto* box = UIPanels::MessageBox.GetComponent<UIMessageBox>();
    // HidePopup answers for the player: OK on a box with OK alone, No on a YesNo box. The OnOK
    // that follows reaches a box already closed and must add no second answer.
    UIPopupManager::HidePopup();
    box->OnOK();

    RunFrames(3);
    UIPopupManager::HidePopup();
    RunFrames();
    EXPECT_THAT(answers_, ElementsAre(Answer::Yes, Answer::OK, Answer::No));
    EXPECT_EQ(UIPopupManager::GetCount("msg"), 0);
}

TEST_F(PopupTest, TheSlotChooserTakesOnlyItsFirstAnswer) {
    using Rows = std::array<SceneObject*, 3>;
    std::vector<int> slots;
    const auto answers = [&](const std::function<void(UISkillUsePopup&, const Rows&)>& within) {
        slots.clear();
        // A refusal is stored as 0, so each callback leaves one number in the list.
        UISkillUsePopup::Show(2, [&slots](bool chosen, int slot) { slots.push_back(chosen ? slot : 0); });
        RunSeconds(0.5);
        const auto row = [](std::string_view name) { return In(UIPanels::SkillUsePopup, name); };
        // The chooser and its rows last until the frame ends, so a handler later in the frame may still reach them.
        within(*UIPanels::SkillUsePopup.GetComponent<UISkillUsePopup>(), {row("Slot1"), row("Slot2"), row("Slot3")});
        RunFrames(3);
        EXPECT_FALSE(UIPanels::SkillUsePopup.IsShow());
        EXPECT_EQ(UIPopupManager::GetCount("skill"), 0);
        return slots;
    };

    EXPECT_THAT(answers([](UISkillUsePopup& chooser, const Rows& rows) {
                    chooser.OnSlot(rows[0]);
                    chooser.OnSlot(rows[2]);
                    chooser.OnClose();
                }),
                ElementsAre(101));
    // Closing from outside is itself the one answer, a refusal, so the later choice of the second
    // row is ignored.
    EXPECT_THAT(answers([](UISkillUsePopup& chooser, const Rows& rows) {
                    UIPopupManager::HidePopup();
                    chooser.OnSlot(rows[1]);
                }),
                ElementsAre(0));
}

TEST_F(PopupTest, TheBackKeyClosesTheLowestChannelFirst) {
    const auto chooser = std::make_shared<Flag>();
    Ask(OK, "Notice");
    UIPopupManager::AddPopup("skill", chooser);
    RunFrames();
    // One call closes one popup: the chooser goes and the notice stays, though the notice was
    // asked for first.
    UIPopupManager::HidePopup();
    EXPECT_FALSE(chooser->IsUp);
    EXPECT_TRUE(UIPanels::MessageBox.IsShow());
}

TEST_F(PopupTest, AChannelWaitsForTheBasePageAndNeverReopensAClosedPopup) {
    UIPopupManager::Manager channel;
    channel.UpdateOnBasePage = true;
    const auto plain = std::make_shared<Flag>();
    const auto urgent = std::make_shared<Flag>();
    urgent->Order = -1;

    channel.AddPopup(plain);
    // With UpdateOnBasePage set, an update that passes false leaves the popup waiting.
    channel.UpdatePopup(false);
    EXPECT_FALSE(plain->IsUp);
    channel.UpdatePopup(true);
    EXPECT_TRUE(plain->IsUp);

    channel.HidePopup();
    channel.AddPopup(urgent);
    channel.UpdatePopup(true);
    // A second update would bring plain back if closing had left it in the channel.
    channel.UpdatePopup(true);
    EXPECT_TRUE(urgent->IsUp);
    EXPECT_THAT(channel.GetPopups(), ElementsAre(urgent));
}

} // namespace
} // namespace Valdrenne::Game
