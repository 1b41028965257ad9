#pragma once

#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/named_enum.h"
#include "engine/scene/callback.h"

NAMED_ENUM(CloudStatus, Available, Disabled, Outdated, Missing);

// The client that analytics, remote configuration and push messages share.
class Cloud {
 public:
  virtual ~Cloud() = default;
  // The start-up check, which comes before any other use.
  virtual void Check(Callback<CloudStatus> onAnswer) = 0;
  virtual void ListenForPush(Callback<const std::string&> onToken, Callback<const std::string&> onMessage) = 0;
};

// Texts by key.
using RemoteValues = std::map<std::string, std::string>;

struct FetchReport {
  enum class Ending { Completed, Faulted, Canceled };
  enum class Status { Success, Throttled, Failed, Pending };

  Ending ending = Ending::Completed;
  Status status = Status::Success;
  // When it was fetched, or until when fetching is throttled.
  DateTime time;
};

// Values that can be changed without a new release.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // Always asks anew. It may never answer.
  virtual void Fetch(Callback<const FetchReport&> onDone) = 0;
  // Puts the fetched values in force.
  virtual void Activate() = 0;
  virtual void SetDefaults(RemoteValues defaults, Callback<> onTaken) = 0;
  // The value in force, else the default, else an empty text.
  virtual std::string Text(const std::string& key) const = 0;
};
