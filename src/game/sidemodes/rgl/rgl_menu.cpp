/*
 * Drives the HUD of the race: it hands its joystick to the level controller, slides the clock and
 * the count of the living into view, moves the danger bar, and on a first play runs the
 * caretaker's talk. The talk is a routine that keeps dimTutorial active from start to end, and
 * IsCovered reports that as well as open popups.
 */
#include "game/sidemodes/rgl/rgl_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/sidemodes/game_manager.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kBubbleSeconds = 5;

}  // namespace

void RglMenu::OnCreate() {
  SingletonComponent::OnCreate();
  TimedLevelMenu::OnCreate();
  holdToMoveEventTrigger->onRelease.Connect(this, &RglMenu::HoldToMoveEventTriggerUp);
}

void RglMenu::OnStart() {
  RglLevelController::Instance()->joystick = joystick;
  CheckTutorial();
}

bool RglMenu::IsCovered() const { return dimTutorial->IsActive() || CanvasManager::Instance()->IsHavePopupShowing(); }

void RglMenu::CheckTutorial() {
  if (GameManager::Instance()->IsFirstPlay()) StartRoutine(Tutorial());
}

Routine RglMenu::Tutorial() {
  TrackingManager::Instance()->TrackButtonGameScreen("Tut " + GameData::Instance()->CurrentModeText(), "open");
  dimTutorial->SetActive(true);
  holdToMoveObject->SetActive(false);
  co_await GameData::WaitFor1s();

  SetActiveGrobbel(true);
  // Each bubble stays for 5 seconds, so three of them take 15.
  for (int bubble = 0; bubble < std::ssize(talkBabyObjs); ++bubble) {
    ShowTalkBabyBird(bubble);
    GrobbelTalk();
    co_await Seconds(kBubbleSeconds);
  }

  ShowTalkBabyBird(kNoBubble);
  SetActiveGrobbel(false);
  TrackingManager::Instance()->TrackButtonGameScreen(AnalyticID::ScreenID::gameplayRglMode, "open");
  holdToMoveObject->SetActive(true);
  // Switched off last, so IsCovered stays true until the move button is back.
  dimTutorial->SetActive(false);
}

void RglMenu::HoldToMoveEventTriggerUp() { RglLevelController::Instance()->StopPlayer(); }

void RglMenu::SetCharacterAliveText(std::string text) { characterAliveText->text = std::move(text); }

void RglMenu::EffectShowTimeCountdown() {
  Tween::LocalMoveY(timeCountdownRect, -80, kSlideSeconds).Ease(Ease::InOutBack);
}

void RglMenu::EffectShowCharacterAlive() {
  Tween::LocalMoveX(characterAliveRect, -180, kSlideSeconds).Ease(Ease::InOutBack);
}

void RglMenu::DoFillDangerous(float value, float seconds) {
  Tween::Fill(dangerousFillImage, value, seconds).Ease(Ease::Linear);
}

void RglMenu::SetFillDangerous(float value) {
  // A fill still running from DoFillDangerous would overwrite the new amount on its next step.
  Tween::Kill(dangerousFillImage);
  dangerousFillImage->fillAmount = value;
}
