/*
 * Builds the cards that the desktop shows in place of ads, out of the game's own UI objects.
 * ShowFullScreen and ShowBanner hang a new object under the persistent root and hand the building
 * to BuildFullScreen and BuildBanner, which share the small helpers above them. Presses and the
 * reward timer reach the caller through the callbacks it gave. The per-run Cards hold the latest
 * full-screen card, which IsFullScreenShowing asks about, and the count that picks the next tip.
 */
#include "platform/desktop/house_cards.h"

#include <fmt/core.h>

#include "engine/anim/tween_animation.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace HouseCards {
namespace {

// A banner lies over the screens and under the curtain; a full-screen card lies over everything.
constexpr int kBannerOrder = 5;
constexpr int kFullScreenOrder = 1000;

constexpr Color kNight = Color::Hex(0x2b2450);
constexpr Color kBrown = Color::Hex(0x6b4130);
constexpr Color kGold = Color::Hex(0xffbf3a);
constexpr Color kLime = Color::Hex(0x8be06a);
constexpr Color kTrack = Color::Hex(0x554b94);

constexpr const char* kTips[] = {
    "A cabinet hides you from any monster. Slip inside and let it pass.",
    "Light all six rescue nodes to bring a seedling home to the nursery.",
    "The lucky wheel is free every few hours.",
    "When Slow Merla turns her head, don't move a leaf.",
    "Come back each day for a gift. Three of the seven are new skins.",
};

struct Cards {
  Ref<Object> fullScreen;
  size_t tipsShown = 0;
};

// Banners and full-screen cards draw on the same count. With five tips, the first call gives tip
// 0, the fifth tip 4, and the sixth tip 0 again.
const char* NextTip() { return kTips[PerRun<Cards>().tipsShown++ % std::size(kTips)]; }

Image& AddImage(Object& parent, std::string name, std::string_view art, Vec2 at, Vec2 size, Color color = {}) {
  Object& object = parent.AddChild(std::move(name), at);
  object.sizeDelta = size;
  return object.Add<Image>(Sprite(fmt::format("services/house_ads/{}", art)), color);
}

Text& AddText(Object& parent, std::string text, Vec2 at, Vec2 size, const TextStyle& style, Color color = {}) {
  Object& object = parent.AddChild("text", at);
  object.sizeDelta = size;
  return object.Add<Text>(std::move(text), style, color);
}

// Brown or green print on a light card needs neither the outline nor the shadow of the default
// style.
TextStyle OnPaper(float size) { return {.size = size, .outline = 0, .shadow = 0}; }

void AddAdTag(Object& parent, Vec2 at) {
  AddText(AddImage(parent, "tag", "pill", at, {84, 50}, kGold).GetObject(), "AD", {}, {}, {.size = 30});
}

Button& MakeButton(Image& image, Callback<> onClick) {
  image.blocksInput = true;
  Button& button = image.GetObject().Add<Button>();
  button.onClick.Connect(std::move(onClick));
  return button;
}

// Fills a bar in real time, and grants the reward when it is full.
class RewardTimer : public Component {
 public:
  // Both references must be set before the component is enabled, as OnEnable calls Show, which
  // writes through them. AddRewardBar sets them while the card is being built.
  Ref<Image> fill;
  Ref<Text> status;
  Callback<> onEarned;

  void OnEnable() override { Show(); }
  void OnUpdate() override {
    watched_ += Time::RealDelta();
    Show();
    // IsEarned stays true on every later frame while the card is open, so a plain call would grant
    // the reward again and again.
    if (IsEarned()) onEarned.CallOnce();
  }

 private:
  // Frame times that add up to the whole wait may fall a hair short of it.
  static constexpr double kRounding = 1e-4;

  // A sum of 2.99995 seconds counts as the full 3, because 2.99995 + 0.0001 is not below it.
  bool IsEarned() const { return watched_ + kRounding >= kRewardSeconds; }
  void Show() const {
    // After 1.5 of 3 seconds the bar is half full. The clamp is for the time that goes on adding
    // up once the bar is full.
    fill->fillAmount = Clamp01(static_cast<float>(watched_) / kRewardSeconds);
    // Rounded up, so the count starts at 3, shows 1 after 2.2 seconds, and never shows 0 before
    // the reward is earned.
    status->text = IsEarned() ? "Reward earned!" : fmt::format("Reward in {}", std::ceil(kRewardSeconds - watched_));
  }

