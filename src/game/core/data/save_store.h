#pragma once

// The saved files, as functions in namespaces: no class.

#include <functional>

#include "game/core/data/game_data_save.h"

// One file for each saved value, in the data folder. It holds {"value": ...} with its bytes mixed with the device's
// identifier, and is named after the key, mixed likewise. A save is on the disk when the call returns; one that fails
// is logged and leaves the old file.
namespace SaveUtility {

const std::string& GetUDID();
// Mixing twice gives the bytes back.
std::string ToByte(std::string bytes);
inline std::string ByteToString(std::string bytes) { return ToByte(std::move(bytes)); }
// The bytes as decimal numbers, without separators.
std::string ByteString(std::string_view bytes);
std::string PathOf(eData key);

void Write(eData key, Json value);
// Hands the stored value to `take`, and returns whether the key still has a file. A file that does not decode, or
// whose value makes `take` throw, is logged and set aside under the ending ".damaged".
bool Read(eData key, const std::function<void(const Json&)>& take);

template <class T>
void SaveData(eData key, const T& value) {
  Write(key, ToJson(value));
}

// Without a sound file, `value` stays as it is and becomes the file's content.
template <class T>
void LoadData(eData key, T& value) {
  if (!Read(key, [&](const Json& stored) { value = FromJson<T>(stored); })) SaveData(key, value);
}

}  // namespace SaveUtility

// The saved record, key by key.
namespace GameDataControl {

void SaveField(const GameDataSave& data, eData key);
void SaveAllData(const GameDataSave& data);
void LoadAllData(GameDataSave& data);

}  // namespace GameDataControl

namespace SaveGameManager {

// Deletes the "*.dat" files of the data folder.
void DeleteAllSave();

}  // namespace SaveGameManager
