/*
 * Holds the player back until a tap starts the level, keeps the row of runners' faces, and runs
 * the first play's look at the exit. The tap shows the input object and hands over to the level
 * controller. The tour hides the tap target for its whole length, so no tap can start the level
 * under it, and it uses CutTo for both camera jumps.
 */
#include "game/sidemodes/maze/maze_escape_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/data/game_data.h"
#include "game/night/hud/hud_habits.h"
#include "game/night/hud/hud_slots.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kTalkSeconds = 4.5f;

}  // namespace

void MazeEscapeMenu::OnCreate() {
  SingletonComponent::OnCreate();
  TimedLevelMenu::OnCreate();
  tapToPlayEventTrigger->onPress.Connect(this, &MazeEscapeMenu::TapToPlayDownEventTriggerDown);
  inputControl->SetActive(false);
}

void MazeEscapeMenu::OnStart() {
  TrackingManager::Instance()->TrackButtonGameScreen(GameData::Instance()->CurrentModeText(), "open");
}

void MazeEscapeMenu::TapToPlayDownEventTriggerDown() {
  inputControl->SetActive(true);
  tapToPlayEventTrigger->SetActive(false);
  MazeEscapeLevelController::Instance()->PlayGame();
}

void MazeEscapeMenu::LoadAlivePanel(int idChar, int idSkin, bool botHasSkin) {
  alivePanel->SetActive(true);
  listAvatarSlot.push_back(Instantiate("avatarSlot", avatarSlot_prefab, alivePanel).Get<AvatarSlotController>());
  listAvatarSlot.back()->InitData(idChar, idSkin, botHasSkin);
}

// Matches by id, not by place in the row. An id without a slot changes nothing.
void MazeEscapeMenu::CheckStateAlive(bool isOut, int idChar, int idValue) {
  for (const Ref<AvatarSlotController>& slot : listAvatarSlot) {
    if (slot->idChar == idChar) slot->UpdateState(isOut, idValue);
  }
}

Routine MazeEscapeMenu::Tutorial() {
  TrackingManager::Instance()->TrackButtonGameScreen("Tut_" + GameData::Instance()->CurrentModeText(), "open");
  tapToPlayEventTrigger->SetActive(false);
  // SetUpStart begins this tour before it loads the level. CutTo needs the level's instance and is
  // reached only after this wait.
  co_await Seconds(2);

  // Made transparent before it is shown, or an alpha left from earlier would flash up.
  fadeImage->color = {0, 0, 0, 0};
  fadeImage->SetActive(true);
  co_await CutTo(true);
  ShowTalkBabyBird(0);
  SetActiveGrobbel(true);
  GrobbelTalk();
  co_await Seconds(kTalkSeconds);
  co_await CutTo(false);

  fadeImage->SetActive(false);
  ShowTalkBabyBird(kNoBubble);
  SetActiveGrobbel(false);
  tapToPlayEventTrigger->SetActive(true);
  SetActiveShopBoosterButton(false);
  TrackingManager::Instance()->TrackButtonGameScreen(AnalyticID::ScreenID::gameplayMazeEscape, "open");
  ShowBannerIfWantedInLevels();
}

// Fades out, moves the camera to the exit or back to the player, and fades in.
Routine MazeEscapeMenu::CutTo(bool exit) {
  Tween::Fade(fadeImage, 1, kFadeSeconds).Ease(Ease::Linear);
  // The tween only starts the fade. Without this wait the camera would be seen to jump. A cut has
  // three such waits of 0.5, so it lasts 1.5 seconds.
  co_await Seconds(kFadeSeconds);
  MazeEscapeLevelController& level = *MazeEscapeLevelController::Instance();
  exit ? level.SetCameraFollowToVictoryPos() : level.SetCameraFollowToCharacterPos();
  co_await Seconds(kFadeSeconds);
  Tween::Fade(fadeImage, 0, kFadeSeconds).Ease(Ease::Linear);
  co_await Seconds(kFadeSeconds);
}
