/*
 * Connects the run HUD's buttons to the game and shows what other code reports to it: progress,
 * countdown and warning. OnStart wires the buttons and hides the controls, then either plays the
 * tutorial or goes straight to the banner. A press on tap to play swaps the start buttons for the
 * controls and starts the game through RunModeGameManager. Jump and slide go through
 * RunModeGameControlCharacter, so this class never holds the runner itself.
 */
#include "game/sidemodes/run/run_mode_menu.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/night/hud/hud_habits.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "game/sidemodes/run/run_mode_level.h"

namespace {

constexpr int kSpeeches = 2;
constexpr float kSpeechSeconds = 5;
constexpr float kCountdownFadeSeconds = 0.5f;

}  // namespace

void RunModeMenu::OnStart() {
  TrackingManager::Instance()->TrackButtonGameScreen(GameData::Instance()->CurrentModeText(), "open");
  settingButton->onClick.Connect(this, &RunModeMenu::SettingButtonClick);
  jumpButton->onPress.Connect(this, &RunModeMenu::JumpButtonClick);
  slideButton->onPress.Connect(this, &RunModeMenu::SlideButtonClick);
  tapToPlayButton->onPress.Connect(this, &RunModeMenu::PlayButtonClick);
  openSkillShopButton->onClick.Connect(this, [] { CanvasManager::Instance()->Push(eUIName::ShopBoosterRunModePopup); });
  SetActiveControl(false);
  CheckTutorial();
}

void RunModeMenu::PlayButtonClick() {
  // A press that arrives once play is live must not start the game a second time.
  if (RunModeGameManager::Instance()->IsPlaying()) return;
  openSkillShopButton->SetActive(false);
  tapToPlayButton->SetActive(false);
  SetActiveControl(true);
  RunModeGameManager::Instance()->PlayGame();
}

void RunModeMenu::JumpButtonClick() { RunModeGameControlCharacter::Instance()->Jump(); }

void RunModeMenu::SlideButtonClick() { RunModeGameControlCharacter::Instance()->Slide(); }

void RunModeMenu::SettingButtonClick() { CanvasManager::Instance()->Push(eUIName::SettingPopup, {false}); }

// The value is a share of the way, and the clamp keeps the bar inside its frame: 0.25 gives a
// width of 210 out of 840, and 1.2 still gives 840.
void RunModeMenu::FillAmountDestinationProgress(float value) {
  destinationProgressFillRect->sizeDelta = {Clamp01(value) * sizeFillDestinationRect, kFillHeight};
}

void RunModeMenu::SetCountdownText(std::string text) { countdownText->text = std::move(text); }

void RunModeMenu::ShowCountdownTextEffect() { countdownTextEffectTween->Restart(); }

void RunModeMenu::EffectCountdownTextEnd() {
  // Runs after the fade, so the last text stays readable while it disappears. The colour is reset
  // too, because the fade has changed it.
  const auto clear = [this] {
    SetCountdownText({});
    countdownText->color = {};
  };
  Tween::Fade(countdownText, 0, kCountdownFadeSeconds).Ease(Ease::Linear).OnComplete({this, clear});
}

void RunModeMenu::ShowWarningDoAnim() { warningDoAnim->Restart(); }

void RunModeMenu::CheckTutorial() {
  const Ref<GameData> data = GameData::Instance();
  // A play count of 0 or 1 gets the tutorial; from 2 on the level can be started at once.
  if (data->GetLevelPlayInfoDataWithOrder(data->CurrentNight()).playCount <= 1) {
    StartRoutine(DelayShowTutorial());
  } else {
    ShowBannerIfWantedInLevels();
  }
}

// Takes 11 seconds in all: 1 of waiting, then two speeches of 5. The banner is asked for only at
// the end, so it does not appear during the speeches.
Routine RunModeMenu::DelayShowTutorial() {
  TrackingManager::Instance()->TrackButtonGameScreen("Tut " + GameData::Instance()->CurrentModeText(), "open");
  SetInTutorial(true);
  co_await Seconds(1);
  SetActiveGrobbel(true);
  for (int speech = 0; speech < kSpeeches; ++speech) {
    ShowTalkBabyBird(speech);
    GrobbelTalk();
    co_await Seconds(kSpeechSeconds);
  }
  ShowTalkBabyBird(-1);
  SetActiveGrobbel(false);
  SetInTutorial(false);
  TrackingManager::Instance()->TrackButtonGameScreen(AnalyticID::ScreenID::gameplayRunMode, "open");
  ShowBannerIfWantedInLevels();
}

void RunModeMenu::SetInTutorial(bool inTutorial) {
  dimTutorial->SetActive(inTutorial);
  // Jump and slide also sit under gameplayContent, which stays hidden until play starts. They show
  // only when both they and that parent are active.
  for (const Ref<Button>& control : {tapToPlayButton, jumpButton, slideButton}) control->SetActive(!inTutorial);
}

void RunModeMenu::SetActiveGrobbel(bool active) { grobbelSkeleton->SetActive(active); }

void RunModeMenu::GrobbelTalk() { PlayGrobbelTalk(*grobbelSkeleton); }

void RunModeMenu::ShowTalkBabyBird(int id) {
  talkBaby1Obj->SetActive(id == 0);
  talkBaby2Obj->SetActive(id == 1);
}
