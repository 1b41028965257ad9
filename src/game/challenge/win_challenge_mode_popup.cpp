/*
 * Runs the victory screen after a challenge step is won, mostly as a chain of tween callbacks.
 * OnStart reads the step from the shared RunState and starts two sequences side by side. In one,
 * the step's picture wobbles, gets its tick and then has the popup show a button. In the other,
 * the bar grows to the step's milestone and, after the last step, opens the gift box and the
 * reward popup. The home button can ask for the prizes before that popup does, so one-time flags
 * guard them. Next and home both close through an ad and the closing animation, which ends in
 * Leave.
 */
#include "game/challenge/win_challenge_mode_popup.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/challenge/challenge_gifts.h"
#include "game/core/animation/spine_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/run_state.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/results/live_level.h"
#include "game/results/mode_launch.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

// Each swing goes the other way, and one degree less far than the last, down to none.
constexpr float kSwingSeconds[] = {0.3f,  0.25f, 0.2f,  0.15f, 0.1f,  0.1f,  0.1f,  0.09f,
                                   0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.03f, 0.02f, 0.01f};
constexpr float kBarSeconds = 2;

// The signed size matters: with no modes listed the right side is -1, so index 0 counts as last,
// where an unsigned size would wrap round to a huge number. With three modes, index 2 is the last.
bool IsLastStep() {
  const RunState& challenge = RunState::Shared();
  return challenge.currentIndexModeChallenge >= std::ssize(challenge.listIdModeChallenge) - 1;
}

const ChallengeRemote& Prizes() { return FirebaseRemote::Instance()->GetChallengeRemote(); }

// Shows the image, and fades it in from nothing.
Tween FadeIn(Ref<Image> image, float seconds) {
  // The alpha is cleared before the image is shown, so it can't flash at full strength for a
  // frame.
  image->color = Color{}.WithAlpha(0);
  image->SetActive(true);
  return Tween::Fade(image, 1, seconds).Ease(Ease::Linear);
}

void TrackWin() {
  const GameData& data = *GameData::Instance();
  int level = data.CurrentNight();
  // The checks run in order, so the red light level replaces the run mode's if both hold.
  if (LiveLevel::IsRun()) level = SaturatingSum(data.CurrentLevelRunMode(), 1);
  if (LiveLevel::IsRedLight()) level = data.CurrentLevelRLGL();
  LiveLevel::TrackEnd(level, AnalyticID::GamePlayState::win);
}

}  // namespace

void ChallengeModeWinDisplayItemController::UpdateUI(StatusChallengeItem status, int idMode) {
  // A mode without an entry in the map keeps the picture that is already there.
  if (const InfoMap* mode = GameData::Instance()->mapModeResourceData.GetInfoMapWithNight(idMode)) {
    displayModeImage->sprite = mode->modeImgChallenge;
  }
  // Tweens are killed before the reset, since one still running would write over the new rotation
  // and scale.
  for (Object* part : {childObject.Get(), &tickImage->GetObject()}) {
    Tween::Kill(part);
    part->SetLocalRotation(0);
    part->SetLocalScale(1);
  }
  tickImage->color = {};
  tickImage->SetActive(status == StatusChallengeItem::PreviousPassed);
  if (status == StatusChallengeItem::CurrentPassed) Wobble();
}

void ChallengeModeWinDisplayItemController::Wobble() {
  const Tween swings = Tween::Sequence(childObject).AppendInterval(0.5f);
  int degrees = std::size(kSwingSeconds);
  for (const float seconds : kSwingSeconds) {
    // With 16 durations the angles run 15, -14, 13 and so on to 0, so the picture ends upright.
    // Adding a duration also widens the first swing by a degree.
    --degrees;
    swings.Append(Tween::Rotate(childObject, degrees % 2 ? degrees : -degrees, seconds).Ease(Ease::InOutQuad));
  }
  swings.Append(Tween::Scale(childObject, 1, 0.5f).Ease(Ease::InOutBack))
      .OnComplete({this, &ChallengeModeWinDisplayItemController::StampTick});
  Tween::Scale(childObject, 0.8f, 2).Ease(Ease::Linear);
}

