/*
 * Fills one local ContentTables value step by step and hands it over whole at the end, so that no
 * reader meets a half-filled set. Skins, bots, pets and modes are numbered from 0, while the
 * monsters follow the values of BossType.
 */
#include "content/core/tables.h"

#include "content/cast/cast.h"
#include "content/kit/kit.h"
#include "content/meta/booster_shop.h"
#include "content/nights/nights.h"
#include "engine/assets/assets.h"
#include "game/core/data/content_tables.h"

namespace {

// The position is the mode's id: it is cast to ModeGameType and ends the picture names, so "Red
// Drops" at 2 gets home/modes/card2 and emblem2. Reordering the names would pair them with other
// modes.
constexpr const char* kModeNames[] = {"Lost Chicks", "Night Shift",           "Red Drops", "Room Race",
                                      "Run For It",  "Red Light Green Light", "Pit Maze"};

void FillModes(MapModeResourceData& modes) {
  for (int mode = 0; mode < std::ssize(kModeNames); ++mode) {
    modes.ListInfoMap.push_back({.modeGameType = static_cast<ModeGameType>(mode),
                                 .ModeIMG = "home/modes/card" + std::to_string(mode),
                                 .modeImgChallenge = "home/modes/emblem" + std::to_string(mode),
                                 .ModeText = kModeNames[mode],
                                 .isUnlockFree = mode == 0,
                                 .isMostPlayer = mode == 0});
  }
}

void FillCast(ContentTables& tables) {
  for (int id = 0; id < cast::kPlayerSkinCount; ++id) {
    tables.skinResourceData.listSkinResource.push_back({id, cast::SkinIcon(id)});
  }
  for (int id = 0; id < cast::kBotSkinCount; ++id)
    tables.skinResourceData.listSkinBot.push_back({id, cast::BotSkinIcon(id)});
  // Taken after both loops, so the avatars include the skins of players and bots alike. Entries
  // added to the skins further down would be missing here.
  tables.avatarResourceData = tables.skinResourceData;
  for (int id = 0; id < cast::kPetCount; ++id) {
    tables.petResourceData.listPetResource.push_back({id, cast::PetIcon(id), cast::PetRig(id)});
  }
  for (BossType type : ValuesOf<BossType>()) {
    tables.bossResourceData.listBossResource.push_back({type, cast::MonsterRig(type), cast::FearRig(type)});
  }
}

}  // namespace

void FillTables() {
  ContentTables tables;
  ReadJson(Assets::ReadJson("config/stats_character.json"), tables.statsCharacter);
  tables.itemResourceData.listItemResource = {{ItemResourceType::Coin, kit::IconSprite("coin")},
                                              {ItemResourceType::Diamond, kit::IconSprite("diamond")},
                                              {ItemResourceType::Skin, kit::IconSprite("skins")}};
  FillModes(tables.mapModeResourceData);
  FillCast(tables);
  FillNightTables(tables);
  FillBoosters(tables.skillInfoData);
  // The tables are moved out, so anything that fills them has to come before this.
  ContentTables::Set(std::move(tables));
}
