/*
 * Runs the prize wheel popup from its configuration to the payout. On opening, it turns the remote
 * configuration into slices, hands them to the wheel and works out from a saved time whether a
 * spin is free. A press locks the controls and, on the video button, first shows a video; the
 * wheel then draws a slice and reports its index, which opens the reward panel after a short wait.
 * itemSpinDataInfo has to keep the wheel's order, since that index is looked up in it. Coins and
 * diamonds are credited when the panel is answered, a skin as soon as the panel opens.
 */
#include "game/meta/spin/spin_popup.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/pets.h"
#include "game/characters/side/character_anim_state.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/helpers/text.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/toast_mgr.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr char kCountdownRoutine[] = "Countdown";
constexpr char kLightsRoutine[] = "Lights";
constexpr char kNoThanksRoutine[] = "NoThanks";

// Stored when no skin is locked any more; GetData then puts coins on the skin's slice.
constexpr int kNoSkin = -1;
constexpr int kCoinsInPlaceOfSkin = 1000;
constexpr int kLastOnlookerSkin = 27;
constexpr int kLastOnlookerPet = 8;

constexpr float kSecondsPerHour = 3600;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kSecondsBeforeReward = 0.5f;
constexpr float kSecondsBeforeNoThanks = 3;
constexpr float kOvershoot = 1.2f;
// Growing takes the long swing up to 1.2 and the short one back to 1; shrinking takes the short
// one up and the long one down to 0. Either way a part needs 0.25 seconds.
constexpr float kLongSwingSeconds = 0.2f;
constexpr float kShortSwingSeconds = 0.05f;

// The configuration counts in hours: a TimeResetSpin of 4 gives 14400 seconds.
float SecondsBetweenFreeSpins() { return FirebaseRemote::Instance()->GetSpinConfig().TimeResetSpin * kSecondsPerHour; }

// Scales the parts one after the other, from nothing to their size or back, each by way of an overshoot.
Tween PopInTurn(Component& owner, std::initializer_list<Ref<Object>> parts, bool in) {
  Tween sequence = Tween::Sequence(owner);
  for (const Ref<Object>& part : parts) {
    Tween::Kill(part);
    // Set at once for all parts, so that one that is to grow stays invisible until its turn.
    part->SetLocalScale(in ? 0 : 1);
    sequence.Append(Tween::Scale(part, kOvershoot, in ? kLongSwingSeconds : kShortSwingSeconds).Ease(Ease::Linear))
        .Append(Tween::Scale(part, in ? 1 : 0, in ? kShortSwingSeconds : kLongSwingSeconds).Ease(Ease::Linear));
  }
  return sequence;
}

// Returns what to tell the player.
std::string Credit(ItemResourceType type, int amount, LocationTracking location) {
  // Other item types get no effect, no tracking and an empty message.
  if (type != ItemResourceType::Coin && type != ItemResourceType::Diamond) return "";
  AddItemEffectManager::Instance()->ShowItemsUI(type, amount);
  TrackingManager::Instance()->TrackEarned(type, amount, location);
  return fmt::format("You got {} {}{}", amount, type == ItemResourceType::Coin ? "coin" : "diamond",
                     amount > 1 ? "s" : "");
}

}  // namespace

void SpinPopup::OnCreate() {
  SingletonComponent::OnCreate();
  spinButton->onClick.Connect(this, [this] { SpinButtonClick(false); });
  spinAdsButton->onClick.Connect(this, [this] { SpinButtonClick(true); });
  closeButton->onClick.Connect(this, &SpinPopup::CloseButtonClick);
  getItRewardButton->onClick.Connect(this, &SpinPopup::GetItRewardButtonClick);
  noThanksButton->onClick.Connect(this, &SpinPopup::NoThanksButtonClick);
  getX2RewardButton->onClick.Connect(this, &SpinPopup::GetX2RewardButtonClick);
  // Closing takes two steps: CloseButtonClick only starts the animation, and the popup is popped
  // when that has ended.
  popupAnimatorController->SetEventEndAnimClosePopup({this, &BaseUI::Pop});
  wheel->SetNotifText("");
}

// GetData has to come before SetData, which passes on what it collected, and both before StartFX,
// which animates the slices.
void SpinPopup::OnEnable() {
  RegisterListener(this, EventID::UpdateSkin, &SpinPopup::SetSkin);
  GetData();
  SetData();
  SetSkin();
  RandomSetSkin();
  CheckTimeSpin();
  spinDoneParticleSystem->Stop();
  popupAnimatorController->OpenAnimator();
  wheel->StartFX();
}