void ChallengeModeWinDisplayItemController::StampTick() {
  // The tick starts at double size and shrinks while it fades in, like a stamp coming down.
  tickImage->GetObject().SetLocalScale(2);
  Tween::Scale(tickImage->GetObject(), 1, 0.5f).Ease(Ease::InOutBack);
  AudioManager::Instance()->Shot(eSoundName::Checked);
  FadeIn(tickImage, 0.25f).OnComplete({this, [] { WinChallengeModePopup::Instance()->CheckShowButtonEndAnim(); }});
}

void WinChallengeModePopup::OnEnable() {
  API::Instance()->ShowBanner();
  animatorController->OpenAnimator();
  AudioManager::Instance()->Shot(eSoundName::Victory);
}

void WinChallengeModePopup::OnStart() {
  homeButton->onClick.Connect(this, &WinChallengeModePopup::HomeButtonClick);
  nextButton->onClick.Connect(this, &WinChallengeModePopup::NextButtonClick);
  claimRewardButton->onClick.Connect(this, &WinChallengeModePopup::ClaimRewardButtonClick);
  animatorController->SetEventEndAnimClosePopup({this, &WinChallengeModePopup::Leave});
  // Both buttons stay hidden until the tick has faded in and CheckShowButtonEndAnim picks one.
  nextButton->SetActive(false);
  homeButton->SetActive(false);
  CheckUIEnable();
  AudioManager::Instance()->Fade(0, 1);
  giftPanel->CheckGiftReceivedSlot();
  TrackingManager::Instance()->TrackEvent(GameData::Instance()->CurrentModeText() + "_completed");
}

void WinChallengeModePopup::CheckUIEnable() {
  using enum ChallengeModeWinDisplayItemController::StatusChallengeItem;
  const RunState& challenge = RunState::Shared();
  // The step is kept in the field because GrowBar and, later, ReachMilestone read it from there.
  const int won = previousModeChallenge = challenge.currentIndexModeChallenge;
  // With step 1 just won, step 0 is PreviousPassed, 1 is CurrentPassed and 2 is HaveNotPassed. The
  // arrow and mode lists must be at least as long as the list of pictures, or at() throws.
  for (int step = 0; step < std::ssize(listChallengeModeWinItemDisplay); ++step) {
    listArrowFillImage.at(step)->SetActive(step < won);
    const auto status = step < won ? PreviousPassed : step == won ? CurrentPassed : HaveNotPassed;
    listChallengeModeWinItemDisplay[step]->UpdateUI(status, challenge.listIdModeChallenge.at(step));
  }
  GrowBar();
  TrackWin();
}

void WinChallengeModePopup::GrowBar() {
  const int won = previousModeChallenge;
  Object& bar = fillImage->GetObject();
  // The bar starts where the previous step left it: for step 2 it grows from milestone 1 to
  // milestone 2, and for step 0 from nothing. A negative step leaves it empty.
  bar.sizeDelta.x = won > 0 ? listMinestoneXModeDisplay.at(won - 1) : 0;
  if (won < 0) return;
  Tween::Size(bar, {listMinestoneXModeDisplay.at(won), bar.sizeDelta.y}, kBarSeconds)
      .Ease(Ease::InOutQuad)
      .OnComplete({this, &WinChallengeModePopup::ReachMilestone});
}

void WinChallengeModePopup::ReachMilestone() {
  // CheckUIEnable left this step's arrow hidden, so that it appears only when the bar arrives.
  FadeIn(listArrowFillImage.at(previousModeChallenge), 0.5f);
  if (IsLastStep()) giftSkeleton->Play(0, "open", false, 1, {this, &WinChallengeModePopup::ShowRewardPopup});
}

void WinChallengeModePopup::CheckShowButtonEndAnim() {
  // Exactly one of the two buttons shows, as the conditions are opposites.
  nextButton->SetActive(!IsLastStep());
  homeButton->SetActive(IsLastStep());
}

