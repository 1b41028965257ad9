#pragma once

#include <deque>

#include "engine/base/record.h"
#include "game/core/game_enums.h"

// What is saved. The names of the keys and of the records' fields are in the players' files, odd spellings included.

// The play statistics of one mode.
struct LevelPlayInfoData {
  bool levelUnlocked = false;
  // The position of the mode's card, not its index.
  int levelId = 0;
  int playCount = 0;
  int victoryCount = 0;
  int loseCount = 0;
  int deadCount = 0;
  int reviveCount = 0;
  int skipCount = 0;
  int score = 0;
  RECORD_FIELDS(levelUnlocked, levelId, playCount, victoryCount, loseCount, deadCount, reviveCount, skipCount, score);
};

// The videos watched towards one locked skin or pet.
struct SkinAdsProgress {
  int id = -1;
  int currentProgress = 0;
  RECORD_FIELDS(id, currentProgress);
};

// A personal reward card.
struct PersonalItemData {
  int id = 0;
  int idRewardType = 0;
  RewardType rewardType = RewardType::None;
  ItemResourceType itemResourceType = ItemResourceType::None;
  int rewardValue = 0;
  int progress = 0;
  bool isFlip = false;
  bool isCollected = false;
  RECORD_FIELDS(id, idRewardType, rewardType, itemResourceType, rewardValue, progress, isFlip, isCollected);
};

struct PersonalCardOpenedRewardCountData {
  int id = 0;
  int count = 0;
  RECORD_FIELDS(id, count);
};

struct SkillData {
  int id = 0;
  int level = 0;
  RECORD_FIELDS(id, level);
};

// One key, and so one file, for each field of GameDataSave.
NAMED_ENUM(eData, None, FirstOpen, FirstLogin, FirstPlay, Rated, GDPR = 7, GDPRShowed, Coin, Diamond, CurrentLevel,
           LevelUnlocked, CurrentNight, VictoryCount, LoseCount, CountGoBackHome, CountWinShowMoreDiamond,
           CountGamePlay, CountGameStart, CurrentWinCount, CurrentLevelRunMode, CurrentLevelRLGL, ListLevelPlayInfoData,
           ListLevelUnlockID, CheckVictoryUnlockMode, MuteAll, Music, SoundFX, Vibrate, MasterVolume, MusicVolume,
           SoundFXVolume, SkinSelectedID, TrySkinSelectedID, ListSkinUnlockedID, LastSkinSelectedID,
           ListSkinAdsProgressData, CountRewardLottery, LevelShowLottery, IndexOfDayDaily, DayClamReward, Day, FirstDay,
           ListPersonalItemData, listSkinIDAddedPersonal, ListWeaponSkinIDAddedPersonal,
           ListPersonalCardOpenedRewardCountData, timeResetPersonal, FirstTimeOpenSpin, StartAngleSpin, TimeSpin,
           IdSkinSpin, IdWeaponSkinSpin, ListSkillData = 57, PlayerName, SkillBattleSelected, ListSkillBattleUnlocked,
           ProgressSkinVictoryCurrentCount, ListIdSkinVictoryProgressDisplayed, CurrentChallengeLevel,
           IdSkinGetChallenge, IdPetGetChallenge, PetIdSelected, ListPetUnlocked, ListPetAdsProgressData,
           EventDiamondAdsEnded, TimeEventDiamondAds, DayShowEventDiamondAds, ListSkinChildren, ListNodeLevel,
           NumChildren);

// The player's whole progress, with a new player's values. An id of -1 means none. Records lie in deques, so that one
// which has been handed out stays where it is when another is added.
struct GameDataSave {
  // First times and consent.
  bool FirstOpen = false;
  bool FirstLogin = false;  // The story has been shown.
  bool FirstPlay = false;   // The profile popup has been shown.
  bool Rated = false;
  bool GDPR = true;
  bool GDPRShowed = false;

  // Balances and progress.
  int Coin = 0;
  int Diamond = 0;
  int CurrentLevel = 0;
  int LevelUnlocked = 0;
  int CurrentNight = 0;  // A ModeGameType.
  int VictoryCount = 0;
  int LoseCount = 0;
  int CountGoBackHome = 0;
  int CountWinShowMoreDiamond = 0;
  int CountGamePlay = 0;
  int CountGameStart = 0;
  int CurrentWinCount = 0;
  int CurrentLevelRunMode = 0;
  int CurrentLevelRLGL = -1;
  std::deque<LevelPlayInfoData> ListLevelPlayInfoData;
  std::vector<int> ListLevelUnlockID;
  bool CheckVictoryUnlockMode = true;

