/*
 * Replaces the scene behind the curtain: a request starts the curtain's fill, the end of the fill
 * starts a routine, and the routine swaps the scene, emits its signals and opens the curtain. The
 * loads by name or mode end in LoadAsyncScene, while LoadNextScene and LoadSceneGame go to the
 * World directly. Unloading runs as its own routine with its own flag.
 */
#include "game/core/loading/scene_load_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/loading/loading_transition_fx.h"
#include "game/core/pooling/pooling_manager.h"

namespace {

constexpr float kBarsPerSecond = 2;
constexpr float kPauseBeforeLoad = 0.5f;
constexpr float kPauseBeforeOpening = 0.1f;

}  // namespace

void SceneLoadManager::LoadAsyncScene(std::string name) {
  isLoading = true;
  if (MixSkinManager::IsInstanceValid()) MixSkinManager::Instance()->StopCoroutine();
  if (!LoadingTransitionFX::IsInstanceValid()) return;
  // Handed over as the fill's callback, so a later request that replaces the fill also drops this
  // load. The name is captured by value because the load runs after this call has returned.
  const Callback<> load{this, [this, name] { StartRoutine(WaitLoadAsyncScene(name)); }};
  LoadingTransitionFX::Instance()->TransitionType2(1, kBarsPerSecond, load, nullptr);
}

Routine SceneLoadManager::WaitLoadAsyncScene(std::string name) {
  Log::Info("Scene {} is loading...", name);
  co_await RealSeconds(kPauseBeforeLoad);
  // The signal and the disabling of pooled objects come before LoadScene, while the old scene's
  // objects still exist.
  onSceneLeaving.Emit();
  if (PoolingManager::IsInstanceValid()) PoolingManager::Instance()->DisableAllObject();
  if (GameData::IsInstanceValid()) GameData::Instance()->SetDataFake();
  World::Current().LoadScene(name);
  co_await NextFrame();

  // The flag is shared by the routines: with two under way, the first to get here clears it and
  // opens the curtain, and the second ends without signalling.
  if (!std::exchange(isLoading, false)) co_return;  // Another load has finished first.
  onSceneLoaded.Emit();
  co_await RealSeconds(kPauseBeforeOpening);
  if (LoadingTransitionFX::IsInstanceValid()) LoadingTransitionFX::Instance()->DisableLoading(nullptr);
}

void SceneLoadManager::LoadCurrentScene() { LoadAsyncScene(World::Current().SceneName()); }
void SceneLoadManager::LoadSceneChallenge() {
  LoadSceneLevel(SaturatingSum(GameData::Instance()->LevelCurrentChallenge(), 1));
}

void SceneLoadManager::LoadWithoutBanner(std::string name) {
  LoadAsyncScene(std::move(name));
  hideBanner.Emit();
}

// Modes are indexes from 0 up to and including Night3; a negative or higher one has no lesson.
bool SceneLoadManager::HasLesson(int mode) { return mode >= 0 && mode <= static_cast<int>(ModeGameType::Night3); }

void SceneLoadManager::LoadSceneOfMode(int mode) {
  switch (static_cast<ModeGameType>(mode)) {
    case ModeGameType::Night5: return LoadSceneRunMode();
    case ModeGameType::Night6: return LoadSceneRedGreenLight();
    case ModeGameType::Night7: return LoadSceneMazeEscape();
    // Also taken for an index that matches no mode.
    default: return LoadSceneGamePlay();
  }
}

void SceneLoadManager::UnloadAsyncScene(std::string name, Callback<> callBack) {
  isUnloading = true;
  StartRoutine(WaitUnloadAsyncScene(std::move(name), callBack));
}

Routine SceneLoadManager::WaitUnloadAsyncScene(std::string name, Callback<> callBack) {
  World::Current().UnloadScene(name);
  co_await NextFrame();
  if (!std::exchange(isUnloading, false)) co_return;
  callBack();
  Log::Info("Scene {} is unloaded!!!", name);
}

Object& LoadLevelManager::LoadLevelByPrefab(const std::string& path, int level, Ref<Object> parent) {
  const std::string resource = path + std::to_string(level);
  return Instantiate(resource, World::Current().Resource(resource), parent, {});
}

void LoadNextScene::OnStart() {
  Delay(withDelay, [] {
    World& world = World::Current();
    const std::vector<std::string> scenes = world.SceneNames();
    // With the second of three scenes current, the place found is 1 and index 2 is loaded. On the
    // last scene, at() throws std::out_of_range.
    world.LoadScene(scenes.at(std::ranges::find(scenes, world.SceneName()) - scenes.begin() + 1));
  });
}

void LoadSceneGame::OnCreate() {
  loadScene->onClick.Connect(this, [] { World::Current().LoadScene(SceneLoadManager::nameScencePlay); });
}
