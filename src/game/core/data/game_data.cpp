/*
 * Reads and changes the player's record held in Data, writing each change to disk as it is made. A
 * setter first updates its field or list in memory, then calls Save with the key of that field, so
 * only that one file is rewritten. AddOnce, RemoveFirst and Put hold this pattern for lists, and
 * the skin, pet, card and skill methods are thin layers over them. Booster types are first turned
 * into ids through the content table, while the position of a mode's card comes from the remote
 * lists, which must be filled in before those methods run.
 */
#include "game/core/data/game_data.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/core/data/content_tables.h"
#include "game/core/events.h"
#include "game/core/helpers/saturating.h"
#include "game/core/run_state.h"

namespace {

// Turns a failed lookup into an exception, so callers can use the row without a null check. Key is
// either an id or a SkillNameType, and the cast lets both print as a number.
template <class Key>
const SkillInfo& InfoOf(const SkillInfoData& table, Key key) {
  const SkillInfo* info = table.GetSkillInfo(key);
  if (!info) throw std::out_of_range(fmt::format("the booster table has no entry {}", static_cast<int>(key)));
  return *info;
}

}  // namespace

// --- Loading and saving ---

void GameData::OnCreate() {
  SingletonComponent::OnCreate();
  LoadAllData();
}

// Starting from a fresh record keeps values of an earlier load from lingering. SetDataFake has to
// come after the load, since it copies the loaded balances.
void GameData::LoadAllData() {
  Data = {};
  GameDataControl::LoadAllData(Data);
  SetDataFake();
  OnAllDataLoaded();
}

void GameData::OnAllDataLoaded() const { Log::Info("All Data Loaded!!!"); }
void GameData::SaveAllData() const { GameDataControl::SaveAllData(Data); }
void GameData::Save(eData key) const { GameDataControl::SaveField(Data, key); }

// The delete comes first; in the other order it would take the newly written defaults with it.
void GameData::ClearData() {
  SaveGameManager::DeleteAllSave();
  Data = {};
  SaveAllData();
}

// Replaces the list instead of adding to it: "Ann;Bob" leaves exactly two names.
void GameData::LoadAsset() {
  const auto names = Split(remote.namesPlayer(), ';');
  RunState::Shared().ListNamePlayerRandom = {names.begin(), names.end()};
}

// Treats the list as a set in order of arrival. A value already there returns early and costs no
// disk write. The key must belong to the list passed, as nothing checks that the two match.
template <class T>
void GameData::AddOnce(eData key, std::vector<T>& list, T value) {
  if (Contains(list, value)) return;
  list.push_back(value);
  Save(key);
}

// The check must precede the erase: IndexOf gives -1 for a missing value, which would point before
// the start of the list.
void GameData::RemoveFirst(eData key, std::vector<int>& list, int value) {
  if (!Contains(list, value)) return;
  list.erase(list.begin() + IndexOf(list, value));
  Save(key);
}

// Replaces the row with the same id, or appends a new one. It saves in both cases, so a row that
// was edited in place and passed back still reaches the disk.
template <class Row>
void GameData::Put(eData key, std::deque<Row>& rows, const Row& row) {
  if (Row* stored = FindRow(rows, &Row::id, row.id)) {
    *stored = row;
  } else {
    rows.push_back(row);
  }
  Save(key);
}

// --- Currency ---

void GameData::AddCurrency(ItemResourceType itemType, int value) {
  // Both balances move by the same amount, so a gap left by icons in flight survives: 100 real and
  // 70 shown become 150 and 120 after adding 50. The event goes out last, when listeners can
  // already read the new values, and also for types that change nothing here.
  if (itemType == ItemResourceType::Coin) {
    SetCoin(SaturatingSum(Coin(), value));
    CoinFake = SaturatingSum(CoinFake, value);
  } else if (itemType == ItemResourceType::Diamond) {
    SetDiamond(SaturatingSum(Diamond(), value));
    DiamondFake = SaturatingSum(DiamondFake, value);
  }
  PostEvent(this, EventID::UpdateData);
}

