/*
 * Works out the prize and records the win on opening, then leads through the skin bar and a
 * possible pet offer to the claim buttons. The steps are chained by callbacks and routines: the
 * opening animation's end starts the bar, a bar that is not yet full goes on to CheckShowPopup,
 * and that leads to ActiveButton. Meanwhile an arrow sweeps over the multipliers, and
 * indexSlotSlider_ holds the slot that a video claim is paid by. Both ways of claiming meet in
 * Pay, which closes the popup after a short delay. The first win's layout skips the bar and the
 * offers, and its button claims the plain prize.
 */
#include "game/results/win_popup_controller.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"
#include "game/core/helpers/saturating.h"
#include "game/core/helpers/text.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/night/game_controller.h"
#include "game/results/live_level.h"
#include "game/results/mode_launch.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/remote/firebase_remote.h"

namespace {

using AbbrevationUtility::AbbreviateNumber;

constexpr float kArrowSpeed = 500;
constexpr Color kChosenSlot{0, 1, 0};
constexpr int kGamesForDiamondOffer = 3;
constexpr int kWinsForSkin = GameData::MaxCountSkinProgressVictory;

constexpr float kSecondsBeforeProgress = 2;
constexpr float kSecondsBeforeSkinOffer = 1.5f;
constexpr float kSecondsBeforeButtons = 1;
constexpr float kSecondsBeforeNoThanks = 3;
constexpr float kSecondsBeforeClosing = 0.5f;

const GameRemote& Remote() { return FirebaseRemote::Instance()->GetGameRemote(); }
std::string Percent(int value) { return std::to_string(value) + "%"; }

void Pulse(Object& object, float scale, float seconds) {
  // An interrupted pulse would leave the object at some size in between, so the old tween is
  // dropped and the scale reset. The two yoyo loops then go out to `scale` and back to 1.
  Tween::Kill(object);
  object.SetLocalScale(1);
  Tween::Scale(object, scale, seconds).Ease(Ease::InOutQuad).Loops(2, Loop::Yoyo);
}

bool IsCoveredByShop() {
  using enum eUIName;
  return std::ranges::any_of(std::array{SkinPopup, PetPopup, NewSkinPopup, NewPetPopup},
                             [](eUIName name) { return CanvasManager::Instance()->IsShowing(name); });
}

// Clamped below the goal, so the saved count stands for the wins before this one and one more win
// at most fills the bar.
int WinsTowardSkin() { return Clamp(GameData::Instance()->ProgressSkinVictoryCurrentCount(), 0, kWinsForSkin - 1); }

}  // namespace

void WinNewPopup::OnInit(Callback<> actionContinue) {
  // OnInit runs each time the popup opens in this layout. Without the clearing, handlers would
  // pile up and one click would pay several times.
  btnContinue->onClick.Clear();
  btnContinue->onClick.Connect(std::move(actionContinue));
}

void WinPopupController::OnEnable() {
  GameFlowTracking::TrackingFlow(FlowStep::lv_com_f);
  API::Instance()->ShowBanner();
  skinCompleteProgress->SetActive(false);
  // The claim buttons stay hidden until ActiveButton brings one in, and the no-thanks button
  // follows it after a delay.
  for (const auto& button : {rewardCoinButton, rewardCoinButtonWithDiamond, noThanksButton}) button->SetActive(false);
  LiveLevel::CountCompletedGame();
  API::Instance()->RequestReview();
  for (const auto& particles : particleSystems) particles->Stop();
  particleSystems[0]->Play();
  particleSystems[1]->Play();
  // Comes before the arrow starts, as each change of slot shows a product of the coins worked out
  // here.
  WorkOutPrize();
  MoveArrowSliderVFX();
  RecordVictory();
  LiveLevel::ShowInnerWalls(false);
  AudioManager::Instance()->Shot(eSoundName::Victory);
  if (IsFirstWinLayout()) {
    objMainContent->SetActive(false);
    winNewPopup->SetActive(true);
    winNewPopup->OnInit({this, &WinPopupController::NoThanksButtonClick});
  }
  popupAnimatorController->OpenAnimator();
}

void WinPopupController::OnStart() {
  titleText->text = LiveLevel::Role() == TypeCharacter::Pimbolo ? winCharacter : winBoss;
  noThanksButton->onClick.Connect(this, &WinPopupController::NoThanksButtonClick);
  rewardCoinButton->onClick.Connect(this, &WinPopupController::RewardCoinButtonClick);
  rewardCoinButtonWithDiamond->onClick.Connect(this, &WinPopupController::RewardCoinButtonWithDiamonClick);
  const auto opened = [this] {
    // Without the bar's routine, a win in the first layout does not count towards the skin either.
    if (!IsFirstWinLayout()) StartRoutine(ShowSkinProgress());
  };
  const auto closed = [this] {
    Pop();
    AdvanceChallengeOrHome();
  };
  popupAnimatorController->SetEventEndAnimOpenPopup({this, opened});
  popupAnimatorController->SetEventEndAnimClosePopup({this, closed});
  playerNameText->text = GameData::Instance()->PlayerName();
  AudioManager::Instance()->Fade(0);
  LiveLevel::EarnRescueNode();
}