void SpinPopup::OnDisable() { RemoveListener(this, EventID::UpdateSkin, &SpinPopup::SetSkin); }
void SpinPopup::CloseButtonClick() { popupAnimatorController->CloseAnimator(); }

// --- The slices ---

void SpinPopup::GetData() {
  GameData& data = *GameData::Instance();
  // The flag is true once the popup has been opened. The first time, a skin has to be drawn before
  // IdSkinSpin is read below.
  if (!data.FirstTimeOpenSpin()) {
    data.SetFirstTimeOpenSpin(true);
    ResetIdSkinSpin();
  }
  const SpinConfig& config = FirebaseRemote::Instance()->GetSpinConfig();
  // The lists are read in parallel, so the shortest sets the number of slices: lengths of 8, 8, 8
  // and 7 give 7.
  const size_t count = std::min({config.ListTypeSpinReward.size(), config.ListTypeSpin.size(),
                                 config.ListValueSpin.size(), config.ListPercentageSpin.size()});
  const int skin = data.IdSkinSpin();
  itemSpinDataInfo.clear();
  for (size_t i = 0; i < count; ++i) {
    RewardConfig slice{config.ListPercentageSpin[i],
                       static_cast<RewardType>(config.ListTypeSpinReward[i]),
                       static_cast<ItemResourceType>(config.ListTypeSpin[i]),
                       {config.ListValueSpin[i]}};
    if (slice.rewardType == RewardType::Skin) {
      // The configured value gives way to the id of the drawn skin, so several skin slices would
      // all hold the same one.
      slice.listRewardValue = {skin};
      // The skin may have been unlocked elsewhere since it was drawn. The slice then becomes 1000
      // coins but keeps its rate, so the odds do not change.
      const bool isGone = skin == kNoSkin || data.CheckSkinUnlock(skin);
      if (isGone) slice = {slice.rate, RewardType::Item, ItemResourceType::Coin, {kCoinsInPlaceOfSkin}};
    }
    itemSpinDataInfo.push_back(std::move(slice));
  }
}

// Slices that are already built keep the old id until GetData runs again.
void SpinPopup::ResetIdSkinSpin() {
  const std::vector<int> locked = GameData::Instance()->ListIdSkinLock();
  GameData::Instance()->SetIdSkinSpin(locked.empty() ? kNoSkin : Random::Pick(locked));
}

// --- The free spin's clock ---

void SpinPopup::CheckTimeSpin() {
  const std::optional<DateTime> last = DateTime::Parse(GameData::Instance()->TimeSpin());
  if (!last) return SetFreeSpin(true);
  // Subtracted before the conversion, because a float holds every whole number exactly only up to
  // 16,777,216. With 4 hours between spins and 3600 seconds gone, 14400 - 3600 leaves 10800.
  timeRemaining = SecondsBetweenFreeSpins() - static_cast<float>(Time::Date().seconds - last->seconds);
  SetFreeSpin(timeRemaining <= 1);
  if (isFreeSpin) ResetIdSkinSpin();
}

void SpinPopup::RestartTimeSpin() {
  GameData::Instance()->SetTimeSpin(Time::Date().ToString());
  // Has to be set before SetFreeSpin, which starts the countdown from it.
  timeRemaining = SecondsBetweenFreeSpins();
  PostEvent(this, EventID::UpdateData);
  SetFreeSpin(false);
}

void SpinPopup::SetFreeSpin(bool isFree) {
  isFreeSpin = isFree;
  ShowSpinButton();
  if (isFree) return wheel->SetNotifText("Ready");
  RestartRoutine(kCountdownRoutine, Countdown());
}

// Neither button shows while the wheel turns; otherwise exactly one does. Call it again whenever
// isFreeSpin or the wheel's state changes.
void SpinPopup::ShowSpinButton() {
  spinButton->SetActive(isFreeSpin && !wheel->IsSpinning());
  spinAdsButton->SetActive(!isFreeSpin && !wheel->IsSpinning());
}

Routine SpinPopup::Countdown() {
  while (true) {
    wheel->SetNotifText("FREE SPIN IN\n" + AbbrevationUtility::AbbrevationTimeHMS(timeRemaining));
    // Stops at the limit that CheckTimeSpin uses too: from 5 the texts count 5, 4, 3, 2, and then
    // the spin is free.
    if (--timeRemaining <= 1) break;
    co_await GameData::WaitFor1sRealtime();
  }
  SetFreeSpin(true);
  // The new skin has to be drawn before GetData, which puts it on the slices.
  ResetIdSkinSpin();
  GetData();
  SetData();
}

