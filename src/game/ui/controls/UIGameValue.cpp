/*
 * Reads one value from the client, chosen by `Type`, and writes it to one output component on the
 * same object. The first frame writes it without animation, and ChangeGameValue events write it
 * with animation while the component is enabled. Both go through UpdateValue, where the getter's
 * type picks the Set overload, and Show then picks the output. The outputs are looked up once, in
 * OnCreate.
 */
#include "game/ui/controls/UIGameValue.h"

#include "base/Format.h"
#include "game/client/Client.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIGameValue::Describe(TypeBuilder<UIGameValue>& type) {
    type.Field("Type", &UIGameValue::Type);
}

void UIGameValue::UpdateValue(bool animate) {
    const Client* client = Client::Instance;
    // Without a client the output keeps what it shows.
    if (!client) {
        return;
    }
    switch (Type) {
    case ValueType::None: break;
    case ValueType::Level: Set(client->Level(), animate); break;
    case ValueType::Exp: Set(client->Exp(), animate); break;
    case ValueType::ExpNext: Set(client->ExpNext(), animate); break;
    case ValueType::ExpSlider: Set(client->ExpSlider(), animate); break;
    case ValueType::StatusPoint: Set(client->StatusPoint(), animate); break;
    case ValueType::Gold: Set(client->Gold(), animate); break;
    case ValueType::Gem: Set(client->Gem(), animate); break;
    }
}

template <class Number>
void UIGameValue::Show(Number value, bool animate) {
    // The order decides: an object with both a UIAniValue and a label gets its number through the
    // former alone. `animate` has no effect on the other outputs.
    if (AniValue) {
        AniValue->Set(value, animate);
    } else if (Text) {
        Text->SetText(Format("{0:N0}", value));
    } else if (Slider) {
        Slider->SetValue(static_cast<float>(value));
    } else {
        GameUtil::SetValue(Image, static_cast<float>(value));
    }
}

void UIGameValue::Set(std::string_view text) {
    if (Text) {
        Text->SetText(text);
    }
}

void UIGameValue::Set(std::int64_t value, bool animate) {
    Show(value, animate);
}

void UIGameValue::Set(float value, bool animate) {
    // Widening to double leaves Show with two instantiations, std::int64_t and double.
    Show(static_cast<double>(value), animate);
}

void UIGameValue::OnCreate() {
    AniValue = Object()->GetComponent<UIAniValue>();
    Text = Object()->GetComponent<Label>();
    Slider = Object()->GetComponent<Engine::Slider>();
    Image = Object()->GetComponent<Engine::Image>();
}

void UIGameValue::OnEnable() {
    GameEvent::OnEvent.Subscribe(this, &UIGameValue::OnGameEvent);
}

void UIGameValue::OnDisable() {
    GameEvent::OnEvent.Unsubscribe(this, &UIGameValue::OnGameEvent);
}

void UIGameValue::OnGameEvent(GameEvent::Event event) {
    if (event == GameEvent::Event::ChangeGameValue) {
        UpdateValue(true);
    }
}

} // namespace Valdrenne::Game
