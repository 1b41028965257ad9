#pragma once

#include "game/night/hiders/character_manager.h"

class PointLight;
class SingleJoystick;

// The player's hider. It moves by the stick or the keys, hides on request, opens task stations, uses the boosters,
// carries the light, and is immune for a while after a revive.
class CharacterControl : public CharacterManager {
 public:
  static constexpr float kLightOuterRadius = 15;
  static constexpr float kLightInnerRadius = 4;

  // --- Set by the template ---
  Ref<Object> warningBlue;
  Ref<Object> warningRed;
  Ref<Object> arrowDisplay;
  Ref<PointLight> lightBody;
  // What a flicker shows in place of the other.
  Ref<PointLight> lightBodyShort;

  // Without one the player can't move. In a night it comes from the GameController.
  Ref<SingleJoystick> joystick;
  // The seconds of immunity that are left.
  float timeImmortal = 0;
  // The map booster has lit up everything.
  bool booterLight = false;
  // Until the immunity after a revive ends.
  BossType deadByBossType = BossType::None;
  // The task that the player has started.
  MissionIngameName currentMissionTrigger = MissionIngameName::None;

  // Nothing in the game calls this.
  void SetJoystick(Ref<SingleJoystick> stick) { joystick = stick; }
  // Stops dead, without coasting.
  void Halt();
  // Applies the boosters taken for this level.
  void CheckDataSkill();
  bool IsHidden() const { return !isDead && !shadow->IsActive(); }

  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void HandleAnimationStateEvent(const std::string& event) override;
  void CheckHandDragDone() override;
  void KeyCollect() override;
  void WinState() override;
  void LoseState() override;
  void StunnedState() override;
  void DeadState(BossType killer, Ref<Object> carryPoint) override;
  void Revive() override;
  void MoreTime() override;
  // Hides in the cabinet within reach, or comes out.
  void CabinetHide() override;
  void GlobalLight_Skill() override;
  void DropStraw_Skill() override;

  // Two endless disturbances of the light, for a level that wants them.
  // Nothing in the game calls these.
  Routine ZoomLight();
  Routine FlickerLight();

 private:
  void Init();
  Routine WaitJoystick();
  bool IsInControl() const { return !HasEnded() && !isStunned && shadow->IsActive(); }
  void GetIndexJoystick();
  void Move_rb2D();
  void ReachCabinet(Ref<CabinetItem> cabinet);
  void LoseCabinetReach();
  void ReachStation(Ref<MissionInGameController> station);
  void LeaveStation(Ref<MissionInGameController> station);
  void OfferTask(MissionIngameName task);
  void MissionCompletedEventRegisterListener(MissionIngameName task);
  void ShowPlayerName();
  void RollForDiamond();
  void ShowMarkers(bool show);
  void ShowWayHome(bool show);
  void DeadZoomLight();
  void TweenLight(Vec2 outer, Vec2 inner);
  Routine DelayStunned();
  Routine ReloadData();
  void StandUp();

  Vec2 move_arrow_;
  float facing_ = 1;
};
