/*
 * Sends a press, by the button's type, to the lesson and to the night's player figure, and runs
 * the cooldown of the skill button. The cooldown starts with the SkillDummy event, not with the
 * press; OnUpdate then counts it down. The seconds left double as the lock that Press checks.
 */
#include "game/night/controls/control_button_player.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/monsters/boss_manager.h"

void ControlButtonPlayer::OnStart() {
  Get<Button>()->onPress.Connect(this, &ControlButtonPlayer::Press);
  RegisterListener(this, EventID::SkillDummy, &ControlButtonPlayer::CheckSkillDummy);
}

void ControlButtonPlayer::Press() {
  if (TutorialSceneManager::IsInstanceValid()) {
    const Ref<TutorialSceneManager> lesson = TutorialSceneManager::Instance();
    if (type_buttoncontrol == TYPE_BUTTONCONTROL::HANDSHOOT) lesson->characterControl->HandAttack();
    if (type_buttoncontrol == TYPE_BUTTONCONTROL::MISSION) lesson->ShowMission();
  }
  // The lesson and the night are looked up separately, so a press works in a scene that has just
  // one of them.
  if (!GameController::IsInstanceValid()) return;
  const Ref<GameController> game = GameController::Instance();
  const Ref<CharacterControl> hider = game->_charControl;
  const Ref<BossManager> monster = game->_bossControl;
  switch (type_buttoncontrol) {
    case TYPE_BUTTONCONTROL::HANDSHOOT:
      // GameController fills in only the figure that suits the role, so these null checks pick the
      // receiver.
      if (monster) monster->SetAttack();
      if (hider) hider->HandAttack();
      break;
    case TYPE_BUTTONCONTROL::CABINET:
      if (hider) hider->CabinetHide();
      break;
    case TYPE_BUTTONCONTROL::MISSION: game->ShowMission(); break;
    case TYPE_BUTTONCONTROL::USESKILL:
      if (currentCountDown_ > 0) break;
      if (monster) monster->UseSkill();
      if (hider) hider->DropStraw_Skill();
      break;
    case TYPE_BUTTONCONTROL::NONE: break;
  }
}

void ControlButtonPlayer::CheckSkillDummy() {
  // A button without both widgets ignores the event. Its countdown stays at 0, which is why
  // CountDownSkill can use them unchecked.
  if (!countdownPanel || !txtTimeCountdown) return;
  currentCountDown_ = coundownOriginal;
  txtTimeCountdown->text = fmt::format("{:g}", coundownOriginal);
  countdownPanel->fillAmount = 1;
  ShowCooldown(true);
}

void ControlButtonPlayer::OnUpdate() {
  if (currentCountDown_ > 0) CountDownSkill();
}

void ControlButtonPlayer::CountDownSkill() {
  currentCountDown_ -= Time::Delta();
  // With 4 of 10 seconds left the panel is 0.4 full. The last step can go below 0, hence the
  // clamp.
  countdownPanel->fillAmount = Clamp01(currentCountDown_ / coundownOriginal);
  // The cast cuts off the fraction: 3.9 seconds show as 3, and the last second as 0.
  txtTimeCountdown->text = std::to_string(static_cast<int>(currentCountDown_));
  if (currentCountDown_ <= 0) ShowCooldown(false);
}

void ControlButtonPlayer::ShowCooldown(bool show) {
  countdownPanel->SetActive(show);
  if (buttonScale) buttonScale->SetEnabled(!show);
}
