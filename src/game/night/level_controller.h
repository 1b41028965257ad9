#pragma once

#include "game/core/pooling/prefab_pool.h"
#include "game/core/singleton.h"

class Animator;
class BossManager;
class BossMarlowick;
class CharacterManager;
class HolepipeControl;
class KeyLevel;
class MachineController;
class MissionInGameController;
class NavGrid;
class RoomControl;
class Skeleton;
class TargetKeyLevel;
class TargetMoveEndLevel;

// Knows one layout of the nights. It finds the points that can be roamed to, picks the stations that are in play, and
// spawns the figures and objectives when the clock starts. It knows nothing of time or score.
class LevelController : public SingletonComponent<LevelController> {
 public:
  // --- Set by the layout ---
  Ref<NavGrid> astar_Path;
  // The spacing of the roaming points, and the room that each needs around it.
  int cellSize = 2;
  float viewRadius = 0.8f;
  // The gathering point, below which the hiders start.
  Ref<TargetKeyLevel> startPoint;
  Ref<TargetMoveEndLevel> targetMoveEnd;
  // The parents of what is spawned.
  Ref<Object> key_point;
  Ref<Object> character_point;
  Ref<Object> targetchar_point;
  Ref<Object> boss_point;
  Ref<Object> pointMachine;
  // Where monsters start. The race needs three.
  std::vector<Ref<Object>> posInstanceBossPlushko;
  std::vector<Ref<HolepipeControl>> holepipelist;
  // The set-up removes those that are not in play.
  std::vector<Ref<MissionInGameController>> listMissionIngame;
  // The race's rooms, from the start on.
  std::vector<Ref<RoomControl>> listRoomcontrol;
  std::vector<Ref<MachineController>> listMachineIngame;
  std::vector<Ref<Object>> posInstanceMachine;
  Template machine_prefab;
  std::vector<Ref<Animator>> listTrainAnimator;
  Ref<Object> listWallInside;
  // Figures that are never seen, one for each companion that a night can have, and one for each pet that those can
  // bring. They wear the companions' looks as soon as the level decides them, behind the curtain, so that the looks
  // are drawn then rather than all at once as the clock starts.
  static constexpr int kMostCompanions = 14;
  std::vector<Ref<Skeleton>> companionLooks;
  std::vector<Ref<Skeleton>> petLooks;

  // --- Filled as the level is set up ---
  std::vector<Vec2> listPosGrid;
  // Where the items or the blood figures go.
  std::vector<Vec2> lstPosKey;
  // The player, if a hider, and then the companions in the order of their ids.
  std::vector<Ref<CharacterManager>> listCharacter;
  std::vector<Ref<BossManager>> listMonster;
  std::vector<Ref<KeyLevel>> lstKey;
  // The items that the companions know to lie free.
  std::vector<Ref<KeyLevel>> lstCurrentKeyAIMove;
  std::vector<Ref<BossMarlowick>> listBossMarlowick;

  void OnStart() override { Init(); }

  // The objectives that win the night: the remote number, kept within what the level can supply.
  int Target() const;
  // Spawns everybody and everything that the night needs.
  void LoadAllDataMap();
  Vec2 PlayerSpawnPoint() const;

  // --- For those who roam ---
  // A new marker for an agent to follow.
  Object& SetTargetAI() const { return targetchar_point->AddChild("target"); }
  Vec2 GetPosRoamingGrid() const;
  // The nearest room that exists.
  RoomControl& Room(int index) const;
  // Anywhere in the level or, in the race, in that room.
  Vec2 RoamingPoint(int room) const;
  // Near a living hider if possible: in that room, or anywhere.
  Vec2 GetLstPosRoom(int room) const;
  Vec2 GetPosRoom() const;
  // Nothing in the game calls these.
  const std::vector<Vec2>& GetLstPos() const { return listPosGrid; }
  bool IsNearCharacter(Vec2 point) const;

  void RefreshFreeKeys();

  // The nearest hole pipe's position. In a monster role its marker is shown.
  Vec2 SetDistanceHolepipe(float x, float y) const;
  // Hides every pipe's marker.
  void SetStateHolepipe() const;

  void EnableListWallInside(bool enable) const;
  // Nothing in the game calls this.
  void ShakeTrain() const;

  // Each spawns one roaming monster.
  void Instance_BossKorrinBird() { SpawnMonster(ePrefabPool::BossKorrinBirdAI, 0); }
  void Instance_BossBrummockTobb() { SpawnMonster(ePrefabPool::BossBrummockTobbAI, 1); }
  void Instance_BossTizzara() { SpawnMonster(ePrefabPool::BossTizzaraAI, 2); }
  // Nothing in the game calls these.
  void Instance_BossPlushko() { SpawnMonster(ePrefabPool::BossPlushkoAI, 0); }
  void Instance_BossSpindra() { SpawnMonster(ePrefabPool::BossSpindraAI, 1); }
  void Instance_BossCubbet() { SpawnMonster(ePrefabPool::BossCubbetAI, 2); }
  // One at each machine point, each for a third of the target.
  // Nothing in the game calls this.
  void Instance_Machine();

 private:
  void Init();
  void GridCheck();
  void RandomMission();
  void ScanMap() { RestartRoutine("DelayScanMap", DelayScanMap()); }
  Routine DelayScanMap();
  void GetPosInstanceKey();
  bool IsCheckPosInstanceKey(Vec2 point, float leeway) const;
  int Supply() const;

  // What each companion wears and brings, decided as the level is made.
  struct Look {
    int skin = 0;
    bool plain = true;  // A companion's own skin, and a pet; else one of the player's skins.
    int pet = 0;
  };
  void DecideCompanionLooks();
  void PrepareSpawns() const;

  void Instance_CharacterControl();
  void SpawnPlayerHider();
  void SpawnPlayerMonster();
  void Instance_CharAI(int count);
  void SpawnMonster(ePrefabPool kind, int racePoint);
  Vec2 MonsterStart(int racePoint) const;
  void LoadKeyLevel(int count);
  void LoadBossMarlowick(int count);

  std::vector<Look> looks_;
};
