/*
 * Finds rows of the content tables by a key field or by position. The results point into the
 * tables' own vectors, so PositionOf can turn one back into an index, and they last only as long
 * as those vectors stay unchanged.
 */
#include "game/core/data/content_tables.h"

#include "game/core/data/rows.h"

namespace {

template <class Row>
int PositionOf(const std::vector<Row>& rows, const Row* row) {
  // Compares addresses, not contents, so the row must come from this very vector; an equal copy
  // gives -1. Null matches nothing, so a failed look-up gives -1 as well.
  const auto found = std::ranges::find_if(rows, [row](const Row& other) { return &other == row; });
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

const ItemResourceInfo* ItemResourceData::GetItemResourceInfo(ItemResourceType type) const {
  return FindRow(listItemResource, &ItemResourceInfo::type, type);
}

int ItemResourceData::GetIndexItemByType(ItemResourceType type) const {
  return PositionOf(listItemResource, GetItemResourceInfo(type));
}

Sprite ItemResourceData::IconOf(ItemResourceType type) const {
  const ItemResourceInfo* info = GetItemResourceInfo(type);
  return info ? info->icon : Sprite();
}

const BossResourceInfo* BossResourceData::GetBossResourceInfo(BossType bossType) const {
  return FindRow(listBossResource, &BossResourceInfo::bossType, bossType);
}

const InfoMap* MapModeResourceData::GetInfoMap(ModeGameType mode) const {
  return FindRow(ListInfoMap, &InfoMap::modeGameType, mode);
}

const InfoMap* MapModeResourceData::GetInfoMap(int position) const { return RowAt(ListInfoMap, position); }

const InfoMap* MapModeResourceData::GetInfoMapWithNight(int night) const {
  // The night is used as the mode's numeric value, with no offset. The cast also picks the
  // overload that searches by mode, as a plain int would be read as a position.
  return GetInfoMap(static_cast<ModeGameType>(night));
}

int MapModeResourceData::IndexOfMap(const InfoMap* info) const { return PositionOf(ListInfoMap, info); }
int MapModeResourceData::IndexOfMapWithNight(int night) const { return IndexOfMap(GetInfoMapWithNight(night)); }

const MissionIngameInfo* MissionIngameData::GetMissionIngameInfo(MissionIngameName name) const {
  return FindRow(missionIngameInfo, &MissionIngameInfo::missionIngameName, name);
}

const SkillInfo* SkillInfoData::GetSkillInfo(int id) const { return FindRow(listSkillInfo, &SkillInfo::id, id); }

const SkillInfo* SkillInfoData::GetSkillInfo(SkillNameType name) const {
  return FindRow(listSkillInfo, &SkillInfo::skillName, name);
}
