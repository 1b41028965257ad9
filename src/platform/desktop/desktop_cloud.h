#pragma once

#include <fstream>
#include <memory>

#include "platform/analytics.h"
#include "platform/cloud.h"

// Always available. It hands out a push token, and no message ever comes.
class LocalCloud : public Cloud {
 public:
  void Check(Callback<CloudStatus> onAnswer) override;
  void ListenForPush(Callback<const std::string&> onToken, Callback<const std::string&> onMessage) override;
};

// Answers from a file of the form {KEY: record, ...}, in which a string in place of a record is passed on as its text.
// Offline, the fetch fails.
class FileRemoteConfig : public RemoteConfigService {
 public:
  explicit FileRemoteConfig(std::string path) : path_(std::move(path)) {}

  void Fetch(Callback<const FetchReport&> onDone) override;
  void Activate() override { active_ = fetched_; }
  void SetDefaults(RemoteValues defaults, Callback<> onTaken) override;
  std::string Text(const std::string& key) const override;

 private:
  std::string path_;
  RemoteValues defaults_;
  RemoteValues fetched_;
  RemoteValues active_;
};

// This launch's events, one line of JSON each. Past a few megabytes the file moves to the name with ".1" before its
// ending, in place of the one there, and a fresh one starts: a long launch keeps its last events, in two files at most.
class EventFile {
 public:
  static constexpr size_t kLargestFile = size_t{4} << 20;

  explicit EventFile(std::string path);
  void Append(const char* sink, const std::string& event, const Json& parameters);

 private:
  void StartAfresh();

  std::string path_;
  std::string earlierPath_;
  std::ofstream file_;
  size_t written_ = 0;
};

class FileAnalytics : public AnalyticsService {
 public:
  explicit FileAnalytics(std::shared_ptr<EventFile> events) : events_(std::move(events)) {}

  void EnableCollection() override {}
  void LogEvent(const std::string& name, const Json& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  std::shared_ptr<EventFile> events_;
};

// No campaign brings a player to a desktop, and there is no uninstall to notice.
class FileAttribution : public AttributionService {
 public:
  explicit FileAttribution(std::shared_ptr<EventFile> events) : events_(std::move(events)) {}

  void Start(const std::string&, const std::string&) override {}
  void Listen(Callback<const std::string&> onReport) override;
  void SendEvent(const std::string& name, const Json& values) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
  void SetUninstallToken(const std::string&) override {}

 private:
  std::shared_ptr<EventFile> events_;
};