void WinChallengeModePopup::ShowRewardPopup() {
  finishRewardPopup->SetActive(true);
  // Starting from 0, the content grows past its size to 1.2 and settles at 1.
  finishRewardContent->SetLocalScale(0);
  Tween::Sequence(finishRewardContent)
      .Append(Tween::Scale(finishRewardContent, 1.2f, 0.5f).Ease(Ease::InOutQuad))
      .Append(Tween::Scale(finishRewardContent, 1, 0.2f));
  coinRewardTxt->text = std::to_string(Prizes().CoinReward);
  diamondRewardTxt->text = std::to_string(Prizes().DiamondReward);
  // The skin or pet is given as soon as the popup opens, while the coins and diamonds wait for
  // PayCurrency.
  GrantGift();
  AudioManager::Instance()->Shot(eSoundName::SuccessReward);
}

void WinChallengeModePopup::GrantGift() {
  // The exchange sets the flag and returns its old value, so a second call leaves here. A first
  // call that finds no gift uses up the flag too.
  if (std::exchange(isGiftGranted_, true)) return;
  const std::optional<ChallengeGift> gift = ChallengeGift::Pending();
  skinReward->SetActive(gift.has_value());
  if (!gift) return;
  GameData& data = *GameData::Instance();
  if (gift->type == SkinType::Skin) {
    data.UnlockSkin(gift->id);
    data.SetSkinSelectedID(gift->id);
  } else {
    data.UnlockPet(gift->id);
    data.SetPetIdSelected(gift->id);
  }
  TrackingManager::Instance()->TrackUnlockedAndWorn(gift->type, gift->id, LocationTracking::victory_challenge_popup);
  PostEvent(this, EventID::UpdateSkin);
  ShowGift(*gift);
}

void WinChallengeModePopup::ShowGift(const ChallengeGift& gift) {
  Skeleton& figure = *skinRewardGraphic;
  // A gift without an icon is still granted, but its figure is hidden and left undressed.
  figure.hidden = !gift.Icon();
  if (figure.hidden) return;
  if (gift.type == SkinType::Skin) return figure.SetSkins({SkinName(CharacterSkinPath::SkinCharacterPath, gift.id)});
  const PetResourceInfo& pet = *GameData::Instance()->petResourceData.GetPetResourceInfo(gift.id);
  SpineController::SetSkeletonDataAsset(figure, pet.mainSkeletonDataAsset, "default");
  figure.Play(0, "idle", true);
}

void WinChallengeModePopup::PayCurrency() {
  // Claim and home both come here, so a player who presses one and then the other is paid once.
  if (std::exchange(isCurrencyPaid_, true)) return;
  AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Coin, Prizes().CoinReward);
  AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Diamond, Prizes().DiamondReward);
  TrackingManager& tracking = *TrackingManager::Instance();
  tracking.TrackEarned(ItemResourceType::Diamond, Prizes().DiamondReward, LocationTracking::victory_challenge_popup);
  tracking.TrackEarned(ItemResourceType::Coin, Prizes().CoinReward, LocationTracking::victory_challenge_popup);
}

void WinChallengeModePopup::ClaimRewardButtonClick() {
  PayCurrency();
  // The opening animation may still be running, and would fight the closing one over the scale.
  Tween::Kill(finishRewardContent);
  Tween::Sequence(finishRewardContent)
      .Append(Tween::Scale(finishRewardContent, 1.2f, 0.2f))
      .Append(Tween::Scale(finishRewardContent, 0, 0.5f))
      .OnComplete({this, [this] { finishRewardPopup->SetActive(false); }});
}

void WinChallengeModePopup::NextButtonClick() {
  // The callback ignores the ad's result, so the popup closes whichever value it is given. Leave
  // then follows from the end of the closing animation.
  API::Instance()->ShowFull({this, [this](bool) { animatorController->CloseAnimator(); }},
                            LocationTracking::next_mode_victory_challenge);
}

void WinChallengeModePopup::HomeButtonClick() {
  // The button is there before the gift box has opened.
  GrantGift();
  PayCurrency();
  API::Instance()->ShowFull({this, [this](bool) { animatorController->CloseAnimator(); }},
                            LocationTracking::back_home_victory_challenge);
}

// Set in OnStart as the closing animation's end event, so the popup is popped before the challenge
// moves on.
void WinChallengeModePopup::Leave() {
  Pop();
  AdvanceChallengeOrHome();
}
