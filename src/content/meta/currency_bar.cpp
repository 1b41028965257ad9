/*
 * Builds the coin and diamond counters in two forms. The plain form is two texts, each with a
 * TextData for its currency. The tappable form puts the same counters on buttons with a pulsing
 * plus, and gives the buttons and their animator to a CurrencyManager. AddLevelGear stands apart
 * from the bar but uses the same corner as its setting button.
 */
#include "content/meta/currency_bar.h"

#include "content/kit/kit.h"
#include "engine/anim/animator.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/currency/currency_manager.h"

namespace {

constexpr Vec2 kCounterSize{280, 80};
// Follows from kCounterSize and the layout in kit::Counter: the icon is centred at 0.35 * 80 = 28
// from the left end and the middle is at 140, which is 112 further on. Change one and the icons
// leave the points that the header names.
constexpr Vec2 kIconToMiddle{112, 0};

Vec2 CounterAt(TextData::TextType type) {
  return (type == TextData::TextType::Coin ? kCoinIconAt : kDiamondIconAt) + kIconToMiddle;
}

Text& AddCounter(Object& parent, TextData::TextType type, Vec2 at, Vec2 anchor) {
  const char* icon = type == TextData::TextType::Coin ? "coin" : "diamond";
  Text& amount =
      kit::Counter(parent, std::string(icon) + "Text", kit::IconSprite(icon), {"", at, kCounterSize, anchor});
  amount.GetObject().Add<TextData>(type);
  return amount;
}

Button& AddCounterButton(Object& bar, const char* name, TextData::TextType type, AnimatorState& rest,
                         AnimatorState& pulse) {
  Button& button = kit::BareButton(bar, name, {CounterAt(type), kCounterSize, kit::kTopRight});
  Object& amount = AddCounter(kit::Face(button), type, {}, kit::kCenter).GetObject();
  // Narrowed from 176 and moved left to make room for the plus. From the middle, the text now ends
  // at 73 and the plus begins at 72.
  amount.sizeDelta.x = 136;
  amount.SetLocalPosition({5, 1});
  Object& plus =
      kit::Picture(kit::Face(button), "plus", {"ui/kit/round", {kit::kGreen}}, {{-36, 0}, {64, 67}, kit::kRight})
          .GetObject();
  kit::Icon(plus, "plus", {0, 3}, 40);
  // Both buttons add their plus to the same two states, so they pulse together. Rest sets the
  // scale back to 1 if the pulse is cut off midway.
  rest.Scale(plus, {{0, 1}});
  pulse.Scale(plus, {{0, 1}, {0.25f, 1.25f}, {0.5f, 1}});
  return button;
}

}  // namespace

Object& AddCurrencyBar(Object& screen, const CurrencyBarOptions& options) {
  using enum TextData::TextType;
  Object& bar = kit::Cover(screen, "currencyBar");
  // A plain bar returns here, so settingButton has no effect on it.
  if (!options.tappable) {
    for (auto type : {Coin, Diamond}) AddCounter(bar, type, CounterAt(type), kit::kTopRight);
    return bar;
  }
  auto& manager = bar.Add<CurrencyManager>();
  manager.animator = bar.Add<Animator>();
  AnimatorState& rest = manager.animator->AddState("Rest").When("ScaleButton", false);
  AnimatorState& pulse = manager.animator->AddState("Pulse").When("ScaleButton").Looping();
  manager.coinButton = AddCounterButton(bar, "coinButton", Coin, rest, pulse);
  manager.diamondButton = AddCounterButton(bar, "diamondButton", Diamond, rest, pulse);
  if (options.settingButton) {
    manager.settingButton = kit::RoundButton(
        bar, "settingButton", {.icon = "gear", .at = kCornerButtonAt, .size = {108, 108}, .anchor = kit::kTopRight});
  }
  return bar;
}

Button& AddLevelGear(Object& hud, std::string name) {
  Button& gear = kit::RoundButton(hud, std::move(name), {"", "gear", kCornerButtonAt, {116, 116}, kit::kTopRight});
  gear.GetObject().Add<AndroidBackButton>();
  return gear;
}
