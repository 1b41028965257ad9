/*
 * Gives the game its device, preferences and notification list from local files. The identifier is
 * settled in the DesktopDevice constructor, which throws when it can be neither read nor stored,
 * so no run goes on with an identifier that the next launch would not find. Preferences are read
 * once and then served from memory, and each changed value rewrites the file. Notifications are
 * only written, never read back.
 */
#include "platform/desktop/desktop_device.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/desktop/stand_in.h"

namespace {

constexpr int kIndent = 2;
// A thousand times the identifier's line.
constexpr size_t kLargestIdFile = size_t{32} << 10;

// Not drawn from the run's stream: a first launch must play like any other.
std::string MakeUniqueId() {
  std::random_device entropy;
  // Four 32-bit draws, each padded to eight hex digits, make 32 characters, leading zeros
  // included.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

// A folder that can't be opened counts as holding no saves, as the iterator then starts at its
// end.
int CountSaves(const std::string& folder) {
  std::error_code ignored;
  return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(folder, ignored),
                                                [](const auto& file) { return file.path().extension() == ".dat"; }));
}

std::string LoadUniqueId(const std::string& folder) {
  const std::string path = folder + "/device-id";
  const FileRead stored = ReadDataFile(path, kLargestIdFile);
  // Replacing an identifier that is only unreadable for now, or damaged, would lose every save for good.
  if (stored.outcome != FileRead::Outcome::Read && stored.outcome != FileRead::Outcome::Absent) {
    throw std::runtime_error(fmt::format("can't read {}: {}", path, stored.problem));
  }
  // Only the first line counts. If it is blank, the identifier is taken as missing and a new one
  // is made.
  std::string id(Trim(Split(stored.bytes, '\n').front()));
  if (!id.empty()) return id;
  if (const int saves = CountSaves(folder)) {
    Log::Warning(
        "{} is missing or empty beside {} saves, which can't be read without it; they stay in the folder, "
        "and this launch starts afresh",
        path, saves);
  }
  id = MakeUniqueId();
  // Failing here is better than going on: saves made under an identifier that was never stored
  // could not be read at the next launch.
  if (!WriteFile(path, id + "\n")) throw std::runtime_error("can't write " + path);
  return id;
}

}  // namespace

// The folder is read from options_, not from the moved-from parameter. That works because options_
// is declared before uniqueId_ and so is initialized first.
DesktopDevice::DesktopDevice(DesktopOptions options)
    : options_(std::move(options)), uniqueId_(LoadUniqueId(options_.dataFolder)) {}

bool DesktopDevice::IsAppInstalled(const std::string& packageId) const {
  return std::ranges::count(Desktop().installedApps, packageId) > 0;
}

// The answer is settled now and delivered later, so going offline in between doesn't change it.
void DesktopDevice::RequestReview(Callback<bool> onAnswer) { AnswerLater(onAnswer, IsOnline()); }

void DesktopDevice::Launch(const std::string& checkedLink) {
  Log::Info("opening {}", checkedLink);
  Desktop().openedLinks.push_back(checkedLink);
  if (options_.openInBrowser) options_.openInBrowser(checkedLink);
}

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
  // A damaged file leaves values_ empty but writable_ true, so the next changed value replaces it.
  writable_ = ReadOptionalObject(path_, [this](const Json& stored) { values_ = stored; });
}

int FilePreferences::GetInt(std::string_view key, int whenAbsent) const {
  const Json* value = values_.Find(key);
  try {
    return value ? value->AsInt() : whenAbsent;
  } catch (const JsonError& error) {
    // A value of the wrong kind costs a warning and counts as absent, so a damaged entry can't
    // stop the game.
    Log::Warning("the preference {} is damaged: {}", key, error.what());
    return whenAbsent;
  }
}

void FilePreferences::SetInt(std::string_view key, int value) {
  // Setting the value that is already there costs no write to disk.
  if (values_[key] == Json(value)) return;
  values_.Set(key, value);
  // When the file must be left alone, the new value still holds in memory until the run ends.
  if (writable_) WriteFile(path_, values_.Dump(kIndent) + "\n");
}

void FileNotifications::CancelAll() {
  // The channels stay registered; only the list of messages is emptied.
  scheduled_ = Json::Array();
  Write();
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Keyed by id, so registering again replaces the channel. It reaches the file with the next
  // Schedule or CancelAll.
  channels_.Set(
      channel.id,
      Json().Set("name", channel.name).Set("importance", channel.importance).Set("description", channel.description));
}

void FileNotifications::Schedule(const Notification& notification) {
  scheduled_.Append(Json()
                        .Set("fireTime", notification.fireTime.ToString())
                        .Set("title", notification.title)
                        .Set("text", notification.text)
                        .Set("smallIcon", notification.smallIcon)
                        .Set("largeIcon", notification.largeIcon)
                        .Set("channel", notification.channelId));
  Write();
}

void FileNotifications::Write() const {
  // The whole file is rewritten from memory, so the first write of a run drops what an earlier run
  // had listed.
  WriteFile(path_, Json().Set("channels", channels_).Set("scheduled", scheduled_).Dump(kIndent) + "\n");
}
