/*
 * Shows the loss, books it, and leads the player out of the level. OnEnable picks the view by
 * role: a hider caught by a monster first sees its fright and then the popup through Reveal, while
 * a monster player gets the popup at once. The buttons do not change scene on closing by
 * themselves; they close the animator, whose end event runs OnClosed, and that reads isRetry_ to
 * choose between another challenge step and home. Replay is the exception and reloads the scene
 * directly.
 */
#include "game/results/lose_popup.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/animation/spine_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/results/live_level.h"
#include "game/results/mode_launch.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/analytics/tracking_manager.h"

namespace {

constexpr float kSecondsBeforeFright = 0.3f;
constexpr float kSecondsBeforeNoThanks = 5;
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBackdrop{0, 0, 0, 200 / 255.f};

// The table must hold an entry for the monster, since the result is dereferenced at once.
// ShowHider turns None away before it asks.
const BossResourceInfo& RigsOf(BossType monster) {
  return *ContentTables::Get().bossResourceData.GetBossResourceInfo(monster);
}

// The two lists run side by side as far as the doll.
BossType MonsterOf(TypeCharacter role) {
  // A role's number is one above that of its monster, which holds only inside this range; roles
  // outside it get Grobbel's rig.
  const bool listed = role >= TypeCharacter::PlushkoMonster && role <= TypeCharacter::SlowMerla;
  return listed ? static_cast<BossType>(static_cast<int>(role) - 1) : BossType::Grobbel;
}

}  // namespace

void LosePopup::OnEnable() {
  GameData& data = *GameData::Instance();
  TrackingManager::Instance()->TrackEvent(data.CurrentModeText() + "_losed");
  GameFlowTracking::TrackingFlow(FlowStep::lose_show_f);
  // Cleared on each showing, so that a retry earned earlier cannot steer the next close.
  isRetry_ = false;
  data.SetCountWinShowMoreDiamond(SaturatingSum(data.CountWinShowMoreDiamond(), 1));
  const bool isHider = LiveLevel::Role() == TypeCharacter::Pimbolo;
  characterSkeleton->SetActive(isHider);
  bossSkeleton->SetActive(!isHider);
  isHider ? ShowHider() : ShowMonster(LiveLevel::Role());
  RecordLoss();
  API::Instance()->ShowBanner();
}

void LosePopup::OnStart() {
  popupAnimatorController->SetEventEndAnimClosePopup({this, &LosePopup::OnClosed});
  continueButton->onClick.Connect(this, &LosePopup::CloseButtonClick);
  replayBtn->onClick.Connect(this, &LosePopup::ReplayButtonClick);
  noThanksButton->onClick.Connect(this, &LosePopup::NoThanksButtonClick);
  retryButton->onClick.Connect(this, &LosePopup::RetryButtonClick);
  SetupButtons();
  // Only an ordinary night pays its diamonds here; challenges and the other modes are passed over.
  if (!LiveLevel::IsChallenge() && LiveLevel::IsNight()) CreditFoundDiamonds();
}

void LosePopup::ShowHider() {
  SpineController::MixSkin(*characterSkeleton,
                           {SkinName(CharacterSkinPath::SkinCharacterPath, GameData::Instance()->SkinSelectedID())});
  const BossType catcher = LiveLevel::Catcher();
  // No monster caught the hider, so there is no fright to play and the popup opens straight away.
  if (catcher == BossType::None) return Reveal();
  // Backdrop, content and currency stay out of sight during the fright; Reveal brings all three
  // back.
  bgImage->color = kClear;
  contentObj->SetActive(false);
  currencyObj->SetActive(false);
  SpineController::SetSkeletonDataAsset(*fearBossSkeleton, RigsOf(catcher).fearSkeletonDataAsset, "default");
  RestartRoutine("Fear", Frighten());
}

void LosePopup::ShowMonster(TypeCharacter role) {
  SpineController::SetSkeletonDataAsset(*bossSkeleton, RigsOf(MonsterOf(role)).mainSkeletonDataAsset, "default");
  // This path never hides the content, so it opens the popup itself and does not go through
  // Reveal.
  SpineController::PlayAnim(*bossSkeleton, 0, "lose", false);
  AudioManager::Instance()->Shot(eSoundName::Lose);
  popupAnimatorController->OpenAnimator();
}

