#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class Image;
class Text;
class TweenAnimation;

// A hider's portrait, with what it carries, and a cross once it is out.
class AvatarSlotController : public Component {
 public:
  Ref<Image> avatar;
  Ref<Image> border;
  Sprite alive;
  Sprite unalive;
  Ref<Object> xIconObj;
  Ref<Text> txtItemCollectValue;
  // Plays when the hider is caught.
  Ref<TweenAnimation> dotween;

  int idChar = 0;
  int totalValue = 0;

  void InitData(int id, int idSkin, bool botHasSkin);
  // `value` is added to the carried count of a hider who is not out.
  void UpdateState(bool isOut, int value);

 private:
  void ShowCount(bool show);
};

// One item to gather or one task to do.
class SlotItemsIngame : public Component {
 public:
  Ref<Image> icon;
  Vec2 sizeOriginal{75, 75};
  Ref<Object> checkDone;
  // The item's place in its collection, or the task's number.
  int idSlot = 0;

  // In a night, the night decides which of the two `value` is. In a lesson, collection 1 stands for the tasks.
  void InitData(int collection, int value);
  void InitDataCollect(int collection, int id);
  void UpdateStateItemCollect();
  void UpdateStateMission();

 private:
  void Show(const Sprite& sprite, float alpha);
};

// A line of the task panel, which counts up to its total and then lights up.
class TaskSlot : public Component {
 public:
  Ref<Text> txtTaskDes;
  Ref<TweenAnimation> tweenAnim;
  MissionIngameName mission = MissionIngameName::None;

  void LoadDataMiniGame(MissionIngameName task, int total);
  void LoadDataCharMonster(int total) { Begin(catches_, "Kill all characters ", total); }
  void LoadDataTaskMachine(int total) { Begin(machines_, "Touch to machine ", total); }
  // Nothing in the game calls this.
  void UpdateTaskPimbo() { Advance(task_); }
  void UpdateTaskMonster() { Advance(catches_); }
  void UpdateTaskMachine() { Advance(machines_); }

 private:
  struct Progress {
    std::string description;
    int current = 0;
    int total = 0;
  };

  void Begin(Progress& progress, std::string description, int total);
  void Advance(Progress& progress);
  void Show(const Progress& progress);
  Routine DelayFillColorMission();

  Progress task_;
  Progress catches_;
  Progress machines_;
};

// A row of the race's ranking board.
class RankSlot : public Component {
 public:
  static constexpr int kPodium = 3;

  Ref<Text> txtRank;
  Ref<Text> txtName;
  Ref<Image> slotImg;
  Sprite aiSlot;
  Sprite playerSlot;
  // Optional; shown for the first three.
  Ref<Object> rankPanel;

  int id_player = -1;
  // From 1.
  int currentRank = -1;
  std::string currentName;

  void InitData(int idPlayer, int rank, std::string name);
  void UpdateRank(int rank);
};
