#pragma once

// The remote records: one small record for each key.

#include "engine/base/record.h"

// The values that can be changed without a release, one record for each remote key; docs/remote-config.md describes
// them. A field that the remote text lacks is zero or empty. The defaults are in assets/config/remote_defaults.json.
// Some records and fields are carried although nothing reads them.

// General rewards and switches.
struct GameRemote {
  static constexpr char kKey[] = "GameRemote";

  bool NoInternetBlock = false;
  int CoinGetInReward = 0;       // For a video in the shops.
  int DiamondGetInReward = 0;    // For a video when diamonds run short, and on the victory popup.
  std::vector<int> CoinWinMode;  // By mode index.
  int DiamondWinMode = 0;
  float SizeCameraGameplay = 0;
  bool useAdsIngame = false;
  int DiamondGetInGift = 0;  // Offered in place of a new skin.
  bool useAppopenFloor = false;
  bool ShowMoregameVictory = false;  // The victory popup promotes other games.
  int BonusDiamondRewardAds = 0;     // On top of every video's own reward.
  int MoreTimeLoseNormal = 0;        // Seconds granted by the more-time offer.
  int CoinIngameValue = 0;
  int DiamondIngameValue = 0;
  bool ShowInterOnTarget = false;  // An interstitial follows each delivery in a night.
  bool ShowBannerIngame = false;
  RECORD_FIELDS(NoInternetBlock, CoinGetInReward, DiamondGetInReward, CoinWinMode, DiamondWinMode, SizeCameraGameplay,
                useAdsIngame, DiamondGetInGift, useAppopenFloor, ShowMoregameVictory, BonusDiamondRewardAds,
                MoreTimeLoseNormal, CoinIngameValue, DiamondIngameValue, ShowInterOnTarget, ShowBannerIngame);
};

// The lucky wheel. The four lists hold one entry for each slice.
struct SpinConfig {
  static constexpr char kKey[] = "SpinConfig";

  int TimeResetSpin = 0;                  // Hours between free spins.
  std::vector<float> ListPercentageSpin;  // Weights; only their ratios matter.
  std::vector<int> ListTypeSpinReward;    // RewardType.
  std::vector<int> ListTypeSpin;          // ItemResourceType.
  std::vector<int> ListValueSpin;
  int DefaultSpinReward = 0;
  int DefaultDiamondSpinReward = 0;
  int StarSpin = 0;
  int DiamondSpin = 0;
  RECORD_FIELDS(TimeResetSpin, ListPercentageSpin, ListTypeSpinReward, ListTypeSpin, ListValueSpin, DefaultSpinReward,
                DefaultDiamondSpinReward, StarSpin, DiamondSpin);
};

struct LotteryConfig {
  static constexpr char kKey[] = "LotteryConfig";

  int MaxCountAdsRewardSkin = 0;
  bool FreeLotteryFirstOpen = false;
  std::vector<int> LevelShowLottery;
  RECORD_FIELDS(MaxCountAdsRewardSkin, FreeLotteryFirstOpen, LevelShowLottery);
};

// The seven days. Days 1 and 6 pay diamonds, the others coins; days 3 and 5 pay only if their skin is owned.
struct DailyRewardConfig {
  static constexpr char kKey[] = "DailyRewardConfig";

  int FirstDailyRewardLevel = 0;
  int DailySkinDay3 = 0;
  int DailySkinDay5 = 0;
  int DailySkinDay7 = 0;
  int DailyGiftDay1 = 0;
  int DailyGiftDay2 = 0;
  int DailyGiftDay3 = 0;
  int DailyGiftDay4 = 0;
  int DailyGiftDay5 = 0;
  int DailyGiftDay6 = 0;
  int DailyGiftDay7 = 0;
  int DiamonDay7 = 0;
  int DailyGiftDay7HadSkin = 0;
  int DiamonDay7HadSkin = 0;
  RECORD_FIELDS(FirstDailyRewardLevel, DailySkinDay3, DailySkinDay5, DailySkinDay7, DailyGiftDay1, DailyGiftDay2,
                DailyGiftDay3, DailyGiftDay4, DailyGiftDay5, DailyGiftDay6, DailyGiftDay7, DiamonDay7,
                DailyGiftDay7HadSkin, DiamonDay7HadSkin);
};

struct PersonalConfig {
  static constexpr char kKey[] = "PersonalConfig";

  int TimeResetPersonal = 0;
  int CommonItemAdsCount = 0;
  int EpicItemAdsCount = 0;
  int RareItemAdsCount = 0;
  int WeaponItemAdsCount = 0;
  int LevelShowTutorialPersonal = 0;
  RECORD_FIELDS(TimeResetPersonal, CommonItemAdsCount, EpicItemAdsCount, RareItemAdsCount, WeaponItemAdsCount,
                LevelShowTutorialPersonal);
};

// The skin shop, whose three pages sell for videos, diamonds and coins.
struct SkinConfig {
  static constexpr char kKey[] = "SkinConfig";

