#pragma once

// The content's tables: many small records of one topic.

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/record.h"
#include "engine/scene/per_run.h"
#include "game/core/data/skin_records.h"
#include "game/core/game_enums.h"

// The tables that tie the game's vocabulary to names, pictures and rigs. content/ fills them, ContentTables holds them,
// and nothing changes them afterwards. A look-up gives the first matching row, or null (-1 for a position).

struct ItemResourceInfo {
  ItemResourceType type = ItemResourceType::None;
  Sprite icon;
};

// The room race reads the rows by position: coins first, then diamonds.
struct ItemResourceData {
  std::vector<ItemResourceInfo> listItemResource;

  const ItemResourceInfo* GetItemResourceInfo(ItemResourceType type) const;
  // Nothing in the game calls this.
  int GetIndexItemByType(ItemResourceType type) const;
  // No picture if there is no such row.
  Sprite IconOf(ItemResourceType type) const;
};

// The names of the two rigs with which the loss popup shows a monster.
struct BossResourceInfo {
  BossType bossType = BossType::None;
  std::string mainSkeletonDataAsset;
  std::string fearSkeletonDataAsset;
};

struct BossResourceData {
  std::vector<BossResourceInfo> listBossResource;

  const BossResourceInfo* GetBossResourceInfo(BossType bossType) const;
};

// A mode as its card and the challenge show it.
struct InfoMap {
  ModeGameType modeGameType = ModeGameType::Night1;
  Sprite ModeIMG;
  Sprite modeImgChallenge;
  // Also the stem of the mode's analytics events.
  std::string ModeText;
  bool isUnlockFree = false;
  bool isMostPlayer = false;
  bool isCommingSoon = false;
};

// Its rows stand in the order of ModeGameType.
struct MapModeResourceData {
  std::vector<InfoMap> ListInfoMap;

  const InfoMap* GetInfoMap(ModeGameType mode) const;
  const InfoMap* GetInfoMap(int position) const;
  const InfoMap* GetInfoMapWithNight(int night) const;
  int IndexOfMap(const InfoMap* info) const;
  // Nothing in the game calls this.
  int IndexOfMapWithNight(int night) const;
};

// A task as its station and the HUD show it.
struct MissionIngameInfo {
  MissionIngameName missionIngameName = MissionIngameName::None;
  Sprite normalSprite;
  Sprite completedSprite;
  std::string description;
};

// Its rows stand in the order of MissionIngameName.
struct MissionIngameData {
  std::vector<MissionIngameInfo> missionIngameInfo;

  const MissionIngameInfo* GetMissionIngameInfo(MissionIngameName name) const;
};

// One collection of things to gather, and the big icon shown when it is complete.
struct ItemsIngame {
  std::vector<Sprite> items;
  Sprite iconWin;
};

struct ItemsIngameData {
  std::vector<ItemsIngame> listItemIngame;
};

// A booster as the shop shows it.
struct SkillInfo {
  int id = 0;
  SkillNameType skillName = SkillNameType::None;
  std::string skillNameString;
  Sprite icon;
  int levelMax = 1;
};

struct SkillInfoData {
  std::vector<SkillInfo> listSkillInfo;

  const SkillInfo* GetSkillInfo(int id) const;
  const SkillInfo* GetSkillInfo(SkillNameType name) const;
};

struct SkillsPlayer {
  // What the speed booster adds, in world units a second.
  float plusSpeedMove = 0;
  RECORD_FIELDS(plusSpeedMove);
};

struct StatsCharacter {
  SkillsPlayer skillplayer;
  RECORD_FIELDS(skillplayer);
};

// The stat block of a side-mode character.
struct CharacterStats {
  int maxHealth = 1;
  float moveSpeed = 1;
  float jumpForce = 5;
  float inviolableTime = 0.5f;
  RECORD_FIELDS(maxHealth, moveSpeed, jumpForce, inviolableTime);
};

// One step of the doll's song: the clip that her turns use up to that many seconds into the level.
struct ConfigTimeAttackNormal {
  float endTimeOfTurnChangeSpeedAttack = 0;
  std::string soundOfTurn;
  RECORD_FIELDS(endTimeOfTurnChangeSpeedAttack, soundOfTurn);
};

// What the game is, as content/ made it: every table above, for the whole run. content/ puts them in place once, when
// it builds the persistent root; everyone else reads them. The player's record is apart, in GameData.
struct ContentTables {
  StatsCharacter statsCharacter;
  ItemResourceData itemResourceData;
  SkinResourceData skinResourceData;
  SkinResourceData avatarResourceData;
  SkillInfoData skillInfoData;
  MissionIngameData missionIngameData;
  ItemsIngameData itemsIngameData;
  BossResourceData bossResourceData;
  MapModeResourceData mapModeResourceData;
  PetResourceData petResourceData;

  // Empty until content/ has set them.
  static const ContentTables& Get() { return PerRun<ContentTables>(); }
  // The rows that Get hands out from then on replace the earlier ones, and what pointed into those is gone.
  static void Set(ContentTables tables) { PerRun<ContentTables>() = std::move(tables); }
};