void WinPopupController::WorkOutPrize() {
  const FirebaseRemote& remote = *FirebaseRemote::Instance();
  // The current mode's configured coins plus those collected in the level, which the multiplier
  // therefore raises too.
  valueCoin_ = SaturatingSum(remote.Entry(&GameRemote::CoinWinMode, GameData::Instance()->CurrentNight()),
                             LiveLevel::CollectedCoins());
  if (valueDiamond_ <= 0 && !remote.GetSelectModeConfig().UseDiamondPlayMode) valueDiamond_ = Remote().DiamondWinMode;
  valueDiamond_ = SaturatingSum(valueDiamond_, LiveLevel::CollectedDiamonds());

  valueDiamondBonusText->text = "+" + std::to_string(Remote().DiamondGetInReward);
  valueCoinCollectedValueText->text = AbbreviateNumber(valueCoin_);
  valueDiamondCollectedValueText->text = AbbreviateNumber(valueDiamond_);
  ShowMultipliedCoins();
}

void WinPopupController::RecordVictory() {
  GameData& data = *GameData::Instance();
  // Counts this win before ActiveButton reads the number, so the win that reaches the limit gets
  // the diamond offer itself.
  data.SetCountWinShowMoreDiamond(SaturatingSum(data.CountWinShowMoreDiamond(), 1));
  LiveLevel::CountVictory();
  // Both levels are read before they are moved on below, so that the level just played is the one
  // tracked.
  const int run = data.CurrentLevelRunMode();
  const int redLight = data.CurrentLevelRLGL();
  int level = data.CurrentNight();
  if (LiveLevel::IsRedLight()) level = redLight;
  // The saved run level counts from 0 and is reported from 1: a saved 4 is tracked as 5.
  if (LiveLevel::IsRun()) level = SaturatingSum(run, 1);
  LiveLevel::TrackEnd(level, AnalyticID::GamePlayState::win);

  // A win in a challenge is tracked but leaves the saved run and red light levels as they were.
  if (LiveLevel::IsChallenge()) return;
  if (LiveLevel::IsRun() && run < GameData::TotalLevelRunMode) data.SetCurrentLevelRunMode(run + 1);
  if (LiveLevel::IsRedLight() && redLight < GameData::TotalLevelRLGL - 1) data.SetCurrentLevelRLGL(redLight + 1);
}

bool WinPopupController::IsFirstWinLayout() const {
  GameData& data = *GameData::Instance();
  return FirebaseRemote::Instance()->GetWinPopup().IsNewWinPopup && data.CurrentNight() == 0 &&
         data.GetLevelPlayInfoDataWithOrder(0).playCount <= 1;
}

int WinPopupController::MultipliedCoins() const {
  // The slot is looked up at the moment of the call: 100 coins give 500 in slot 2 and 200 in slot
  // 0 or 4.
  return SaturatingProduct(valueCoin_, kMultipliers[indexSlotSlider_]);
}

void WinPopupController::ShowMultipliedCoins() {
  valueRewardCoinText->text = valueRewardCoinText2->text = AbbreviateNumber(MultipliedCoins());
}

// Ends the arrow's movement but not WatchSlot. With the arrow at rest, the slot it reads stays the
// same.
void WinPopupController::StopSlider() { Tween::Kill(arrowRect); }

// Sends the arrow to one end, where turnRound flips the direction and calls this again, so the
// sweep goes on until StopSlider. Both the tween and the watching routine are replaced on each
// call, which keeps a single one of each running.
void WinPopupController::MoveArrowSliderVFX() {
  const auto turnRound = [this] {
    arrowMoveLeft_ = !arrowMoveLeft_;
    MoveArrowSliderVFX();
  };
  StopSlider();
  const float end = arrowMoveLeft_ ? listLimitPosXSlotSlider.front() : listLimitPosXSlotSlider.back();
  // Being speed based, a sweep that resumes midway takes less time than one across the whole bar.
  Tween::LocalMoveX(arrowRect, end, kArrowSpeed).SpeedBased().Ease(Ease::InOutQuad).OnComplete({this, turnRound});
  RestartRoutine("WatchSlot", WatchSlot());
}

