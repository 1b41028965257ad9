#pragma once

#include <functional>

#include "game/core/data/game_constants.h"
#include "game/core/data/save_store.h"
#include "game/core/singleton.h"

// Declares `Name()` and `SetName(value)` for a field of the saved record. The setter always writes the field's file.
#define SAVED_PROPERTY_AS(Name, field)                  \
  const auto& Name() const { return Data.field; }       \
  void Set##Name(decltype(GameDataSave::field) value) { \
    Data.field = std::move(value);                      \
    Save(eData::field);                                 \
  }                                                     \
  static_assert(true)
#define SAVED_PROPERTY(field) SAVED_PROPERTY_AS(field, field)

// The player's saved record, for the whole run, and the balances that the counters show of it. It loads every key when
// it is created, and every change made through it is on the disk before the call returns. The records that it hands out
// are the stored ones: edit one in place, then pass it to the matching setter to save it. They last until LoadAllData
// or ClearData.
class GameData : public SingletonComponent<GameData>, public GameConstants {
 public:
  // The lists that the data reads from the remote configuration, as they stand when asked. Whoever builds both
  // managers fills these in.
  struct RemoteLists {
    std::function<const std::string&()> namesPlayer;
    std::function<const std::vector<int>&()> orderOfModes;
    std::function<const std::vector<int>&()> totalSkins;
    std::function<const std::vector<int>&()> petsForDiamonds;
  };

  GameDataSave Data;
  RemoteLists remote;

  // The balances that the counters show. They trail the real ones while a reward's icons are in flight; they are not
  // saved.
  int CoinFake = 0;
  int DiamondFake = 0;

  // --- Loading and saving ---

  void OnCreate() override;
  void LoadAllData();
  void SaveAllData() const;
  // Starts a new player's record. The shown balances stay until the next SetDataFake.
  // Nothing in the game calls this.
  void ClearData();
  // Reads the computer players' names from the remote record into RunState::ListNamePlayerRandom.
  void LoadAsset();

  template <class T>
  static void SaveData(eData key, const T& value) {
    SaveUtility::SaveData(key, value);
  }
  template <class T>
  static void LoadData(eData key, T& variable) {
    SaveUtility::LoadData(key, variable);
  }

  // --- Currency ---

  // These move the real and the shown balance at once and post UpdateData, for a change that no icons show; a reward
  // whose icons fly moves the shown balance icon by icon instead (AddItemEffectManager::SetData). A negative value
  // spends, and nothing stops it at 0.
  void AddCurrency(ItemResourceType itemType, int value);
  // Nothing in the game calls this.
  void SetCurrency(ItemResourceType itemType, int value);
  // Brings the shown balances up to the real ones.
  void SetDataFake();

  // --- Plain values ---

  // First times and consent.
  SAVED_PROPERTY(FirstOpen);
  SAVED_PROPERTY(FirstLogin);
  SAVED_PROPERTY(FirstPlay);
  SAVED_PROPERTY(Rated);
  SAVED_PROPERTY(GDPR);
  SAVED_PROPERTY(GDPRShowed);

  // These two setters leave the shown balances alone and post nothing: see AddCurrency.
  SAVED_PROPERTY(Coin);
  SAVED_PROPERTY(Diamond);

  // Progress.
  SAVED_PROPERTY(CurrentNight);
  SAVED_PROPERTY(VictoryCount);
  SAVED_PROPERTY(LoseCount);
  SAVED_PROPERTY(CountGoBackHome);
  SAVED_PROPERTY(CountWinShowMoreDiamond);
  SAVED_PROPERTY(CountGamePlay);
  SAVED_PROPERTY(CountGameStart);
  SAVED_PROPERTY(CurrentWinCount);
  SAVED_PROPERTY(CurrentLevelRunMode);
  SAVED_PROPERTY(CurrentLevelRLGL);
  SAVED_PROPERTY(CheckVictoryUnlockMode);
  SAVED_PROPERTY(NumChildren);

  // Settings.
  SAVED_PROPERTY(PlayerName);
  SAVED_PROPERTY(MuteAll);
  SAVED_PROPERTY(Music);
  SAVED_PROPERTY(SoundFX);
  SAVED_PROPERTY(Vibrate);
  SAVED_PROPERTY(MasterVolume);
  SAVED_PROPERTY(MusicVolume);
  SAVED_PROPERTY(SoundFXVolume);

  // The daily reward and the wheel.
  SAVED_PROPERTY(IndexOfDayDaily);
  SAVED_PROPERTY(DayClamReward);
  SAVED_PROPERTY(Day);
  SAVED_PROPERTY(FirstDay);
  SAVED_PROPERTY(FirstTimeOpenSpin);
  SAVED_PROPERTY(StartAngleSpin);
  SAVED_PROPERTY(TimeSpin);
  SAVED_PROPERTY(IdSkinSpin);
  SAVED_PROPERTY(IdWeaponSkinSpin);

  // Pets, offers and the challenge.
  SAVED_PROPERTY(PetIdSelected);
  SAVED_PROPERTY(ProgressSkinVictoryCurrentCount);
  SAVED_PROPERTY(IdSkinGetChallenge);
  SAVED_PROPERTY(IdPetGetChallenge);
  SAVED_PROPERTY(EventDiamondAdsEnded);
  SAVED_PROPERTY(TimeEventDiamondAds);
  SAVED_PROPERTY(DayShowEventDiamondAds);
  SAVED_PROPERTY_AS(LevelCurrentChallenge, CurrentChallengeLevel);
  SAVED_PROPERTY_AS(TimeResetPersonal, timeResetPersonal);
  SAVED_PROPERTY_AS(BattleSkillSelected, SkillBattleSelected);

