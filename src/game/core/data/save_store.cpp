/*
 * Keeps each value in a file of its own, as JSON whose bytes are XORed with the device's
 * identifier. Loading visits the record's fields in order and sends each through Read, which takes
 * the value, finds no file, sets the file aside or holds its key. The held keys last for the run,
 * and Write checks them. So load before saving: a save made first would not know that a file can't
 * be read, and would try to replace it.
 */
#include "game/core/data/save_store.h"

#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/per_run.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSaveEnding[] = ".dat";
constexpr char kDamagedEnding[] = ".damaged";
constexpr char kTooLargeEnding[] = ".too-large";

// The keys whose files could not be read in this run, which must outlive it untouched.
struct HeldSaves {
  std::set<eData> keys;
};

const std::string& Folder() { return Platform::Current().device->DataFolder(); }

Json Decode(std::string bytes) {
  Json value = Json::Parse(SaveUtility::ByteToString(std::move(bytes)))["value"];
  // Throwing here sends a missing value down the same path in Read as text that doesn't parse.
  if (value.IsNull()) throw JsonError("it holds no value");
  return value;
}

const char* EndingFor(FileRead::Outcome outcome) {
  return outcome == FileRead::Outcome::TooLarge ? kTooLargeEnding : kDamagedEnding;
}

// Returns true: the key keeps its file, which no save may then replace.
bool Hold(eData key) {
  PerRun<HeldSaves>().keys.insert(key);
  return true;
}

// Returns whether the key still has a file.
bool SetAsideDamaged(eData key, const std::string& path, FileRead::Outcome outcome, std::string_view problem) {
  const std::optional<std::string> aside = SetAside(path, EndingFor(outcome));
  if (!aside) {
    Log::Error("the save of {} is damaged ({}) and can't be set aside, so this run leaves it as it is", NameOf(key),
               problem);
    // The file still lies at its path, so answering false would make LoadData write the default
    // over it.
    return Hold(key);
  }
  Log::Error("the save of {} is damaged and starts afresh ({}); it is kept as {}", NameOf(key), problem, *aside);
  // The path is free now, and false makes LoadData write the current value there.
  return false;
}

// The key of each field, in field order: looked up by name once, rather than at every save.
const std::vector<eData>& FieldKeys() {
  static const std::vector<eData> keys = [] {
    std::vector<eData> found;
    for (const std::string_view name : GameDataSave::FieldTable().names)
      found.push_back(ParseEnum<eData>(name).value());
    return found;
  }();
  return keys;
}

// Calls visit(key, field) for every field, in key order.
template <class Save, class Visit>
void ForEachField(Save& data, Visit visit) {
  auto key = FieldKeys().begin();
  // The comma fold runs from left to right, so the names in FieldTable and the fields in
  // VisitFields must keep the same order.
  data.VisitFields([&](auto&... fields) { (visit(*key++, fields), ...); });
}

}  // namespace

const std::string& SaveUtility::GetUDID() { return Platform::Current().device->UniqueId(); }

std::string SaveUtility::ToByte(std::string bytes) {
  const std::string& key = GetUDID();
  // The identifier repeats along the bytes: if it has three, byte 4 meets its byte 1.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string SaveUtility::ByteString(std::string_view bytes) {
  std::string digits;
  // Read as unsigned, so that no minus sign gets in: the bytes 7 and 200 give "7200".
  for (unsigned char byte : bytes) digits += std::to_string(byte);
  return digits;
}

std::string SaveUtility::PathOf(eData key) { return Folder() + "/" + ByteString(ToByte(NameOf(key))) + kSaveEnding; }

void SaveUtility::Write(eData key, Json value) {
  if (PerRun<HeldSaves>().keys.contains(key)) return;
  WriteFile(PathOf(key), ToByte(Json().Set("value", std::move(value)).Dump()));
}

bool SaveUtility::Read(eData key, const std::function<void(const Json&)>& take) {
  const std::string path = PathOf(key);
  FileRead file = ReadDataFile(path, kLargestSave);
  switch (file.outcome) {
    case FileRead::Outcome::Absent: return false;
    case FileRead::Outcome::Unreadable:
      Log::Error(
          "can't read the save of {} now ({}), so this run plays on without it and leaves its file for the "
          "next launch",
          NameOf(key), file.problem);
      return Hold(key);
    case FileRead::Outcome::Read:
      try {
        // The conversion in `take` runs inside the try as well, so a value of the wrong shape is
        // treated as damage.
        take(Decode(std::move(file.bytes)));
        return true;
      } catch (const JsonError& damage) {
        return SetAsideDamaged(key, path, FileRead::Outcome::Read, damage.what());
      }
    case FileRead::Outcome::NotAFile:
    case FileRead::Outcome::TooLarge: return SetAsideDamaged(key, path, file.outcome, file.problem);
  }
}

void GameDataControl::SaveField(const GameDataSave& data, eData key) {
  ForEachField(data, [key](eData fieldKey, const auto& field) {
    if (fieldKey == key) SaveUtility::SaveData(key, field);
  });
}

void GameDataControl::SaveAllData(const GameDataSave& data) {
  ForEachField(data, [](eData key, const auto& field) { SaveUtility::SaveData(key, field); });
}

void GameDataControl::LoadAllData(GameDataSave& data) {
  ForEachField(data, [](eData key, auto& field) { SaveUtility::LoadData(key, field); });
}

void SaveGameManager::DeleteAllSave() {
  // With the holds gone, later saves of those keys are written again.
  PerRun<HeldSaves>().keys.clear();
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().extension() == kSaveEnding) fs::remove(entry, ignored);
  }
}
