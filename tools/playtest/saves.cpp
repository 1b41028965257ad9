/*
 * Starts the game in a Driver of its own, hands its live save to an edit and ends that launch on
 * return.
 */
#include "playtest/saves.h"

#include "game/core/data/game_data.h"

namespace {

constexpr int kModeCount = 7;
constexpr float kSecondsToStart = 0.5f;

}  // namespace

void EditSave(const AppOptions& options, const std::function<void(GameData&)>& edit) {
  Driver driver(options);
  driver.Wait(kSecondsToStart);
  edit(*GameData::Instance());
}

void MakeVeteran(const AppOptions& options, const std::function<void(GameData&)>& edit) {
  EditSave(options, [&](GameData& save) {
    save.SetFirstLogin(true);
    for (int mode = 0; mode < kModeCount; ++mode) {
      LevelPlayInfoData& played = save.GetLevelPlayInfoDataWithOrder(mode);
      played.levelUnlocked = true;
      played.playCount = 1;
      save.SetLevelPlayInfoData(played);
    }
    // Comes last so that it can override the above, such as a playCount back to 0. Calling an
    // empty function would throw.
    if (edit) edit(save);
  });
}
