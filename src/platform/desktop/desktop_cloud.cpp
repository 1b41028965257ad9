/*
 * Stands in for the cloud, remote values, analytics and attribution on a desktop, with fixed
 * answers and local files. Answers go through AnswerLater, so they come on a later frame. Fetch
 * fills fetched_, which Text does not see until Activate copies it to active_. Analytics and
 * attribution events both end in EventFile::Append, which marks each line with its sink.
 */
#include "platform/desktop/desktop_cloud.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/scene/time.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/stand_in.h"

void LocalCloud::Check(Callback<CloudStatus> onAnswer) { AnswerLater(onAnswer, CloudStatus::Available); }

void LocalCloud::ListenForPush(Callback<const std::string&> onToken, Callback<const std::string&>) {
  AnswerLater(onToken, std::string("desktop"));
}

void FileRemoteConfig::Fetch(Callback<const FetchReport&> onDone) {
  if (!Desktop().online) {
    return AnswerLater(onDone, FetchReport{FetchReport::Ending::Faulted, FetchReport::Status::Failed});
  }
  // Cleared only when online, so a fetch that fails offline keeps the values fetched before it.
  fetched_.clear();
  ReadOptionalObject(path_, [this](const Json& file) {
    for (const std::string& key : file.Keys()) {
      // Dump would put quotes round a string, so a string is stored bare; a record is stored as
      // its JSON text.
      fetched_[key] = file[key].IsString() ? file[key].AsString() : file[key].Dump();
    }
  });
  AnswerLater(onDone, FetchReport{.time = Time::Date()});
}

void FileRemoteConfig::SetDefaults(RemoteValues defaults, Callback<> onTaken) {
  defaults_ = std::move(defaults);
  AnswerLater(onTaken);
}

std::string FileRemoteConfig::Text(const std::string& key) const {
  // An active value wins over a default even when it is empty.
  if (active_.contains(key)) return active_.at(key);
  return defaults_.contains(key) ? defaults_.at(key) : "";
}

EventFile::EventFile(std::string path)
    : path_(std::move(path)), earlierPath_(std::filesystem::path(path_).replace_extension(".1.jsonl")) {
  std::error_code ignored;
  std::filesystem::remove(earlierPath_, ignored);
  StartAfresh();
}

void EventFile::StartAfresh() {
  WriteFile(path_, "");
  file_.open(path_, std::ios::app);
  written_ = 0;
}

void EventFile::Append(const char* sink, const std::string& event, const Json& parameters) {
  const std::string line = Json().Set("sink", sink).Set("event", event).Set("params", parameters).Dump() + "\n";
  // Tested before writing: with 4,194,200 bytes written, a line of 200 would pass the limit of
  // 4,194,304, so it goes whole into the fresh file.
  if (written_ + line.size() > kLargestFile) {
    // StartAfresh opens the same stream again, and opening one that is still open fails.
    file_.close();
    std::rename(path_.c_str(), earlierPath_.c_str());
    StartAfresh();
  }
  file_ << line << std::flush;
  written_ += line.size();
}

void FileAnalytics::LogEvent(const std::string& name, const Json& parameters) {
  events_->Append("analytics", name, parameters);
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  // Logged as an ordinary event: name "level" and value "3" give "user_property" with the
  // parameters {"level": "3"}.
  LogEvent("user_property", Json().Set(name, value));
}

void FileAttribution::Listen(Callback<const std::string&> onReport) {
  AnswerLater(onReport, std::string("this install came from no campaign"));
}

void FileAttribution::SendEvent(const std::string& name, const Json& values) {
  events_->Append("attribution", name, values);
}

void FileAttribution::ReportAdRevenue(const AdRevenue& revenue) {
  Json values = revenue.extras;
  values.Set("network", revenue.network)
      .Set("source", revenue.source == AdRevenue::Source::Mediation ? "mediation" : "mobile_ads")
      .Set("currency", revenue.currency)
      .Set("value", revenue.amount);
  SendEvent("ad_revenue", values);
}