  std::vector<int> ListTotalSkin;
  std::vector<int> ListSkinRandompage1;
  std::vector<int> ListSkinRandompage2;
  std::vector<int> ListSkinRandompage3;
  std::vector<int> ListPirceRandom;         // Coins, by how many skins of page 3 are owned.
  std::vector<int> ListPriceRandomDiamond;  // Diamonds, by how many skins of page 2 are owned.
  std::vector<int> SkinProgress;            // Videos to watch, by skin id.
  int DiamondUnlockSkin = 0;
  RECORD_FIELDS(ListTotalSkin, ListSkinRandompage1, ListSkinRandompage2, ListSkinRandompage3, ListPirceRandom,
                ListPriceRandomDiamond, SkinProgress, DiamondUnlockSkin);
};

struct SpecialOfferConfig {
  static constexpr char kKey[] = "SpecialOfferConfig";

  int TimeResetEvent = 0;
  RECORD_FIELDS(TimeResetEvent);
};

// The mode cards. Prices go by card position.
struct SelectModeConfig {
  static constexpr char kKey[] = "SelectModeConfig";

  std::vector<int> DiamondUnlockNight;
  bool CheckVictoryUnlockMode = false;  // The cards' titles are numbered.
  bool UseDiamondPlayMode = false;      // Every play costs diamonds, instead of unlocking a mode once.
  std::vector<int> DiamondPlayMode;
  RECORD_FIELDS(DiamondUnlockNight, CheckVictoryUnlockMode, UseDiamondPlayMode, DiamondPlayMode);
};

struct DataConfig {
  static constexpr char kKey[] = "DataConfig";

  std::string ListNamePlayer;   // For computer players, separated by ";".
  std::vector<int> OderOfMode;  // The mode index of each card.
  RECORD_FIELDS(ListNamePlayer, OderOfMode);
};

struct GamePlayConfig {
  static constexpr char kKey[] = "GamePlayConfig";

  bool InfinityRevive = false;
  int ReviveTimeBonus = 0;              // Seconds.
  std::vector<float> BossScale;         // By card position.
  std::vector<int> NightTargetObjects;  // By mode index.
  bool EasyOnFirstPlay = false;         // Until the first win: more time, an automatic revive, monsters far off.
  bool FreeRevive = false;              // After two declined offers the next is free.
  RECORD_FIELDS(InfinityRevive, ReviveTimeBonus, BossScale, NightTargetObjects, EasyOnFirstPlay, FreeRevive);
};

struct BoosterBattleConfig {
  static constexpr char kKey[] = "BoosterBattleConfig";

  std::vector<int> BoosterItemPrice;
  RECORD_FIELDS(BoosterItemPrice);
};

struct BoosterNormalConfig {
  static constexpr char kKey[] = "BoosterNormalConfig";

  int MoreTimeBooster = 0;  // Seconds.
  RECORD_FIELDS(MoreTimeBooster);
};

// The prizes of the room race, by rank from 0.
struct ModeRunTopDown {
  static constexpr char kKey[] = "ModeRunTopDown";

  std::vector<int> ListTypeReward;  // 0 coins, 1 diamonds.
  std::vector<int> ListValueReward;
  RECORD_FIELDS(ListTypeReward, ListValueReward);
};

// What the two video buttons of the shop pay.
struct AdRewardConfig {
  static constexpr char kKey[] = "AdRewardConfig";

  int coinAdsAmount = 0;
  int diamondAdsAmount = 0;
  RECORD_FIELDS(coinAdsAmount, diamondAdsAmount);
};

// The pet shop, whose two pages sell for videos and diamonds.
struct PetConfig {
  static constexpr char kKey[] = "PetConfig";

  std::vector<int> ListSkinProgress;
  std::vector<int> ListSkinUnlockWithDiamond;
  std::vector<int> ListDiamondUnlock;   // By how many pets of the second page are owned.
  std::vector<int> ListProgressUnlock;  // Videos to watch, by pet id.
  RECORD_FIELDS(ListSkinProgress, ListSkinUnlockWithDiamond, ListDiamondUnlock, ListProgressUnlock);
};

struct DiamondAdsEvent {
  static constexpr char kKey[] = "DiamondAdsEvent";

  int TimeCountdownDiamondAdsEvent = 0;
  int DiamondAdsEventValue = 0;
  RECORD_FIELDS(TimeCountdownDiamondAdsEvent, DiamondAdsEventValue);
};

// The challenge's fee and its prize.
struct ChallengeRemote {
  static constexpr char kKey[] = "ChallengeRemote";

  int DiamondSpendChallenge = 0;
  int DiamondReward = 0;
  int CoinReward = 0;
  RECORD_FIELDS(DiamondSpendChallenge, DiamondReward, CoinReward);
};

// In a namespace, because a screen has the same name.
namespace FirebaseService {
struct LosePopup {
  static constexpr char kKey[] = "LosePopup";

  bool isReplay = false;
  RECORD_FIELDS(isReplay);
};
}  // namespace FirebaseService

struct WinPopup {
  static constexpr char kKey[] = "WinPopup";

  bool IsNewWinPopup = false;  // The first win of the first night gets a panel of its own.
  RECORD_FIELDS(IsNewWinPopup);
};