Routine WinPopupController::WatchSlot() {
  while (true) {
    const auto& edges = listLimitPosXSlotSlider;
    // Finds the first edge beyond the arrow and steps back one. With edges 0, 10, 20, 30, 40 and
    // 50, an x of 25 has edge 30 at index 3 as the next, so it lies in slot 2. The edges must
    // ascend for this search.
    const int slot = std::ranges::upper_bound(edges, arrowRect->LocalPosition().x) - edges.begin() - 1;
    // Left of the first edge the result is -1, and on or past the last it is 5. Both are passed
    // over, so the previous slot stays chosen at the ends.
    if (slot >= 0 && slot < std::ssize(kMultipliers) && slot != indexSlotSlider_) {
      // The new slot is stored before the call, as HighlightSlot reads it from the member and gets
      // the old one as its argument.
      HighlightSlot(std::exchange(indexSlotSlider_, slot));
    }
    co_await NextFrame();
  }
}

void WinPopupController::HighlightSlot(int oldSlot) {
  listTextSlotSlider[oldSlot]->color = {};
  listTextSlotSlider[indexSlotSlider_]->color = kChosenSlot;
  Pulse(listTextSlotSlider[indexSlotSlider_]->GetObject(), 1.5f, 0.2f);
  ShowMultipliedCoins();
  // The arrow keeps sweeping beneath an open skin or pet popup, where its vibration would be out
  // of place.
  if (!IsCoveredByShop()) VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
}

Routine WinPopupController::ShowSkinProgress() {
  constexpr float kGrowSeconds = 0.2f;
  co_await Seconds(kSecondsBeforeProgress);
  skinCompleteProgress->SetLocalScale(2);
  skinCompleteProgress->SetActive(true);
  Tween::Scale(skinCompleteProgress, 1, kGrowSeconds).Ease(Ease::Linear);
  co_await Seconds(kGrowSeconds);
  AudioManager::Instance()->Shot(eSoundName::ProgressShow);
  // Holds back clicks while the bar fills, as a claim in that time would run alongside the offers
  // that follow.
  blockClickObj->SetActive(true);
  co_await FillSkinProgress();
  blockClickObj->SetActive(false);
}

// The first win's own layout shows no bar, but it is left out of this: a screen made ready and not shown costs less
// than one drawn in play.
bool WinPopupController::WinFillsSkinBar() { return WinsTowardSkin() + 1 == kWinsForSkin; }

Routine WinPopupController::FillSkinProgress() {
  const int wins = WinsTowardSkin();
  // Saved before the animation, so the win counts even if the popup goes away midway. The
  // remainder starts a new bar: with a goal of 3, wins of 2 are saved as 0.
  GameData::Instance()->SetProgressSkinVictoryCurrentCount((wins + 1) % kWinsForSkin);
  skinCompleteFillProgress->fillAmount = float(wins) / kWinsForSkin;
  AudioManager::Instance()->Shot(eSoundName::ProgressRun);
  Tween::Fill(skinCompleteFillProgress, float(wins + 1) / kWinsForSkin, 1)
      .Ease(Ease::Linear)
      .OnComplete({this, [this] { particleSystems[2]->Play(); }});
  // Climbs by one percent a frame, so its pace follows the frame rate and not the bar's tween.
  // With a goal of 3 and one earlier win it runs from 33 to 66.
  for (int percent = 100 * wins / kWinsForSkin; percent <= 100 * (wins + 1) / kWinsForSkin; ++percent) {
    progressValueText->text = Percent(percent);
    co_await NextFrame();
  }

  // An unfilled bar goes straight on. A full one leads to the skin offer instead, and the claim
  // buttons wait until CheckShowPopup is called after it.
  if (wins + 1 < kWinsForSkin) {
    co_await Seconds(kSecondsBeforeButtons);
    co_return CheckShowPopup();
  }
  Pulse(*skinCompleteProgress, 1.2f, 0.25f);
  co_await Seconds(kSecondsBeforeSkinOffer);
  CanvasManager::Instance()->Push(eUIName::NewSkinPopup);
  // Emptied once the offer has been pushed, to match the count saved above.
  skinCompleteFillProgress->fillAmount = 0;
  progressValueText->text = Percent(0);
}

void WinPopupController::CheckShowPopup() {
  constexpr int kNoPet = PetResourceData::kNoPet;
  // The found pet is looked up on the game controller for a night level alone; the other modes go
  // on as if none was found.
  const int pet = LiveLevel::IsNight() ? GameController::Instance()->idPetCollectIngame : kNoPet;
  if (pet == kNoPet || GameData::Instance()->CheckPetUnlock(pet)) return ActiveButton();
  // Forgotten before the offer opens. CheckShowPopup is called again when the offer ends, and it
  // must then reach the claim buttons instead of offering the same pet once more.
  GameController::Instance()->idPetCollectIngame = kNoPet;
  CanvasManager::Instance()->Push(eUIName::NewPetPopup, {pet});
}