  // It stops at the last level, and raises LevelUnlocked.
  int CurrentLevel() const { return Data.CurrentLevel; }
  void SetCurrentLevel(int level);
  int LevelUnlocked() const { return Data.LevelUnlocked; }
  void SetLevelUnlocked(int level);
  // These two write only when the value changes.
  int SkinSelectedID() const { return Data.SkinSelectedID; }
  void SetSkinSelectedID(int id);
  int TrySkinSelectedID() const { return Data.TrySkinSelectedID; }
  // Nothing in the game calls this.
  void SetTrySkinSelectedID(int id);

  // --- Modes ---

  static int IndexOfModeGameType(ModeGameType mode) { return static_cast<int>(mode); }
  // The position of a mode's card in the remote order; -1 if it has none.
  static int GetIndexIngame(int modeIndex);
  static int CurrentIndexInGame();
  // The name of the mode CurrentNight, as analytics know it.
  std::string CurrentModeText() const;

  // The statistics kept under that card position, made if there are none yet.
  LevelPlayInfoData& GetLevelPlayInfoData(int id);
  // The same for a mode index.
  LevelPlayInfoData& GetLevelPlayInfoDataWithOrder(int modeIndex);
  // Saves the list. A record with a new id is added; a changed copy of a stored one is ignored.
  void SetLevelPlayInfoData(const LevelPlayInfoData& dataValue);
  // Adds one to a statistic of the mode, and saves it.
  void CountForMode(int modeIndex, int LevelPlayInfoData::*counter);

  const std::vector<int>& ListLevelUnlockID() const { return Data.ListLevelUnlockID; }
  // Nothing in the game calls these.
  bool CheckLevelUnlock(int id) const;
  void UnlockLevel(int id);
  void LockLevel(int id);

  // --- Skins and pets ---

  bool CheckSkinUnlock(int id) const;
  // Nothing in the game calls this.
  bool CheckSkinSelected(int id) const { return id == Data.SkinSelectedID; }
  void UnlockSkin(int id);
  // Nothing in the game calls this.
  void LockSkin(int id);
  // The skins on sale that the player does not own.
  std::vector<int> ListIdSkinLock() const;

  bool CheckPetUnlock(int id) const;
  // Nothing in the game calls this.
  bool IsPetSelected(int id) const { return id == Data.PetIdSelected; }
  void UnlockPet(int id);
  // The pets sold for diamonds that the player does not own.
  std::vector<int> ListIdPetDiamondLock() const;

  // Null until a video has been watched for it.
  SkinAdsProgress* GetSkinAdsProgressData(int id);
  SkinAdsProgress* GetPetAdsProgressData(int id);
  void SetSkinAdsProgressData(SkinAdsProgress dataSet);
  void SetPetAdsProgressData(SkinAdsProgress dataSet);

  // The skins that have been offered after a victory.
  bool IsSkinVictoryProgressDisplayed(int id) const;
  void SetSkinVictoryProgressDisplay(int id);
  void ClearSkinVictoryProgressDisplay();

  // --- The nursery ---

  const std::vector<int>& ListNodeLevel() const { return Data.ListNodeLevel; }
  const std::vector<int>& ListSkinChildren() const { return Data.ListSkinChildren; }
  void AddNodeLevel(int modeIndex);
  void ClearNodeLevel();
  void AddSkinChildren(int skinId);
  // Whether the mode just played has a rescue node that it has not earned yet.
  bool IsAddListNodeLevel() const;
  // Whether an earned node has yet to be lit on the home screen.
  // Nothing in the game calls this.
  bool IsMoveVfxChildren() const;

  // --- Personal reward cards ---

  const std::deque<PersonalItemData>& ListPersonalItemData() const { return Data.ListPersonalItemData; }
  PersonalItemData* GetPersonalItemData(int id);
  // Of a card that is already stored, only the progress and the two flags change.
  // Nothing in the game calls these.
  void SetPresonalItemData(PersonalItemData item);
  PersonalCardOpenedRewardCountData* GetPersonalCardOpenedRewardItemData(int id);
  void SetPersonalCardOpenedRewardCountData(PersonalCardOpenedRewardCountData item);
  void ResetListPersonalItemData();
  bool IsAddedListSkinIDPersonal(int id) const;
  void AddListSkinIDPersonal(int id);
  bool IsAddedListWeaponSkinIDPersonal(int id) const;
  void AddListWeaponSkinIDPersonal(int id);

  // --- Skills. A type that the booster table lacks throws. ---

  bool IsSkillUnlocked(int id) const;
  bool IsSkillUnlocked(SkillNameType type) const;
  SkillData* GetSkillData(int id);
  SkillData* GetSkillData(SkillNameType type);
  void SetSkillData(SkillData data);
  // By one level, up to its highest.
  void UpgradeSkill(int id);
  void UpgradeSkill(SkillNameType type);
  // Nothing in the game calls these.
  bool IsSkillBattleUnlocked(SkillNameType type) const;
  void UnlockSkillBattle(SkillNameType type);

 private:
  void Save(eData key) const;
  void OnAllDataLoaded() const;

  template <class T>
  void AddOnce(eData key, std::vector<T>& list, T value);
  void RemoveFirst(eData key, std::vector<int>& list, int value);
  template <class Row>
  void Put(eData key, std::deque<Row>& rows, const Row& row);
};

#undef SAVED_PROPERTY
#undef SAVED_PROPERTY_AS
