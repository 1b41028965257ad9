/*
 * Builds the lucky wheel popup: a sunflower wheel on the left, figures watching it from a stump on
 * the right, the spin buttons and a hidden panel for the prize. The slices and lines aren't made
 * here: PickerWheel gets BuildPiece and BuildLine as prefabs, together with the empty groups for
 * what they make. An animator on the wheel's object switches between rest and spin by the "IsSpin"
 * flag and turns the wheel's lights off and on. The reward panel and the click blocker are added
 * last, over the rest.
 */
#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/meta/currency_bar.h"
#include "content/meta/meta.h"
#include "content/meta/showcase.h"
#include "content/services/services.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "game/meta/spin/spin_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

constexpr Vec2 kWheelAt{-390, 62};
constexpr Vec2 kStageAt{500, -110};
// Both spin buttons use this place, under the onlookers' stage.
constexpr Vec2 kSpinAt{kStageAt.x, -350};
constexpr Vec2 kSpinSize{470, 140};
constexpr int kFlashes = 8;

// Makes one slice with its prize, upright at the top of the wheel. Turning the root then brings it
// to its place in the circle.
void BuildPiece(Object& root, float degrees) {
  auto& piece = root.Add<PieceController>();
  piece.bgImage = kit::Picture(root, "bgImage", "meta/wheel/slices");
  piece.bgImage->type = Image::Type::Radial;
  piece.bgImage->fillOrigin = Image::Side::Top;
  piece.bgImage->fillAmount = degrees / 360;
  // The fill starts at the top and runs to one side, so turning it back by half its angle centres
  // it. A slice of 45 degrees fills 0.125 of the circle and is turned by 22.5.
  piece.bgImage->GetObject().SetLocalRotation(degrees / 2);

  piece.area = kit::Group(root, "area", {{0, 312}});
  // Hung by its top edge near the rim, so that the larger scale makes the prize grow toward the
  // hub and not over the petals.
  piece.area->pivot = kit::kTop;
  piece.area->SetLocalScale(1.2f);
  piece.iconImage = kit::Picture(*piece.area, "iconImage", {}, {{0, -14}, {70, 100}});
  piece.amountText = kit::Label(*piece.area, "amountText", {"", {0, -26}, {140, 56}, kit::kTop, 48});
}

// The picture's middle lies 170 from the root's centre, so a turn of the root swings it around the
// hub like a spoke.
void BuildLine(Object& root) { kit::Picture(root, "line", "meta/wheel/line", {{0, 170}}); }

TweenAnimation& AddFlash(Object& wheel, Vec2 at, float size, kit::Rgb color) {
  Object& flash =
      kit::Picture(wheel, "flash", {"ui/kit/glow", {.swaps = {{kit::kWhite, color}}}}, {at, {size, size}}).GetObject();
  // Scale 0 keeps the flash unseen until someone plays its animation, which then grows and shrinks
  // it without end, 0.25 seconds each way.
  flash.SetLocalScale(0);
  auto& animation = flash.Add<TweenAnimation>(
      [](Object& light) { return Tween::Scale(light, 1, 0.25f).Loops(Tween::kEndless, Loop::Yoyo); });
  animation.autoPlay = false;
  return animation;
}

// A picture that is the same on both sides, from its right half and that half mirrored: a picture half the size.
void Mirrored(Object& parent, std::string name, const Sprite& half, const kit::Place& place) {
  Object& whole = kit::Group(parent, std::move(name), {place.at});
  // The place gives the size of the whole, so each half gets half the width; without a size, the
  // sprite's own is used. Leaves 840 wide become two halves of 420, centred at 210 and -210.
  const Vec2 size = place.size == Vec2{} ? half.Size() : Vec2{place.size.x / 2, place.size.y};
  for (const float side : {1.f, -1.f}) {
    Object& mirror = kit::Group(whole, "side");
    // The negative scale flips the parent and not the picture, so the offset from the middle is
    // mirrored along with the image.
    mirror.SetLocalScale({side, 1});
    kit::Picture(mirror, "half", half, {{size.x / 2, 0}, size});
  }
}