  // Settings. Volumes run from 0 to 1.
  bool MuteAll = false;
  bool Music = true;
  bool SoundFX = true;
  bool Vibrate = true;
  float MasterVolume = 1;
  float MusicVolume = 1;
  float SoundFXVolume = 1;

  // Skins.
  int SkinSelectedID = 0;
  int TrySkinSelectedID = -1;
  std::vector<int> ListSkinUnlockedID{0};
  int LastSkinSelectedID = -1;
  std::deque<SkinAdsProgress> ListSkinAdsProgressData;

  // The lottery, the daily reward (its dates are days of the year) and the personal reward cards.
  int CountRewardLottery = 0;
  int LevelShowLottery = 0;
  int IndexOfDayDaily = 0;
  int DayClamReward = 0;
  int Day = 0;
  int FirstDay = 0;
  std::deque<PersonalItemData> ListPersonalItemData;
  std::vector<int> listSkinIDAddedPersonal{0};
  std::vector<int> ListWeaponSkinIDAddedPersonal{0};
  std::deque<PersonalCardOpenedRewardCountData> ListPersonalCardOpenedRewardCountData;
  std::string timeResetPersonal;

  // The wheel.
  bool FirstTimeOpenSpin = false;
  float StartAngleSpin = 22.5f;
  std::string TimeSpin;  // Of the last free spin.
  int IdSkinSpin = -1;
  int IdWeaponSkinSpin = -1;

  // The player and the offers after a victory.
  std::deque<SkillData> ListSkillData;
  std::string PlayerName = "Player #4587";
  SkillNameType SkillBattleSelected = SkillNameType::None;
  std::vector<SkillNameType> ListSkillBattleUnlocked;
  int ProgressSkinVictoryCurrentCount = 0;
  std::vector<int> ListIdSkinVictoryProgressDisplayed;

  // The challenge, pets and the diamond event.
  int CurrentChallengeLevel = 0;
  int IdSkinGetChallenge = -1;
  int IdPetGetChallenge = -1;
  int PetIdSelected = -1;
  std::vector<int> ListPetUnlocked{-1};
  std::deque<SkinAdsProgress> ListPetAdsProgressData;
  bool EventDiamondAdsEnded = false;
  std::string TimeEventDiamondAds;
  std::string DayShowEventDiamondAds;

  // The nursery: the rescued children's skins, the modes whose node is earned, and how many nodes home has lit.
  std::vector<int> ListSkinChildren;
  std::vector<int> ListNodeLevel;
  int NumChildren = 0;

  RECORD_FIELDS(FirstOpen, FirstLogin, FirstPlay, Rated, GDPR, GDPRShowed, Coin, Diamond, CurrentLevel, LevelUnlocked,
                CurrentNight, VictoryCount, LoseCount, CountGoBackHome, CountWinShowMoreDiamond, CountGamePlay,
                CountGameStart, CurrentWinCount, CurrentLevelRunMode, CurrentLevelRLGL, ListLevelPlayInfoData,
                ListLevelUnlockID, CheckVictoryUnlockMode, MuteAll, Music, SoundFX, Vibrate, MasterVolume, MusicVolume,
                SoundFXVolume, SkinSelectedID, TrySkinSelectedID, ListSkinUnlockedID, LastSkinSelectedID,
                ListSkinAdsProgressData, CountRewardLottery, LevelShowLottery, IndexOfDayDaily, DayClamReward, Day,
                FirstDay, ListPersonalItemData, listSkinIDAddedPersonal, ListWeaponSkinIDAddedPersonal,
                ListPersonalCardOpenedRewardCountData, timeResetPersonal, FirstTimeOpenSpin, StartAngleSpin, TimeSpin,
                IdSkinSpin, IdWeaponSkinSpin, ListSkillData, PlayerName, SkillBattleSelected, ListSkillBattleUnlocked,
                ProgressSkinVictoryCurrentCount, ListIdSkinVictoryProgressDisplayed, CurrentChallengeLevel,
                IdSkinGetChallenge, IdPetGetChallenge, PetIdSelected, ListPetUnlocked, ListPetAdsProgressData,
                EventDiamondAdsEnded, TimeEventDiamondAds, DayShowEventDiamondAds, ListSkinChildren, ListNodeLevel,
                NumChildren);
};
