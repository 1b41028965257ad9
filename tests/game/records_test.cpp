#include <set>

#include "engine/base/type_name.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/save_store.h"
#include "game/services/ads/api_infor.h"
#include "game/services/mobile_notification_manager.h"
#include "game/services/promotion/moregame_infor.h"
#include "game/services/promotion/store_buttons.h"
#include "game/services/remote/firebase_remote.h"
#include "game/services/veltrix_settings.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "support/services_test.h"

// Every record that is saved, read from the remote configuration or read from a file, written with a value in each
// field that differs from its default, must read back the same. A member that its RECORD_FIELDS leaves out would
// silently keep its default, so each record must also list every one of its members, once.

namespace {

// Converts to anything; an aggregate takes as many of these as it has members.
struct AnyValue {
  template <class T>
  operator T() const;
};

template <class T, class... Taken>
constexpr size_t MemberCount() {
  if constexpr (requires { T{Taken{}..., AnyValue{}}; }) {
    return MemberCount<T, Taken..., AnyValue>();
  } else {
    return sizeof...(Taken);
  }
}

// Moves every field away from its default, down to the records inside vectors, and checks each record's list.
template <class T>
void Vary(T& value) {
  if constexpr (Record<T>) {
    const std::vector<std::string_view>& names = T::FieldTable().names;
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size())
        << TypeName(typeid(T)) << " lists a field twice";
    if constexpr (std::is_aggregate_v<T>) {
      EXPECT_EQ(names.size(), MemberCount<T>()) << TypeName(typeid(T)) << " leaves a member out of its RECORD_FIELDS";
    }
    value.VisitFields([](auto&... fields) { (Vary(fields), ...); });
  } else if constexpr (std::is_same_v<T, bool>) {
    value = !value;
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(static_cast<int>(value) + 1);
  } else if constexpr (std::is_arithmetic_v<T>) {
    value += 3;
  } else if constexpr (std::is_same_v<T, std::string>) {
    value += "~é";
  } else if constexpr (std::is_same_v<T, Vec2>) {
    value += Vec2{1, 2};
  } else if constexpr (std::is_same_v<T, Json>) {
    value = Json().Set("varied", 1);
  } else {
    typename T::value_type item{};
    Vary(item);
    value.push_back(item);
  }
}

template <class T>
T Varied() {
  T value{};
  Vary(value);
  return value;
}

template <class... Records>
struct RecordList {};

using RemoteRecords = RecordList<GameRemote, SpinConfig, LotteryConfig, DailyRewardConfig, PersonalConfig, SkinConfig,
                                 SpecialOfferConfig, SelectModeConfig, DataConfig, GamePlayConfig, BoosterBattleConfig,
                                 BoosterNormalConfig, ModeRunTopDown, AdRewardConfig, PetConfig, DiamondAdsEvent,
                                 ChallengeRemote, FirebaseService::LosePopup, WinPopup, ApiInfor, MoregameInfors>;
using FileRecords = RecordList<GameDataSave, VeltrixSettings, StatsCharacter, CharacterStats, LevelRedGreenLightData,
                               MobileNotificationConfig, ConfigData, OpenStore::StoreData>;

class GameRecords : public ServicesTest {};

TEST_F(GameRecords, EveryFieldOfEveryRecordComesBackThroughItsText) {
  const auto check = []<class... Each>(RecordList<Each...>) {
    const auto one = []<class T>(const T& written) {
      const Json json = ToJson(written);
      EXPECT_EQ(ToJson(FromJson<T>(Json::Parse(json.Dump()))), json) << TypeName(typeid(T));
    };
    (one(Varied<Each>()), ...);
  };
  check(RemoteRecords{});
  check(FileRecords{});
}

TEST_F(GameRecords, EverySavedFieldComesBackFromItsFile) {
  Launch();
  const GameDataSave written = Varied<GameDataSave>();
  GameDataControl::SaveAllData(written);
  GameDataSave read;
  GameDataControl::LoadAllData(read);
  EXPECT_EQ(ToJson(read), ToJson(written));
}

TEST_F(GameRecords, EveryRemoteFieldComesBackFromTheService) {
  const auto remote = []<class... Each>(RecordList<Each...>) {
    Json all = Json::Object();
    (all.Set(Each::kKey, ToJson(Varied<Each>())), ...);
    return all;
  }(RemoteRecords{});
  SetRemote(remote.Dump());
  Launch();
  [&]<class... Each>(RecordList<Each...>) {
    const auto one = [&]<class T>(T read) {
      FirebaseRemote::ReadRecord(T::kKey, read);
      EXPECT_EQ(ToJson(read), remote[T::kKey]) << T::kKey;
    };
    (one(Each{}), ...);
  }(RemoteRecords{});
}

}  // namespace
