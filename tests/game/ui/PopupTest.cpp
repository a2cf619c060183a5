#include "InterfaceTest.h"
#include "game/ui/UIMessageBox.h"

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
    EXPECT_FALSE(UIPopupManager::HavShowPopup());

    RunFrames(3);
    EXPECT_EQ(BoxText(), "Second");
    EXPECT_FALSE(In(UIPanels::MessageBox, "Yes")->IsActive());
    auto* box = UIPanels::MessageBox.GetComponent<UIMessageBox>();
    UIPopupManager::HidePopup();
    box->OnOK();

    RunFrames(3);
    UIPopupManager::HidePopup();
    RunFrames();
    EXPECT_THAT(answers_, ElementsAre(Answer::Yes, Answer::OK, Answer::No));
    EXPECT_EQ(UIPopupManager::GetCount("msg"), 0);
}

TEST_F(PopupTest, TheBackKeyClosesTheLowestChannelFirst) {
    const auto chooser = std::make_shared<Flag>();
    Ask(OK, "Notice");
    UIPopupManager::AddPopup("skill", chooser);
    RunFrames();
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
    channel.UpdatePopup(false);
    EXPECT_FALSE(plain->IsUp);
    channel.UpdatePopup(true);
    EXPECT_TRUE(plain->IsUp);

    channel.HidePopup();
    channel.AddPopup(urgent);
    channel.UpdatePopup(true);
    channel.UpdatePopup(true);
    EXPECT_TRUE(urgent->IsUp);
    EXPECT_THAT(channel.GetPopups(), ElementsAre(urgent));
}

} // namespace
} // namespace Valdrenne::Game
