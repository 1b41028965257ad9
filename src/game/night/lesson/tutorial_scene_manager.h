#pragma once

#include "game/core/game_enums.h"
#include "game/core/singleton.h"

class BossBrummockTobb;
class BossKorrinBird;
class BossMarlowick;
class BossTizzara;
class CharacterControl;
class KeyLevel;
class MachineController;
class MissionInGameController;
class SingleJoystick;
class TargetKeyLevel;

// Directs the lesson that comes before the first play of each of the first three nights, and then starts that night.
// In each the guide explains the objective, the player reaches it, and the night's monster shows what being caught is
// like. Nothing is timed against the player and nothing is saved.
//
// Its being there is how the nights' figures and props know that they are in a lesson.
class TutorialSceneManager : public SingletonComponent<TutorialSceneManager> {
 public:
  // All but the player and the machine are inactive until a lesson shows them.
  Ref<CharacterControl> characterControl;
  Ref<TargetKeyLevel> targetKeyLevel;
  Ref<MachineController> machineController;
  // The first lesson.
  Ref<KeyLevel> keyLevel;
  Ref<BossKorrinBird> bossKorrinBird;
  // The second.
  MissionIngameName missionIngameName = MissionIngameName::ReplaceWaterJug;
  Ref<MissionInGameController> missionIngameControl;
  Ref<BossTizzara> bossTizzara;
  // The third.
  Ref<BossMarlowick> bossMarlowick;
  Ref<BossBrummockTobb> bossBrummockTobb;

  // The task of the station that the player stands at.
  MissionIngameName activeMission = MissionIngameName::None;

  // The first lesson's item: the one that the script leaves uncollected.
  static int LastItem();

  void SetJoyStick(Ref<SingleJoystick> joyStick);
  // Takes the stick away and stops the player on the spot.
  void JoystickOff();
  void ShowMission();
  // Shows that item on the gathering point. The last one ends the lesson.
  void UpdateTargetKeyLevel(int index);
  void CollectBlood();
  void TouchMachine();
  void DelayCheckCompleteMission() { StartRoutine(WaitCheckCompletedMission()); }
  void CompleteTutorial();

  void OnStart() override;

 private:
  struct Count {
    int current = 0;
    int total = 0;
  };

  Routine ShowTutorialMode1();
  Routine ShowTutorialMode2();
  Routine WaitCheckCompletedMission();
  Routine ShowTutorialMode3New();
  Routine DelayShowCompleteTutorial();
  Routine DelayLoadSceneGameplay();

  // The steps that the lessons share.
  Routine Introduce(Ref<Object> objective);
  Routine GiveControl();
  Routine Ambush(Ref<Component> monster, float gloatSeconds);
  Routine Talk(int bubble);
  void ShowBubble(int bubble);
  void GuideOff();
  static void CameraTo(Object& target);
  // Returns whether it was still below its total.
  static bool Advance(Count& count);
  static void Show(const Count& count);

  Count machine_{0, 2};
  Count blood_{5, 6};
};
