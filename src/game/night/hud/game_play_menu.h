#pragma once

#include <array>
#include <map>

#include "game/core/screens/base_ui.h"
#include "game/night/hud/hud_slots.h"
#include "game/night/nights.h"

class Button;
class SingleJoystick;
class Skeleton;

// The screen of a night. It owns the level's one clock and starts the level: after the booster shop, after the
// caretaker's talk before the first race, or else at once. Around the clock it holds the controls, the objective
// displays and the ranking board.
class GamePlayMenu : public SingletonUI<GamePlayMenu> {
 public:
  // --- Controls ---
  Ref<Object> inputControl;
  Ref<SingleJoystick> joystick;
  Ref<Button> settingButton;
  Ref<Button> boosterShopButton;
  Ref<Button> cabinetHideBtn;
  Ref<Button> missionButton;
  Ref<Button> skillDrop;
  Ref<Image> imageDropSkill;
  Sprite iconStrawPimbo;
  Sprite iconStrawMonster;
  // Shown in the monster roles; a hider has no attack.
  Ref<Button> attackHandBtn;
  Ref<Image> iconAttack;
  std::map<TypeCharacter, Sprite> attackIcons;

  // --- The choice of a role. Nothing shows it. ---
  Ref<Object> chooseCharacterPopup;
  Ref<Button> btnChoosePimbo;
  Ref<Button> btnChoosePlushkoMonster;
  Ref<Skeleton> characterPimbo;

  // --- The clock, in seconds ---
  Ref<Text> txtTimeGame;
  float timeGamePlay = 45;
  float currentTimeCountdown = 45;

  // --- Objectives and hiders ---
  Ref<TweenAnimation> itemDisplayIngame;
  Ref<Text> txtItemDisplay;
  Ref<Object> ItemCollectPanel;
  Template slotItem_prefab;
  std::vector<Ref<SlotItemsIngame>> slotItemList;
  // The collection of items that this level uses.
  int currentCollect = 0;
  Ref<Object> alivePanel;
  Template avatarSlot_prefab;
  std::vector<Ref<AvatarSlotController>> avatarSloList;
  // For the companions, in the order of their ids.
  std::vector<std::string> listNamePlayer;

  // --- The task panel. No night fills it. ---
  Ref<Object> taskPanel;
  Ref<Button> btnTaskClick;
  Ref<Object> scrollTask;
  Template taskslot_prefab;
  std::vector<Ref<TaskSlot>> taskSlotlist;
  // The one line of catches or machines, if there is one.
  Ref<TaskSlot> taskSlot;

  // --- The race ---
  Ref<Object> rankPanel;
  // Its children are the rows, in the order of their ranks.
  Ref<Object> contentRanking;
  Template rankSlot_prefab;
  // In the order they were made.
  std::vector<Ref<RankSlot>> listRanking;
  // The player's own row, shown while the player is not among the first three.
  Ref<RankSlot> rankPlayer;
  Ref<Object> dimTutorial;
  Ref<Skeleton> grobbelSkeleton;
  Ref<Object> talkBaby1Obj;
  Ref<Object> talkBaby2Obj;

  void OnStart() override;

  // Spawns the level and starts the clock.
  void StartCountdown();
  // Both start it again: after a revive, and after more time.
  void ContinueCountDownTime();
  void ContinueCountdown() { ContinueCountDownTime(); }
  // The offer of more time was taken.
  void MoreTime();
  // The booster of more time was taken.
  void SetMoreTimeCountdown();

  void SetActiveMissionButton(bool active);
  void SetActiveShopBoosterButton(bool active);
  void ActiveSkillDropButton(bool active);
  // Flies the booster button from the middle of the screen to its place.
  void EffectBoosterIcon();
  void ChoosePimbo() { ChooseRole(TypeCharacter::Pimbolo); }
  void ChooseMonster();

  // Adds to the counter, which never shows more than the total.
  void SetItemDisplayIngame(int add, int total);
  void LoadItemsCollectIngame(int count);
  void LoadAlivePanel(int idChar, int idSkin, bool botHasSkin);
  void CheckStateAlive(bool isOut, int idChar, int value);

  // Nothing in the game calls these.
  void LoadTaskMiniGames(int count);
  void LoadTaskCharMonster(int total);
  void LoadTaskMachine(int total);
  // Slides the task panel out of sight, or back.
  void SetTaskClick();

  void LoadDataRanking();
  // That hider has passed that checkpoint, from 1 to the finish.
  void UpgradeRanking(int idValue, int indexRank);

 private:
  void SetupStart();
  void BindButtons();
  void OpenSettingPopup();
  void BoosterShopButtonClick();
  void GetCharacterStart();
  void SetRole(TypeCharacter role);
  void ChooseRole(TypeCharacter role);
  Routine WaitStartCountdown();
  Routine DelayShowTutorialRoomEscape();
  // Bubble 0 or 1; any other number hides both.
  void ShowTalkBabyBird(int id);
  void SetActiveGrobbel(bool active);
  void GrobbelTalk();

  void SpawnLevel();
  void StartClock();
  Routine CooldownTimeGame();
  void ShowTime();
  void RefreshWaypoints();
  void EffectCountdownTimeUp();
  TaskSlot& AddTaskLine();

  int numberDisplaytask_ = 0;
  bool isDisplayTask_ = true;
  // How many have passed each checkpoint.
  std::array<int, Night::kFinishCheckpoint> dataRank_{};
};