// --- Spinning ---

void SpinPopup::SpinButtonClick(bool isAds) {
  // Tested before locking: the wheel ignores Spin in both cases, so no end would be reported and
  // the controls would stay locked.
  if (wheel->IsSpinning() || !wheel->HasPieces()) return;
  LockControls(true);
  if (isAds) {
    // The controls stay locked during the video, and are given back if it earned nothing.
    const auto answered = [this](bool earned) { earned ? Spin(true) : LockControls(false); };
    return API::Instance()->ShowRewardWithBonus({this, answered}, LocationTracking::spin_ads,
                                                LocationTracking::bonus_spin_ads);
  }
  if (isFreeSpin) RestartTimeSpin();
  Spin(false);
}

void SpinPopup::LockControls(bool locked) {
  lockClickSpiningPanel->SetActive(locked);
  closeButton->SetInteractable(!locked);
}

void SpinPopup::Spin(bool isAds) {
  const auto stopped = [this, isAds](WheelPiece piece) {
    pieceIndex = piece.Index;
    ShowSpinning(false);
    if (isAds) spinDoneParticleSystem->Play();
    StartRoutine(RevealPrize());
  };
  // The wheel keeps both callbacks for one spin only, so they are set anew each time, and before
  // the wheel starts.
  wheel->OnSpinStart({this, [this] { ShowSpinning(true); }});
  wheel->OnSpinEnd({this, stopped});
  wheel->Spin();
}

void SpinPopup::ShowSpinning(bool spinning) {
  SetAnimSkinShow(!spinning);
  pickerWheelAnim->SetBool("IsSpin", spinning);
  ShowSpinButton();
  // BlinkLights never ends by itself, so it is stopped in either case. The light rests on the
  // second sprite, and blinking starts with the first.
  StopRoutine(kLightsRoutine);
  spinLight->sprite = spinLights[1];
  if (spinning) StartRoutine(kLightsRoutine, BlinkLights());
}

Routine SpinPopup::BlinkLights() {
  for (int light = 0;; light = 1 - light) {
    spinLight->sprite = spinLights[light];
    co_await Seconds(kBlinkSeconds);
  }
}

// The controls stay locked until the panel is up: closing before that would lose the prize.
Routine SpinPopup::RevealPrize() {
  co_await Seconds(kSecondsBeforeReward);
  LockControls(false);
  RewardSpin(pieceIndex);
}

// --- The prize ---

void SpinPopup::RewardSpin(int index) {
  // A copy, because TakeReward has GetData rebuild the slices while it still needs the prize.
  itemReward = itemSpinDataInfo.at(index);
  const bool isItem = itemReward.rewardType == RewardType::Item;
  const bool isSkin = itemReward.rewardType == RewardType::Skin;
  // A delay left from an earlier prize could otherwise show the button too early, or beside a
  // skin.
  StopRoutine(kNoThanksRoutine);
  noThanksButton->SetActive(false);
  rewardPanel->SetActive(true);
  rewardItem->SetActive(isItem);
  rewardSkin->SetActive(isSkin);
  // An item can be doubled at once but refused only after 3 seconds; a skin gets the single button
  // instead.
  getX2RewardButton->SetActive(isItem);
  getItRewardButton->SetActive(!isItem);
  rewardItemValueText->text.clear();
  FXShowRewardPanel();
  if (isItem) ShowItemReward();
  if (isSkin) ShowSkinReward();
  AudioManager::Instance()->Shot(eSoundName::SuccessReward);
}

void SpinPopup::ShowItemReward() {
  const Sprite icon = ContentTables::Get().itemResourceData.IconOf(itemReward.itemResourceType);
  for (const auto& image : {rewardItemIconImage, iconRewardNoThanks}) {
    image->sprite = icon;
    // Without an icon both images are hidden, so that no earlier prize's icon remains.
    image->SetEnabled(static_cast<bool>(icon));
  }
  rewardItemValueText->text = noThanksValueText->text = std::to_string(itemReward.Value());
  StartRoutine(kNoThanksRoutine, ShowAfter(noThanksButton->GetObject(), kSecondsBeforeNoThanks));
}

