/*
 * Passes the on-screen buttons and stick to the hero, and game events to the gauges and labels.
 * OnCreate looks up the child objects that the other methods draw into, and OnFirstFrame fills
 * them once; after that OnGameEvent redraws what an event concerns. Button handlers keep no state,
 * but the stick's direction stays in held_, which OnFrame passes on each frame until a release or
 * disabling resets it. The static methods act on the stage panel, wherever they are called from.
 */
#include "game/ui/stage/UIStage.h"

#include "game/client/Client.h"
#include "game/stage/OrderHero.h"
#include "game/ui/GamePage.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UILayoutTarget.h"
#include "game/ui/stage/UITips.h"

namespace Valdrenne::Game {

namespace {

// The member pointer lets one helper serve every gauge. The value is read from the running play at
// the time of the call, and without a play the gauge keeps what it showed.
void ShowGauge(SceneObject* gauge, float (GamePlay::*value)() const, bool animate) {
    if (const GamePlay* play = GamePlay::Instance) {
        GameUtil::SetGauge(gauge, (play->*value)(), animate);
    }
}

void ShowSkill(SceneObject* button, const SkillData* skill) {
    GameUtil::SetImage(Util::ObjectFunc::FindGameObjectInGameObject(button, "Icon"), GameUtil::GetSkillIcon(skill));
}

} // namespace

void UIStage::Describe(TypeBuilder<UIStage>& type) {
    type.Method("OnMoveDrag", &UIStage::OnMoveDrag);
    type.Method("OnMoveUp", &UIStage::OnMoveUp);
    type.Method("OnAttack1", &UIStage::OnAttack1);
    type.Method("OnAttack2", &UIStage::OnAttack2);
    type.Method("OnAttack3", &UIStage::OnAttack3);
    type.Method("OnGuardOn", &UIStage::OnGuardOn);
    type.Method("OnGuardOff", &UIStage::OnGuardOff);
    type.Method("OnDodge", &UIStage::OnDodge);
    type.Method("OnMenu", &UIStage::OnMenu);
    type.Method("OnGoOut", &UIStage::OnGoOut);
}

void UIStage::ShowBossHP(bool show) {
    // The panel is shown before its component is asked for, because the lines below need the
    // screen's BossHP object.
    UIPanels::Stage.Show(true);
    const auto* screen = UIPanels::Stage.GetComponent<UIStage>();
    if (!screen) {
        return;
    }
    GameUtil::SetActive(screen->BossHP, show);
    if (const GamePlay* play = GamePlay::Instance) {
        // The extra first value is where the gauge starts, so a boss at full health is seen
        // filling from 0 instead of appearing full.
        GameUtil::SetGauge(screen->BossHP, 0.0f, play->BossHPGauge());
    }
}

void UIStage::ShowTips() {
    UITips::Show(UIPanels::Stage.GetGameObject());
}

void UIStage::OnMoveDrag(Vector2 move) {
    // The direction is kept as well as ordered, because OnFrame has to repeat it while the stick
    // is held still.
    held_ = move;
    OrderHero(&Actor::JoystickDrag, move);
}

void UIStage::OnMoveUp() {
    held_ = {};
    OrderHero(&Actor::JoystickUp);
}

void UIStage::OnAttack1() {
    OrderHero(&Actor::Attack1);
}

void UIStage::OnAttack2() {
    OrderHero(&Actor::Attack2);
}

void UIStage::OnAttack3() {
    OrderHero(&Actor::Attack3);
}

void UIStage::OnGuardOn() {
    OrderHero(&Actor::GuardOn);
}

void UIStage::OnGuardOff() {
    OrderHero(&Actor::GuardOff);
}

void UIStage::OnDodge() {
    OrderHero(&Actor::Dodge);
}

void UIStage::OnMenu() {
    GamePage::Instance().ChangePage(GamePageID::StageMenu);
}

void UIStage::OnGoOut() {
    if (GamePlay* play = GamePlay::Instance) {
        play->OnGoOut();
    }
}

void UIStage::OnCreate() {
    StageName = Object()->FindInTree("StageName");
    HeroHP = Object()->FindInTree("HeroHP");
    HeroStamina = Object()->FindInTree("HeroStamina");
    BossHP = Object()->FindInTree("BossHP");
    Attack1 = Object()->FindInTree("Attack1");
    Attack2 = Object()->FindInTree("Attack2");
    Attack3 = Object()->FindInTree("Attack3");
    // The boss gauge stays hidden until ShowBossHP asks for it, and the boss event alone does not
    // bring it up.
    GameUtil::SetActive(BossHP, false);
    UITips::HideAll(Object());
}

void UIStage::OnEnable() {
    GameEvent::OnEvent.Subscribe(this, &UIStage::OnGameEvent);
}

void UIStage::OnFirstFrame() {
    UpdateUI();
    ResetGauges();
    UILayoutTarget::ApplySettings();
}

void UIStage::OnFrame() {
    RenewHeldMove(held_);
}

void UIStage::OnDisable() {
    // A release may not reach a disabled screen, so the direction is dropped here. Otherwise the
    // hero would walk on by the old one when the screen is enabled again.
    held_ = {};
    // This pairs with the subscription in OnEnable, so a hidden screen gets no events and enabling
    // it again does not subscribe it twice.
    GameEvent::OnEvent.Unsubscribe(this, &UIStage::OnGameEvent);
}

void UIStage::OnGameEvent(GameEvent::Event event) {
    switch (event) {
    case GameEvent::Event::StartGame:
        UpdateUI();
        // A new game sets the gauges without animation, since a slide from the previous game's
        // values would look like damage or healing.
        ResetGauges();
        break;
    case GameEvent::Event::HeroHP:
        UpdateUI();
        ShowGauge(HeroHP, &GamePlay::HeroHPGauge, true);
        break;
    case GameEvent::Event::HeroStamina:
        UpdateUI();
        ShowGauge(HeroStamina, &GamePlay::HeroStaminaGauge, true);
        break;
    case GameEvent::Event::BossHP: ShowGauge(BossHP, &GamePlay::BossHPGauge, true); break;
    case GameEvent::Event::Key: UpdateUI(); break;
    default: break;
    }
}

void UIStage::UpdateUI() const {
    Client* client = Client::Instance;
    if (!client) {
        return;
    }
    GameUtil::SetText(StageName, client->GetStageText());
    ShowSkill(Attack1, client->GetSlotSkill(SlotID::Attack1));
    ShowSkill(Attack2, client->GetSlotSkill(SlotID::Attack2));
    ShowSkill(Attack3, client->GetSlotSkill(SlotID::Attack3));
}

// All three gauges jump straight to the current values; the event handler is what animates later
// changes.
void UIStage::ResetGauges() const {
    ShowGauge(HeroHP, &GamePlay::HeroHPGauge, false);
    ShowGauge(HeroStamina, &GamePlay::HeroStaminaGauge, false);
    ShowGauge(BossHP, &GamePlay::BossHPGauge, false);
}

} // namespace Valdrenne::Game
