#pragma once

#include <functional>

#include "game/core/data/game_data_save.h"

// One file for each saved value, in the data folder. It holds {"value": ...} with its bytes mixed with the device's
// identifier, and is named after the key, mixed likewise. A save is on the disk when the call returns; one that fails
// is logged and leaves the old file.
namespace SaveUtility {

// A thousand times the largest save that play makes. A larger file was not written by the game.
constexpr size_t kLargestSave = size_t{1} << 20;

const std::string& GetUDID();
// Mixing twice gives the bytes back.
std::string ToByte(std::string bytes);
inline std::string ByteToString(std::string bytes) { return ToByte(std::move(bytes)); }
// The bytes as decimal numbers, without separators.
std::string ByteString(std::string_view bytes);
std::string PathOf(eData key);

// Does nothing to a key whose file is held (see Read).
void Write(eData key, Json value);
// Hands the stored value to `take`, and returns whether the key still has a file. Only bytes that don't decode are
// damage: such a file, or one whose value makes `take` throw, is logged and set aside under the ending ".damaged", as
// is a folder, pipe or device in its place; a file too large to be a save, under ".too-large". A file that is there but
// can't be read now is held: left as it is and never written over in this run, which plays on with the default, so
// that the next launch reads it again.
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

// Deletes the "*.dat" files of the data folder, held ones too.
void DeleteAllSave();

}  // namespace SaveGameManager