  double watched_ = 0;
};

// It clicks on the next frame, or the same key would go on to close the popup that the card had covered.
class ClickOnBackKey : public Component {
 public:
  void OnUpdate() override {
    if (!Input::Current().WasKeyPressed(Input::kBackKey)) return;
    Engine::Current().Post({this, [this] { Get<Button>()->Click(); }});
  }
};

void AddRewardBar(Object& card, Vec2 at, Callback<> onEarned) {
  constexpr Vec2 kSize{640, 84};
  Object& track = AddImage(card, "rewardBar", "pill", at, kSize, kTrack).GetObject();
  auto& timer = track.Add<RewardTimer>();
  timer.fill = AddImage(track, "fill", "pill", {}, kSize, kLime);
  // Show drives the bar through fillAmount, which needs an image of the Filled type.
  timer.fill->type = Image::Type::Filled;
  timer.status = AddText(track, "", {}, kSize, {.size = 46});
  timer.onEarned = std::move(onEarned);
}

void BuildFullScreen(Object& root, AdFormat format, const FullScreenAdEvents& events) {
  root.Add<Canvas>(Sorting("UI", kFullScreenOrder));
  Object& backdrop = root.AddChild("backdrop");
  backdrop.Stretch();
  // The backdrop takes the presses that miss the card, so they don't reach the screen beneath.
  backdrop.Add<Image>(Sprite(), kNight).blocksInput = true;

  Object& card = AddImage(root, "card", "card", {}, {1600, 860}).GetObject();
  // A press on the picture raises clicked and leaves the card open.
  MakeButton(AddImage(card, "adPicture", "window", {-410, 0}, {616, 638}), events.clicked);
  AddAdTag(card, {-690, 345});

  const bool rewards = format == AdFormat::Rewarded;
  Text& title = AddText(card, "Pimbolo Nights", {330, 230}, {760, 150}, {.size = 116, .wrap = false}, kGold);
  AddSway(title.GetObject(), 1.5f, 3);
  AddText(card, "A tip from the glasshouse", {330, 110}, {700, 60}, OnPaper(42), Color::Hex(0x3f9a4c));
  // On a rewarded card the tip sits 35 units higher, to leave room for the bar below it.
  AddText(card, NextTip(), {330, rewards ? -45.f : -80.f}, {700, 230}, OnPaper(58), kBrown);
  if (rewards) AddRewardBar(card, {330, -260}, events.rewarded);

  // The closed callback is copied, because this runs long after the caller's events may be gone.
  // The card is inactive before closed() is called, so a handler that asks IsFullScreenShowing is
  // already told false. The timer goes with the card, so closing early earns nothing.
  const auto close = [&root, closed = events.closed] {
    root.SetActive(false);
    root.Destroy();
    closed();
  };
  Button& closeAd = MakeButton(AddImage(card, "closeAd", "close", {775, 405}, {130, 134}), {root, close});
  // The back key presses the same button, so both ways of closing run the same steps.
  closeAd.GetObject().Add<ClickOnBackKey>();
}

void BuildBanner(Object& root, ScreenEdge edge, const Callback<>& onClick) {
  root.Add<Canvas>(Sorting("UI", kBannerOrder));
  Image& paper = AddImage(root, "bannerAd", "strip", {}, {900, kBannerHeight});
  MakeButton(paper, onClick);
  Object& strip = paper.GetObject();
  // Pivot and anchor share one point: {0.5, 1} puts the strip's top edge on the top of the screen,
  // and {0.5, 0} its bottom edge on the bottom.
  strip.pivot = {0.5f, edge == ScreenEdge::Top ? 1.f : 0.f};
  strip.SetAnchor(strip.pivot);
  AddImage(strip, "seedling", "seedling", {-395, 0}, {60, 72});
  AddText(strip, NextTip(), {-10, 0}, {680, kBannerHeight - 20}, OnPaper(30), kBrown).style.wrap = false;
  AddAdTag(strip, {390, 0});
}

}  // namespace

void ShowFullScreen(AdFormat format, const FullScreenAdEvents& events) {
  const auto build = [&](Object& root) { BuildFullScreen(root, format, events); };
  // The builder holds its arguments by reference, so it must run before Instantiate returns. A
  // second card takes the place of the first in fullScreen without closing it.
  PerRun<Cards>().fullScreen = Instantiate("HouseAd", build, World::Current().PersistentRoot());
}

bool IsFullScreenShowing() {
  const Ref<Object> card = PerRun<Cards>().fullScreen;
  // The reference is empty before the first card is shown, hence the test before IsActive.
  return card && card->IsActive();
}

// The banner has no close button: it stays until the caller removes it through the returned
// object.
Object& ShowBanner(ScreenEdge edge, Callback<> onClick) {
  const auto build = [&](Object& root) { BuildBanner(root, edge, onClick); };
  return Instantiate("HouseBanner", build, World::Current().PersistentRoot());
}

}  // namespace HouseCards