// Unlike AddCurrency, this closes any gap: the inner assignment sets the shown balance, and the
// same value is then saved as the real one.
void GameData::SetCurrency(ItemResourceType itemType, int value) {
  if (itemType == ItemResourceType::Coin) SetCoin(CoinFake = value);
  if (itemType == ItemResourceType::Diamond) SetDiamond(DiamondFake = value);
  PostEvent(this, EventID::UpdateData);
}

void GameData::SetDataFake() {
  CoinFake = Coin();
  DiamondFake = Diamond();
}

// --- Plain values ---

void GameData::SetCurrentLevel(int level) {
  Data.CurrentLevel = std::min(level, TotalLevel - 1);
  // Compares and passes on the level as given, not the capped one. With TotalLevel at 5, level 5
  // stores CurrentLevel 4 but LevelUnlocked 5. Going back to a lower level leaves LevelUnlocked as
  // it is.
  if (level >= Data.LevelUnlocked) SetLevelUnlocked(level);
  Save(eData::CurrentLevel);
}

// Caps the value but does not compare it with the old one, so a direct call can also lower it.
void GameData::SetLevelUnlocked(int level) {
  Data.LevelUnlocked = std::min(level, TotalLevel);
  Save(eData::LevelUnlocked);
}

// std::exchange stores the new id and returns the old one. An id written straight into Data
// beforehand would therefore look unchanged here and not be saved.
void GameData::SetSkinSelectedID(int id) {
  if (std::exchange(Data.SkinSelectedID, id) != id) Save(eData::SkinSelectedID);
}

void GameData::SetTrySkinSelectedID(int id) {
  if (std::exchange(Data.TrySkinSelectedID, id) != id) Save(eData::TrySkinSelectedID);
}

// --- Modes ---

int GameData::GetIndexIngame(int modeIndex) { return IndexOf(Instance()->remote.orderOfModes(), modeIndex); }

// Uses the mode being played in this run, whereas CurrentModeText uses the saved CurrentNight.
int GameData::CurrentIndexInGame() { return GetIndexIngame(RunState::Shared().CurrentNightPlay); }

std::string GameData::CurrentModeText() const {
  const InfoMap* info = ContentTables::Get().mapModeResourceData.GetInfoMapWithNight(CurrentNight());
  return info ? info->ModeText : "";
}

// A missing record is appended and saved by the setter, which is why back() is the new one.
LevelPlayInfoData& GameData::GetLevelPlayInfoData(int id) {
  if (auto* stored = FindRow(Data.ListLevelPlayInfoData, &LevelPlayInfoData::levelId, id)) return *stored;
  SetLevelPlayInfoData({.levelId = id});
  return Data.ListLevelPlayInfoData.back();
}

LevelPlayInfoData& GameData::GetLevelPlayInfoDataWithOrder(int modeIndex) {
  return GetLevelPlayInfoData(GetIndexIngame(modeIndex));
}

void GameData::SetLevelPlayInfoData(const LevelPlayInfoData& dataValue) {
  auto& list = Data.ListLevelPlayInfoData;
  if (!FindRow(list, &LevelPlayInfoData::levelId, dataValue.levelId)) list.push_back(dataValue);
  Save(eData::ListLevelPlayInfoData);
}

// The counter is chosen by member pointer, such as &LevelPlayInfoData::playCount. The record must
// stay a reference: the setter ignores changed copies, so counting on a copy would be lost.
void GameData::CountForMode(int modeIndex, int LevelPlayInfoData::*counter) {
  LevelPlayInfoData& record = GetLevelPlayInfoDataWithOrder(modeIndex);
  record.*counter = SaturatingSum(record.*counter, 1);
  SetLevelPlayInfoData(record);
}

bool GameData::CheckLevelUnlock(int id) const { return Contains(Data.ListLevelUnlockID, id); }
void GameData::UnlockLevel(int id) { AddOnce(eData::ListLevelUnlockID, Data.ListLevelUnlockID, id); }
void GameData::LockLevel(int id) { RemoveFirst(eData::ListLevelUnlockID, Data.ListLevelUnlockID, id); }

