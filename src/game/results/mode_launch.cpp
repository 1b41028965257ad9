/*
 * Starts a mode by its index and walks through a challenge, whose list of modes, position and
 * running flag sit in the shared run state. AdvanceChallengeOrHome moves the position on and hands
 * over to LaunchChallengeStep, which launches the mode there or ends the challenge.
 */
#include "game/results/mode_launch.h"

#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/run_state.h"

void LaunchMode(int mode) {
  GameData& data = *GameData::Instance();
  data.SetCurrentNight(mode);
  if (SceneLoadManager::HasLesson(mode) && data.GetLevelPlayInfoDataWithOrder(mode).playCount <= 0) {
    SceneLoadManager::Instance()->LoadSceneTutorial();
  } else {
    SceneLoadManager::Instance()->LoadSceneOfMode(mode);
  }
  // Counted after the lesson test above, which must still see 0 on a first play.
  data.CountForMode(mode, &LevelPlayInfoData::playCount);
}

void AdvanceChallengeOrHome() {
  auto& shared = RunState::Shared();
  if (!shared.isPlayChallenge) return SceneLoadManager::Instance()->LoadSceneHome();
  ++shared.currentIndexModeChallenge;
  LaunchChallengeStep();
}

void LaunchChallengeStep() {
  auto& shared = RunState::Shared();
  // With three modes listed, positions 0 to 2 launch and 3 ends the challenge.
  if (shared.currentIndexModeChallenge < std::ssize(shared.listIdModeChallenge)) {
    return LaunchMode(shared.listIdModeChallenge[shared.currentIndexModeChallenge]);
  }
  shared.isPlayChallenge = false;
  SceneLoadManager::Instance()->LoadSceneHome();
}