void SpinPopup::ShowSkinReward() {
  const int skin = itemReward.Value();
  Wardrobe::ShowSkin(playerSke, skin);
  Wardrobe::ShowSkin(rewardSkinSkeleton, skin);
  MixSkinManager::Instance()->SetAnimation(rewardSkinSkeleton, Random::Pick(CharacterAnimState::Dance), true);
  AudioManager::Instance()->Shot(eSoundName::Wee);
  rewardItemValueText->text = "SKIN";
  // A skin obtained since the slices were built is not unlocked or tracked a second time.
  if (!Wardrobe::Owns(SkinType::Skin, skin)) {
    Wardrobe::UnlockAndWear(SkinType::Skin, skin);
    PostEvent(this, EventID::UpdateSkin);
    TrackingManager::Instance()->TrackUnlockedAndWorn(SkinType::Skin, skin, LocationTracking::spin_popup);
  }
  // Comes after the unlocking, so that the next skin is drawn from what is still locked.
  ResetIdSkinSpin();
}

void SpinPopup::GetX2RewardButtonClick() {
  const auto answered = [this](bool earned) {
    // The panel stays as it is, so the player can try again or refuse.
    if (!earned) return;
    StopRoutine(kNoThanksRoutine);
    noThanksButton->SetActive(true);
    TakeReward(2, LocationTracking::x2_reward_spin);
  };
  API::Instance()->ShowRewardWithBonus({this, answered}, LocationTracking::x2_reward_spin,
                                       LocationTracking::bonus_x2_reward_spin);
}

// All the panel's buttons end here. The factor counts for items only: 1000 coins in place of a
// skin, doubled, are credited as 2000.
void SpinPopup::TakeReward(int factor, LocationTracking location) {
  std::string message;
  if (itemReward.rewardType == RewardType::Skin) {
    Wardrobe::Wear(SkinType::Skin, itemReward.Value());
    // Puts the next skin on the slice of the one just won, or coins if none is left.
    GetData();
    SetData();
    PostEvent(this, EventID::UpdateSkin);
    message = "Unlock New Skin";
  } else if (itemReward.rewardType == RewardType::Item) {
    message = Credit(itemReward.itemResourceType, SaturatingProduct(itemReward.Value(), factor), location);
  }
  wheel->UpdateDisplay(pieceIndex);
  ToastMgr::Instance()->Show(message);
  FXCloseRewardPanel();
  PostEvent(this, EventID::UpdateData);
}

void SpinPopup::FXShowRewardPanel() {
  // Opening and closing scale the same two objects, so an effect that is still running is ended
  // first.
  Tween::Kill(this);
  PopInTurn(*this, {rewardPanelChild, listBtnRewardPanelChild}, true);
}

void SpinPopup::FXCloseRewardPanel() {
  const auto hide = [this] {
    rewardPanel->SetActive(false);
    lockClickSpiningPanel->SetActive(false);
  };
  // Blocks presses for the half second in which the two parts shrink, so that one prize cannot be
  // taken twice.
  lockClickSpiningPanel->SetActive(true);
  Tween::Kill(this);
  PopInTurn(*this, {listBtnRewardPanelChild, rewardPanelChild}, false).OnComplete({this, hide});
}

void SpinPopup::CheckShowNoThanksRemote() {
  const bool isItem = itemReward.rewardType == RewardType::Item;
  noThanksText->text = isItem ? "No, thanks" : "Claim";
  iconRewardNoThanks->SetActive(!isItem);
  if (isItem) noThanksValueText->text.clear();
}

// --- The onlookers ---

void SpinPopup::SetSkin() { Wardrobe::ShowSkin(playerSke, Wardrobe::Worn(SkinType::Skin)); }

void SpinPopup::RandomSetSkin() {
  // Range leaves out its upper end, hence the + 1: skins run from 1 to 27 and pets from 0 to 8.
  Wardrobe::ShowSkin(charSkeleton, Random::Range(1, kLastOnlookerSkin + 1));
  Wardrobe::ShowPet(petSkeleton, Random::Range(0, kLastOnlookerPet + 1));
  SetAnimSkinShow(true);
}

void SpinPopup::SetAnimSkinShow(bool idle) {
  MixSkinManager& mixer = *MixSkinManager::Instance();
  for (const auto& figure : {playerSke, charSkeleton}) {
    mixer.SetAnimation(figure, idle ? CharacterAnimState::Idle : CharacterAnimState::Dance.back(), true);
  }
  mixer.SetAnimation(petSkeleton, idle ? PetAnimState::Idle : PetAnimState::IdleSmile, true);
}