// --- Skins and pets ---

bool GameData::CheckSkinUnlock(int id) const { return Contains(Data.ListSkinUnlockedID, id); }
void GameData::UnlockSkin(int id) { AddOnce(eData::ListSkinUnlockedID, Data.ListSkinUnlockedID, id); }
void GameData::LockSkin(int id) { RemoveFirst(eData::ListSkinUnlockedID, Data.ListSkinUnlockedID, id); }

// Filters a copy, which leaves the remote list whole.
std::vector<int> GameData::ListIdSkinLock() const {
  std::vector<int> ids = remote.totalSkins();
  std::erase_if(ids, [this](int id) { return CheckSkinUnlock(id); });
  return ids;
}

// Having no pet counts as owned, whatever the saved list holds.
bool GameData::CheckPetUnlock(int id) const {
  return id == PetResourceData::kNoPet || Contains(Data.ListPetUnlocked, id);
}

void GameData::UnlockPet(int id) { AddOnce(eData::ListPetUnlocked, Data.ListPetUnlocked, id); }

std::vector<int> GameData::ListIdPetDiamondLock() const {
  std::vector<int> ids = remote.petsForDiamonds();
  std::erase_if(ids, [this](int id) { return CheckPetUnlock(id); });
  return ids;
}

SkinAdsProgress* GameData::GetSkinAdsProgressData(int id) {
  return FindRow(Data.ListSkinAdsProgressData, &SkinAdsProgress::id, id);
}

SkinAdsProgress* GameData::GetPetAdsProgressData(int id) {
  return FindRow(Data.ListPetAdsProgressData, &SkinAdsProgress::id, id);
}

void GameData::SetSkinAdsProgressData(SkinAdsProgress dataSet) {
  Put(eData::ListSkinAdsProgressData, Data.ListSkinAdsProgressData, dataSet);
}

void GameData::SetPetAdsProgressData(SkinAdsProgress dataSet) {
  Put(eData::ListPetAdsProgressData, Data.ListPetAdsProgressData, dataSet);
}

bool GameData::IsSkinVictoryProgressDisplayed(int id) const {
  return Contains(Data.ListIdSkinVictoryProgressDisplayed, id);
}

void GameData::SetSkinVictoryProgressDisplay(int id) {
  AddOnce(eData::ListIdSkinVictoryProgressDisplayed, Data.ListIdSkinVictoryProgressDisplayed, id);
}

void GameData::ClearSkinVictoryProgressDisplay() {
  Data.ListIdSkinVictoryProgressDisplayed.clear();
  Save(eData::ListIdSkinVictoryProgressDisplayed);
}

// --- The nursery ---

void GameData::AddNodeLevel(int modeIndex) {
  // Appends without looking for duplicates, and IsMoveVfxChildren goes by the length of this list.
  // Ask IsAddListNodeLevel first to keep one entry per mode.
  Data.ListNodeLevel.push_back(modeIndex);
  Save(eData::ListNodeLevel);
}

void GameData::ClearNodeLevel() {
  Data.ListNodeLevel.clear();
  Save(eData::ListNodeLevel);
}

void GameData::AddSkinChildren(int skinId) {
  Data.ListSkinChildren.push_back(skinId);
  Save(eData::ListSkinChildren);
}

// With NumModeEarnOneChild at 6, modes 0 to 5 can qualify; mode 6 cannot.
bool GameData::IsAddListNodeLevel() const {
  const int mode = RunState::Shared().CurrentNightPlay;
  return mode >= 0 && mode < NumModeEarnOneChild && !Contains(Data.ListNodeLevel, mode);
}

// With 3 nodes earned and NumChildren at 2, one is still waiting, so this is true.
bool GameData::IsMoveVfxChildren() const { return Data.NumChildren < std::ssize(Data.ListNodeLevel); }

// --- Personal reward cards ---

