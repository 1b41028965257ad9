/*
 * Brings the remote records into the game, with built-in defaults beneath them. The steps run in a
 * chain: the cloud check, the fetch, the defaults, then the reading of each record into live_. A
 * failed fetch does not break the chain, because its report sets the completion flag too. Other
 * classes can add defaults of their own through OnSetDefault and wait for
 * IsFirebaseGetDataCompleted before they read.
 */
#include "game/services/remote/firebase_remote.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/base/log.h"
#include "game/core/game_enums.h"
#include "game/core/helpers/text.h"
#include "game/services/remote/firebase_instance.h"
#include "game/services/service_log.h"
#include "platform/platform.h"

namespace {

RemoteConfigService& Service() { return *Platform::Current().remoteConfig; }

template <class Records, class Visit>
void ForEachRecord(Records& records, Visit visit) {
  std::apply([&](auto&... record) { (visit(record), ...); }, records);
}

bool ListsEachModeOnce(const std::vector<int>& order) {
  std::array<int, kPlayedModeCount> modes;
  std::iota(modes.begin(), modes.end(), 0);
  // Wrong lengths, repeats and unknown modes all fail. With three modes, {2, 0, 1} would pass, but
  // {0, 0, 1} and {0, 1} would not.
  return std::ranges::is_permutation(order, modes);
}

std::string DescribeEnding(FetchReport::Ending ending) {
  if (ending == FetchReport::Ending::Canceled) return "Fetch canceled.";
  return ending == FetchReport::Ending::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

std::string DescribeStatus(const FetchReport& report) {
  switch (report.status) {
    case FetchReport::Status::Success:
      return fmt::format("Remote data loaded and ready (last fetch time {0}).", report.time.ToString());
    case FetchReport::Status::Throttled: return "Fetch throttled until " + report.time.ToString();
    case FetchReport::Status::Pending: return "Latest Fetch call still pending.";
    case FetchReport::Status::Failed: break;
  }
  return "Fetch failed for unknown reason";
}

}  // namespace

void FirebaseRemote::SetDefaults(const Json& records) {
  ForEachRecord(defaults_, [&](auto& record) { ReadJson(records[record.kKey], record); });
  // Gives the game usable values before anything has been fetched.
  live_ = defaults_;
}

void FirebaseRemote::OnCreate() {
  SingletonComponent::OnCreate();
  // The gate calls back even when its check fails, so the fetch is tried in either case.
  FirebaseInstance::CheckAndTryInit({this, &FirebaseRemote::FetchDataAsync});
  StartRoutine(WaitFetchCompleted());
}

void FirebaseRemote::FetchDataAsync() { Service().Fetch({this, &FirebaseRemote::FetchComplete}); }

void FirebaseRemote::FetchComplete(const FetchReport& report) {
  ApiDebug(DescribeEnding(report.ending));
  // Fetched values are activated on success alone, while the flag below is set for any report;
  // otherwise the waiting routine would never go on.
  if (report.status == FetchReport::Status::Success) Service().Activate();
  ApiDebug(DescribeStatus(report));
  IsFirebaseFetchCompleted = true;
}

Routine FirebaseRemote::WaitFetchCompleted() {
  co_await Until([this] { return IsFirebaseFetchCompleted; });
  SetupDefaultConfig();
}

void FirebaseRemote::SetupDefaultConfig() {
  RemoteValues values;
  ForEachRecord(defaults_, [&](const auto& record) { values[record.kKey] = ToJson(record).Dump(); });
  // Listeners add their keys to this same map, so the signal must come before the map is moved
  // into the service.
  OnSetDefault.Emit(values);
  // The records are read in the callback, once the service has taken the defaults.
  Service().SetDefaults(std::move(values), {this, &FirebaseRemote::GetRemoteData});
}

void FirebaseRemote::GetRemoteData() {
  ForEachRecord(live_, [](auto& record) { ReadRecord(record.kKey, record); });

  // Cards, statistics and monster sizes all go by a mode's position in this order.
  std::vector<int>& order = std::get<DataConfig>(live_).OderOfMode;
  // One bad entry discards the whole remote order, as a partly repaired one could still give a
  // mode the wrong position.
  if (!ListsEachModeOnce(order)) order = std::get<DataConfig>(defaults_).OderOfMode;

  OnSetDataCompleted.Emit();
  // Set after the signal, so its listeners run before any routine that waits for this flag.
  IsFirebaseGetDataCompleted = true;
}

void FirebaseRemote::ReadObject(const std::string& key, const std::function<void(const Json&)>& take) {
  const std::string text = APIExtention::CorrectString(Service().Text(key));
  ApiDebug(fmt::format(" FirebaseRemote - key {0}:{1}", key, text));
  try {
    const Json json = Json::Parse(text);
    json.Expect(Json::Kind::Object);
    // Not reached if the text does not parse, so the caller's record then keeps the values it had.
    // An error of this type thrown while taking the values is caught and logged as well.
    take(json);
  } catch (const JsonError& error) {
    Log::Warning("the remote value of {} is ignored: {}", key, error.what());
  }
}
