#include "game/core/data/save_store.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSaveEnding[] = ".dat";
constexpr char kDamagedEnding[] = ".damaged";

const std::string& Folder() { return Platform::Current().device->DataFolder(); }

Json Decode(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw JsonError("it can't be read");
  Json value = Json::Parse(SaveUtility::ByteToString(*bytes))["value"];
  if (value.IsNull()) throw JsonError("it holds no value");
  return value;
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
  data.VisitFields([&](auto&... fields) { (visit(*key++, fields), ...); });
}

}  // namespace

const std::string& SaveUtility::GetUDID() { return Platform::Current().device->UniqueId(); }

std::string SaveUtility::ToByte(std::string bytes) {
  const std::string& key = GetUDID();
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string SaveUtility::ByteString(std::string_view bytes) {
  std::string digits;
  for (unsigned char byte : bytes) digits += std::to_string(byte);
  return digits;
}

std::string SaveUtility::PathOf(eData key) { return Folder() + "/" + ByteString(ToByte(NameOf(key))) + kSaveEnding; }

void SaveUtility::Write(eData key, Json value) {
  WriteFile(PathOf(key), ToByte(Json().Set("value", std::move(value)).Dump()));
}

bool SaveUtility::Read(eData key, const std::function<void(const Json&)>& take) {
  const fs::path path = PathOf(key);
  std::error_code error;
  if (!fs::exists(path, error)) return false;
  try {
    take(Decode(path));
    return true;
  } catch (const JsonError& damage) {
    Log::Error("the save of {} is damaged and starts afresh: {}", NameOf(key), damage.what());
    fs::rename(path, fs::path(path).replace_extension(kDamagedEnding), error);
    return fs::exists(path, error);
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
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().extension() == kSaveEnding) fs::remove(entry, ignored);
  }
}