PersonalItemData* GameData::GetPersonalItemData(int id) {
  return FindRow(Data.ListPersonalItemData, &PersonalItemData::id, id);
}

// A stored card keeps its reward. If it holds value 50 and the item brings value 80 with progress
// 2, the result is value 50 with progress 2. A new card is stored whole.
void GameData::SetPresonalItemData(PersonalItemData item) {
  const PersonalItemData* stored = GetPersonalItemData(item.id);
  PersonalItemData card = stored ? *stored : item;
  card.progress = item.progress;
  card.isFlip = item.isFlip;
  card.isCollected = item.isCollected;
  Put(eData::ListPersonalItemData, Data.ListPersonalItemData, card);
}

PersonalCardOpenedRewardCountData* GameData::GetPersonalCardOpenedRewardItemData(int id) {
  return FindRow(Data.ListPersonalCardOpenedRewardCountData, &PersonalCardOpenedRewardCountData::id, id);
}

void GameData::SetPersonalCardOpenedRewardCountData(PersonalCardOpenedRewardCountData item) {
  Put(eData::ListPersonalCardOpenedRewardCountData, Data.ListPersonalCardOpenedRewardCountData, item);
}

void GameData::ResetListPersonalItemData() {
  Data.ListPersonalItemData.clear();
  Data.ListPersonalCardOpenedRewardCountData.clear();
  Save(eData::ListPersonalItemData);
  Save(eData::ListPersonalCardOpenedRewardCountData);
}

bool GameData::IsAddedListSkinIDPersonal(int id) const { return Contains(Data.listSkinIDAddedPersonal, id); }

void GameData::AddListSkinIDPersonal(int id) {
  AddOnce(eData::listSkinIDAddedPersonal, Data.listSkinIDAddedPersonal, id);
}

bool GameData::IsAddedListWeaponSkinIDPersonal(int id) const {
  return Contains(Data.ListWeaponSkinIDAddedPersonal, id);
}

void GameData::AddListWeaponSkinIDPersonal(int id) {
  AddOnce(eData::ListWeaponSkinIDAddedPersonal, Data.ListWeaponSkinIDAddedPersonal, id);
}

// --- Skills ---

bool GameData::IsSkillUnlocked(int id) const { return FindRow(Data.ListSkillData, &SkillData::id, id); }
// Saved skills are keyed by id, so the type is looked up first.
bool GameData::IsSkillUnlocked(SkillNameType type) const {
  return IsSkillUnlocked(InfoOf(ContentTables::Get().skillInfoData, type).id);
}
SkillData* GameData::GetSkillData(int id) { return FindRow(Data.ListSkillData, &SkillData::id, id); }
SkillData* GameData::GetSkillData(SkillNameType type) {
  return GetSkillData(InfoOf(ContentTables::Get().skillInfoData, type).id);
}
// A stored row is what marks a skill as unlocked, so saving one for a new id unlocks it. The level
// is taken as given; only UpgradeSkill checks the maximum.
void GameData::SetSkillData(SkillData data) { Put(eData::ListSkillData, Data.ListSkillData, data); }

// A skill without a row is left alone, and the table is not even consulted. With levelMax 3, level
// 2 becomes 3 and further calls change nothing.
void GameData::UpgradeSkill(int id) {
  const SkillData* skill = GetSkillData(id);
  if (skill && skill->level < InfoOf(ContentTables::Get().skillInfoData, id).levelMax)
    SetSkillData({id, skill->level + 1});
}

void GameData::UpgradeSkill(SkillNameType type) { UpgradeSkill(InfoOf(ContentTables::Get().skillInfoData, type).id); }

// This list holds the types themselves, so the booster table is not needed.
bool GameData::IsSkillBattleUnlocked(SkillNameType type) const { return Contains(Data.ListSkillBattleUnlocked, type); }

void GameData::UnlockSkillBattle(SkillNameType type) {
  AddOnce(eData::ListSkillBattleUnlocked, Data.ListSkillBattleUnlocked, type);
}
