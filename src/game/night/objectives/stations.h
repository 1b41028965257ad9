#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class Animator;
class AudioSource;
class CharacterManager;
class SpriteRenderer;

// Pushes the task's mini-game. None opens nothing.
void OpenTaskPopup(MissionIngameName task);

// Marks the root of a task's popup. It has no behaviour.
class MissionPopupController : public Component {};

// A task station. It is open on the night of tasks and in a lesson, and furniture otherwise. It completes when its task
// is announced as done, by the task's popup or by a companion.
class MissionInGameController : public Component {
 public:
  MissionIngameName missionIngameName = MissionIngameName::None;
  // The level's set-up draws its task.
  bool randomMission = false;
  // It is not there at all on the other nights.
  bool hide = false;
  // With a TweenAnimation, which plays while the station is open.
  Ref<SpriteRenderer> missionSprite;
  // Hidden but drawn ahead with the level, in the look that finishing gives, so that finishing costs no frame.
  Ref<SpriteRenderer> finishedLook;
  Ref<Collider> myBox;
  Ref<Object> waypoint;

  bool completed = false;
  // Who stands in it. Nobody else starts on it meanwhile.
  Ref<CharacterManager> worker;

  bool IsWaiting() const { return static_cast<bool>(worker); }
  void Release() { worker = {}; }

  void SetupStart();
  // For a station that is left out of the night.
  void SetupComplete();
  void CompleteMission(MissionIngameName id);
  void CheckPointMission();
  void ShowWaypoint(bool show) { waypoint->SetActive(show); }

  void OnStart() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { CheckPointMission(); }

 private:
  void SetUp(bool open);
  void SetOpen(bool open);

  bool isSetup_ = false;
};

// A machine that a rope can work. Each of the activations that it needs counts as one objective.
class MachineController : public Component {
 public:
  // The lever.
  Ref<Object> control;
  int numberActive = 0;
  Ref<Object> waypoint;
  // Its parts, and what each looks like once it is done.
  std::vector<Ref<SpriteRenderer>> spr_original;
  std::vector<Sprite> spr_done;
  Ref<Collider> myBox;
  std::vector<Ref<Animator>> smoke;
  Ref<Animator> electric;
  Ref<AudioSource> audioSource;

  void InitData(int activations) { numberActive = activations; }
  void UpdateProcess();
  void CheckPointMachine();
  void ActiveWayPoint(bool active) { waypoint->SetActive(active && numberActive > 0); }

  void OnStart() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { CheckPointMachine(); }

 private:
  void CountObjective();
  void Finish();
};