// A sunflower, with the slices for its heart.
void AddWheel(Object& body, SpinPopup& popup) {
  Object& object = kit::Group(body, "wheel", {kWheelAt});
  auto& wheel = object.Add<PickerWheel>();
  popup.wheel = wheel;
  wheel.audioSource = object.Add<AudioSource>();
  wheel.tickAudioClip = AudioClip::Named("WheelTick");
  wheel.wheelPiecePrefab = BuildPiece;
  wheel.linePrefab = BuildLine;
  wheel.listBgSpritePiece = {{"meta/wheel/slices", {0x8f74e0}}, {"meta/wheel/slices", {0xffe6ad}}};

  // Made first, so that this large glow shines from behind the leaves and the flower.
  wheel.lightRewardDoAnim = AddFlash(object, {}, 1500, kit::kGold);
  Mirrored(object, "leaves", "meta/wheel/leavesHalf", {{0, -400}, {840, 280}});
  Object& flower = kit::Group(object, "flower");
  Mirrored(flower, "petals", "meta/wheel/flowerHalf", {});
  // Holds just the slices and lines, so that turning it leaves the petals, lights, hub and pointer
  // still. The lines' group comes second and is drawn over the slices.
  wheel.wheelCircle = kit::Group(flower, "wheelCircle");
  wheel.wheelPiecesParent = kit::Group(*wheel.wheelCircle, "wheelPiecesParent");
  wheel.linesParent = kit::Group(*wheel.wheelCircle, "linesParent");
  popup.spinLights = {"meta/wheel/lights0", "meta/wheel/lights1"};
  popup.spinLight = kit::Picture(flower, "spinLight", popup.spinLights[1]);
  for (int i = 0; i < kFlashes; ++i) {
    // Eight flashes stand 45 degrees apart on a circle of radius 356.
    wheel.listDotLightDoAnim.push_back(AddFlash(flower, Vec2::FromAngle(i * 360.f / kFlashes) * 356, 110, kit::kCream));
  }
  // Added after the wheel circle, so that it covers the point where the slices meet.
  kit::Icon(kit::Picture(flower, "hub", "meta/wheel/hub").GetObject(), "star", {0, 2}, 84);
  // The group's origin lies 29 above the middle of the pointer's picture, so a turn of the group
  // swings the pointer from near its top.
  wheel.arrow = kit::Group(flower, "arrow", {{0, 412}});
  kit::Picture(*wheel.arrow, "pointer", "meta/wheel/pointer", {{0, -29}});

  Object& sign = kit::Cell(object, "sign", {{0, -446}, {380, 116}}, 0x94593a).GetObject();
  wheel.notifText = kit::Label(sign, "notifText", {.size = {340, 96}, .fontSize = 56});
  popup.spinDoneParticleSystem = effects::StarBurst(object, "spinDoneParticleSystem", {0, 240});

  popup.pickerWheelAnim = object.Add<Animator>();
  popup.pickerWheelAnim->AddState("Rest")
      .When("IsSpin", false)
      .Scale(flower, {{0, 1}})
      .OnEnter({&wheel, &PickerWheel::DisableLightVFX});
  // On entry the flower dips to 0.95 within 0.2 seconds and springs back to full size by 0.6. The
  // leaves and the sign are outside the flower and keep still.
  popup.pickerWheelAnim->AddState("Spin")
      .When("IsSpin")
      .Scale(flower, {{0, 1}, {0.2f, 0.95f}, {0.6f, 1, Ease::OutBack}})
      .OnEnter({&wheel, &PickerWheel::ShowLightVFX});
}

void AddOnlookers(Object& body, SpinPopup& popup) {
  Object& spot = AddShowcase(body, kStageAt);
  popup.charSkeleton = AddModel(spot, "charSkeleton", 0.8f, {140, 14});
  popup.playerSke = AddModel(spot, "playerSke", 0.95f, {-110, -4});
  popup.petSkeleton = AddPetModel(spot, "petSkeleton", 0.8f, {24, -56});
  // Mirrors the figures, so that they face the wheel to their left.
  for (const auto& figure : {popup.charSkeleton, popup.playerSke, popup.petSkeleton}) figure->scale.x = -1;
}

