#pragma once

#include <optional>
#include <tuple>

#include "game/core/singleton.h"
#include "game/services/remote/remote_records.h"
#include "platform/cloud.h"

// The one place from which the game reads remote values. Each record starts as its default and is replaced once, when
// the service has answered; without an answer the defaults stay. Readers never wait.
class FirebaseRemote : public SingletonComponent<FirebaseRemote> {
 public:
  // For the owners of further keys: to add their defaults before these go to the service, and to read their values.
  Signal<RemoteValues&> OnSetDefault;
  Signal<> OnSetDataCompleted;

  bool IsFirebaseFetchCompleted = false;
  bool IsFirebaseGetDataCompleted = false;

  // From {KEY: record, ...}. The template calls it.
  void SetDefaults(const Json& records);
  void OnCreate() override;

  const GameRemote& GetGameRemote() const { return Get<GameRemote>(); }
  const SpinConfig& GetSpinConfig() const { return Get<SpinConfig>(); }
  // Nothing in the game calls this.
  const LotteryConfig& GetLotteryConfig() const { return Get<LotteryConfig>(); }
  const DailyRewardConfig& GetDailyRewardConfig() const { return Get<DailyRewardConfig>(); }
  // Nothing in the game calls this.
  const PersonalConfig& GetPersonalConfig() const { return Get<PersonalConfig>(); }
  const SkinConfig& GetSkinConfig() const { return Get<SkinConfig>(); }
  // Nothing in the game calls this.
  const SpecialOfferConfig& GetSpecialOfferConfig() const { return Get<SpecialOfferConfig>(); }
  const SelectModeConfig& GetSelectModeConfig() const { return Get<SelectModeConfig>(); }
  const DataConfig& GetDataConfig() const { return Get<DataConfig>(); }
  const GamePlayConfig& GetGamePlayConfig() const { return Get<GamePlayConfig>(); }
  // Nothing in the game calls this.
  const BoosterBattleConfig& GetBoosterBattleConfig() const { return Get<BoosterBattleConfig>(); }
  const BoosterNormalConfig& GetBoosterNormalConfig() const { return Get<BoosterNormalConfig>(); }
  // Nothing in the game calls this.
  const ModeRunTopDown& GetModeRunTopDown() const { return Get<ModeRunTopDown>(); }
  const AdRewardConfig& GetAdRewardConfig() const { return Get<AdRewardConfig>(); }
  const PetConfig& GetPetConfig() const { return Get<PetConfig>(); }
  // Nothing in the game calls this.
  const DiamondAdsEvent& GetDiamondAdsEvent() const { return Get<DiamondAdsEvent>(); }
  const ChallengeRemote& GetChallengeRemote() const { return Get<ChallengeRemote>(); }
  // Nothing in the game calls this.
  const FirebaseService::LosePopup& GetLosePopup() const { return Get<FirebaseService::LosePopup>(); }
  const WinPopup& GetWinPopup() const { return Get<WinPopup>(); }

  // A remote list may be of any length, so it is never indexed directly. Past its end, the default record's entry
  // serves; past that too there is none, or zero:
  //
  //   int coins = FirebaseRemote::Instance()->Entry(&GameRemote::CoinWinMode, night);
  template <class Config, class T>
  std::optional<T> FindEntry(std::vector<T> Config::*list, int index) const {
    for (const Records* records : {&live_, &defaults_}) {
      const std::vector<T>& entries = std::get<Config>(*records).*list;
      if (index >= 0 && index < std::ssize(entries)) return entries[index];
    }
    return std::nullopt;
  }
  template <class Config, class T>
  T Entry(std::vector<T> Config::*list, int index) const {
    return FindEntry(list, index).value_or(T{});
  }

  // The next price from a list of rising ones, whose last entry repeats. An empty list gives way to the default's.
  template <class Config>
  std::optional<int> FindPrice(std::vector<int> Config::*prices, int owned) const {
    const Records& records = (Get<Config>().*prices).empty() ? defaults_ : live_;
    const int last = static_cast<int>((std::get<Config>(records).*prices).size()) - 1;
    const std::optional<int> price = FindEntry(prices, Clamp(owned, 0, last));
    return price && *price < 0 ? 0 : price;  // A negative one would pay the buyer.
  }

  // Reads the service's value of a key as a new record. One that does not parse is logged and leaves `record` alone.
  template <class Config>
  static void ReadRecord(const std::string& key, Config& record) {
    ReadObject(key, [&](const Json& json) { record = FromJson<Config>(json); });
  }

 private:
  using Records = std::tuple<GameRemote, SpinConfig, LotteryConfig, DailyRewardConfig, PersonalConfig, SkinConfig,
                             SpecialOfferConfig, SelectModeConfig, DataConfig, GamePlayConfig, BoosterBattleConfig,
                             BoosterNormalConfig, ModeRunTopDown, AdRewardConfig, PetConfig, DiamondAdsEvent,
                             ChallengeRemote, FirebaseService::LosePopup, WinPopup>;

  template <class Config>
  const Config& Get() const {
    return std::get<Config>(live_);
  }
  static void ReadObject(const std::string& key, const std::function<void(const Json&)>& take);

  void FetchDataAsync();
  void FetchComplete(const FetchReport& report);
  Routine WaitFetchCompleted();
  void SetupDefaultConfig();
  void GetRemoteData();

  Records defaults_;
  Records live_;
};