Routine LosePopup::Frighten() {
  co_await Seconds(kSecondsBeforeFright);
  fearBossSkeleton->SetActive(true);
  // Reveal hangs on the end of this animation, which is played once and not looped; a looping one
  // could hold the popup back.
  SpineController::PlayAnim(*fearBossSkeleton, 0, "fear", false, 1, {this, &LosePopup::Reveal});
  AudioManager::Instance()->Shot(eSoundName::FearBoss);
}

void LosePopup::Reveal() {
  bgImage->color = kBackdrop;
  contentObj->SetActive(true);
  currencyObj->SetActive(true);
  fearBossSkeleton->SetActive(false);
  AudioManager::Instance()->Shot(eSoundName::Lose);
  setAudioEnable->SetEnabled(true);
  popupAnimatorController->OpenAnimator();
}

void LosePopup::RecordLoss() {
  const GameData& data = *GameData::Instance();
  // Run levels are reported one above their stored number, as in LiveLevel::Revive: a stored 4 is
  // sent as 5.
  const int level = LiveLevel::IsRun() ? SaturatingSum(data.CurrentLevelRunMode(), 1) : data.CurrentNight();
  LiveLevel::TrackEnd(level, AnalyticID::GamePlayState::lose);
  TrackingManager::Instance()->TrackGamePlayDefault(data.CurrentModeText(), AnalyticID::GamePlayState::lose);
  LiveLevel::CountLoss();
}

void LosePopup::SetupButtons() {
  const bool isChallenge = LiveLevel::IsChallenge();
  continueButton->SetActive(!isChallenge);
  replayBtn->SetActive(!isChallenge);
  retryButton->SetActive(isChallenge);
  // Hidden in both cases; in a challenge the routine below shows it after five seconds, next to
  // the retry button that is there from the start.
  noThanksButton->SetActive(false);
  if (isChallenge) {
    loseTitle->text = failedChallenge;
    RestartRoutine("NoThanks", ShowAfter(noThanksButton->GetObject(), kSecondsBeforeNoThanks));
  } else {
    loseTitle->text = LiveLevel::Role() == TypeCharacter::Pimbolo ? losePimbo : loseBoss;
  }
}

void LosePopup::CreditFoundDiamonds() {
  const int found = LiveLevel::CollectedDiamonds();
  // With nothing found, neither the balance nor the report is touched.
  if (found <= 0) return;
  GameData::Instance()->AddCurrency(ItemResourceType::Diamond, found);
  TrackingManager::Instance()->TrackEarned(ItemResourceType::Diamond, found, LocationTracking::lose_popup,
                                           TrackingManager::ModeParameter());
}

void LosePopup::CloseButtonClick() {
  // The result of the ad is ignored: the popup closes whether or not one was shown.
  API::Instance()->ShowFull({this, [this](bool) { popupAnimatorController->CloseAnimator(); }},
                            LocationTracking::lose_popup);
}

void LosePopup::ReplayButtonClick() {
  const auto replay = [](bool) {
    SceneLoadManager::Instance()->LoadCurrentScene();
    // A replay is a new play and is counted as one, though Count skips it in a challenge.
    LiveLevel::CountPlay();
  };
  GameFlowTracking::TrackingFlow(FlowStep::replay_lose_f);
  API::Instance()->ShowFull({this, replay}, LocationTracking::replay_gane);
}

void LosePopup::RetryButtonClick() {
  const auto retryIfEarned = [this](bool earned) {
    // Without the reward the popup stays as it is, and the routine goes on to offer the way out.
    if (!earned) return;
    // Stopped before the button is hidden, or the routine could show it again while the popup
    // closes.
    StopRoutine("NoThanks");
    noThanksButton->SetActive(false);
    // Must be set before the animator closes, because OnClosed reads it to tell a retry from
    // giving up.
    isRetry_ = true;
    popupAnimatorController->CloseAnimator();
  };
  API::Instance()->ShowRewardWithBonus({this, retryIfEarned}, LocationTracking::retry_challenge_lose,
                                       LocationTracking::bonus_retry_lose_challenge);
}

void LosePopup::OnClosed() {
  Pop();
  // A retry returns here, so the home scene is not loaded on top of the challenge step.
  if (LiveLevel::IsChallenge() && isRetry_) return LaunchChallengeStep();
  SceneLoadManager::Instance()->LoadSceneHome();
  if (!LiveLevel::IsChallenge()) GameFlowTracking::TrackingFlow(FlowStep::home_lose_f);
}