void AddRewardPanel(Object& root, SpinPopup& popup) {
  popup.rewardPanel = AddPresentationLayer(root, "rewardPanel");
  // The prize and the buttons are in separate groups, so the popup can show the prize without its
  // buttons.
  popup.rewardPanelChild = kit::Cover(*popup.rewardPanel, "rewardPanelChild");
  Object& spot = AddPresentation(*popup.rewardPanelChild, "YOU WON!", kit::kGreen);
  // An item and a skin have a group each on the same spot. Both are left active here, and the
  // popup picks between them.
  popup.rewardItem = kit::Group(spot, "rewardItem", {{0, 180}});
  popup.rewardItemIconImage = kit::Icon(*popup.rewardItem, "coin", {}, 320);
  AddBob(*popup.rewardItem, {0, 18}, 1.8f);
  popup.rewardSkin = kit::Group(spot, "rewardSkin");
  popup.rewardSkinSkeleton = AddModel(*popup.rewardSkin, "rewardSkinSkeleton", 1.15f);
  popup.rewardItemValueText = kit::Heading(spot, "rewardItemValueText", {.at = {0, -56}, .fontSize = 104});

  popup.listBtnRewardPanelChild = kit::Group(*popup.rewardPanel, "listBtnRewardPanelChild", {kPresentationButtonAt});
  Object& buttons = *popup.listBtnRewardPanelChild;
  popup.getItRewardButton = kit::TextButton(buttons, "getItRewardButton", {.label = "GET IT"});
  popup.getX2RewardButton = kit::VideoButton(buttons, "getX2RewardButton", {.label = "CLAIM x2", .size = {440, 130}});
  AddBonusLabel(*popup.getX2RewardButton);
  popup.noThanksButton =
      kit::TextButton(buttons, "noThanksButton", {.at = {450, -8}, .size = {380, 104}, .color = kit::kPurple});
  Object& face = kit::Face(*popup.noThanksButton);
  // The word is aligned left from x = -152, which leaves room for the icon (-14 to 42) and the
  // amount (46 to 162) on the same face.
  popup.noThanksText =
      kit::Label(face, "noThanksText", {.text = "Claim", .at = {0, 8}, .size = {304, 60}, .align = TextAlign::Left});
  popup.iconRewardNoThanks = kit::Icon(face, "coin", {14, 8}, 56);
  popup.noThanksValueText = kit::Label(face, "noThanksValueText", {"", {104, 8}, {116, 60}});
  AddPopIn(popup.noThanksButton->GetObject());
  // The panel covers the popup's own counters, so it brings a bar that appears and goes with it.
  AddCurrencyBar(*popup.rewardPanel, {.tappable = false});
}

}  // namespace

void BuildSpinPopup(Object& root) {
  const auto frame = AddHallPopup(root);
  Object& body = frame.body;
  auto& popup = root.Add<SpinPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::spin);
  popup.popupAnimatorController = frame.animator;
  popup.closeButton = frame.closeButton;
  AddOnlookers(body, popup);
  AddWheel(body, popup);
  kit::Ribbon(body, "title",
              {.text = "LUCKY SPIN", .at = {kStageAt.x, 316}, .size = {700, 146}, .color = kit::kPurple});

  popup.spinButton = kit::TextButton(body, "spinButton", {"FREE SPIN", "spin", kSpinAt, kSpinSize});
  AddPulse(popup.spinButton->GetObject(), 1.05f, 1.2f);
  // Lies exactly over the free spin button, so the popup has to show one of the two at a time.
  popup.spinAdsButton = kit::VideoButton(body, "spinAdsButton", {.label = "SPIN", .at = kSpinAt, .size = kSpinSize});
  AddBonusLabel(*popup.spinAdsButton);
  AddRewardPanel(root, popup);
  // Last on the root, so that it lies over the buttons and the reward panel while it is active.
  popup.lockClickSpiningPanel = kit::Blocker(root, "lockClickSpiningPanel");
  popup.lockClickSpiningPanel->SetActive(false);
}