void WinPopupController::ActiveButton() {
  // With a limit of 3, counts of 1 and 2 bring the plain button. The third win brings the one with
  // diamonds and starts the count again.
  if (GameData::Instance()->CountWinShowMoreDiamond() < kGamesForDiamondOffer) {
    rewardCoinButtonWithDiamond->SetActive(false);
    return GrowIn(*rewardCoinButton, {this, &WinPopupController::DelayNoThanks});
  }
  GameData::Instance()->SetCountWinShowMoreDiamond(0);
  rewardCoinButton->SetActive(false);
  // Hidden until the button has finished growing in, when showDiamonds reveals it and sets it
  // shaking without end.
  diamondGroup->SetActive(false);
  const auto showDiamonds = [this] {
    DelayNoThanks();
    diamondGroup->SetActive(true);
    Tween::Scale(diamondGroup, 1, 0.3f).Ease(Ease::Linear);
    Tween::ShakeRotation(diamondGroup, 20, 1, {.vibrato = 5, .randomness = 30})
        .Ease(Ease::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
  };
  GrowIn(*rewardCoinButtonWithDiamond, {this, showDiamonds});
}

// Shows the button at double size and shrinks it to normal, and calls `then` when that is done.
void WinPopupController::GrowIn(Button& button, Callback<> then) {
  button.GetObject().SetLocalScale(2);
  button.SetActive(true);
  particleSystems[2]->Play();
  Tween::Scale(button.GetObject(), 1, 1).Ease(Ease::Linear).OnComplete(then);
}

void WinPopupController::DelayNoThanks() {
  // The button can be clicked while it is still growing in. If a video has been earned by then, a
  // no-thanks button must not come up after the claim.
  if (!isReward_) RestartRoutine("NoThanks", ShowAfter(noThanksButton->GetObject(), kSecondsBeforeNoThanks));
}

void WinPopupController::RewardCoinButtonClick() { ClaimByVideo(rewardCoinButton, Remote().BonusDiamondRewardAds); }

void WinPopupController::RewardCoinButtonWithDiamonClick() {
  ClaimByVideo(rewardCoinButtonWithDiamond, Remote().DiamondGetInReward);
}

void WinPopupController::ClaimByVideo(Ref<Button> pressed, int bonusDiamonds) {
  // Copies its arguments, because the answer comes when the video ends and may find this method
  // long finished.
  const auto answered = [this, pressed, bonusDiamonds](bool earned) {
    if (!earned) {
      blockClickObj->SetActive(false);
      // Nothing is paid without the reward: the arrow moves on in the direction it had, and the
      // player can try again.
      return MoveArrowSliderVFX();
    }
    if (bonusDiamonds > 0) {
      // Given apart from the prize and without a callback, so the closing is left to Pay.
      LiveLevel::GrantReward(ItemResourceType::Diamond, bonusDiamonds, LocationTracking::bonus_x2_reward_victory);
    }
    // Spares the player the closing ad and keeps DelayNoThanks from bringing the other button
    // back.
    isReward_ = true;
    StopRoutine("NoThanks");
    noThanksButton->SetActive(false);
    pressed->SetActive(false);
    Pay(MultipliedCoins(), LocationTracking::x2_reward_victory);
  };
  blockClickObj->SetActive(true);
  // Stopped before the video starts, so the coins paid afterwards follow the slot the arrow was in
  // at the click.
  StopSlider();
  API::Instance()->ShowReward({this, answered}, LocationTracking::x2_reward_victory);
}

void WinPopupController::NoThanksButtonClick() {
  blockClickObj->SetActive(true);
  // The plain coins, without a multiplier. The level's diamonds are the same on both ways, as Pay
  // adds them itself.
  Pay(valueCoin_, LocationTracking::victory_popup);
}

// This popup reports only what it pays, and closes soon, with or without coins to fly.
void WinPopupController::Pay(int coins, LocationTracking location) {
  const Callback<> closeSoon{this, [this] { Delay(kSecondsBeforeClosing, [this] { CloseButtonClick(); }); }};
  // The coins' grant carries the closing callback, and with no coins it is called directly. The
  // diamonds below get none, so the popup is closed once.
  coins > 0 ? LiveLevel::GrantReward(ItemResourceType::Coin, coins, location, closeSoon) : closeSoon();
  if (valueDiamond_ > 0) LiveLevel::GrantReward(ItemResourceType::Diamond, valueDiamond_, location);
}

void WinPopupController::CloseButtonClick() {
  const Callback<bool> close{this, [this](bool) { popupAnimatorController->CloseAnimator(); }};
  // After an earned video the popup closes at once. Otherwise a full-screen ad comes first, and
  // its result is ignored.
  isReward_ ? close(true) : API::Instance()->ShowFull(close, LocationTracking::close_victory_popup);
  // Undoes the hiding done in OnEnable, without waiting for the ad or the closing animation to
  // finish.
  LiveLevel::ShowInnerWalls(true);
}
