/*
 * RegisterRunMode hands the engine builders rather than finished objects: one for the scene, one
 * for each level number, one for the menu, and the missiles. BuildScene sets up the camera, canvas
 * and managers, while a level's own layout comes from run::BuildLevel under a separate resource
 * name.
 */
#include "content/sidemodes/run/run.h"

#include "content/effects/effects.h"
#include "content/sidemodes/run/run_parts.h"
#include "content/world/game_camera.h"
#include "game/core/data/game_constants.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/screens/base_ui.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "game/sidemodes/run/run_mode_level.h"

namespace {

void BuildScene(Object& scene) {
  AddGameCamera(scene, {.size = 6.2f, .at = {0, 2.9f}}).mainCamera->background = Color::Hex(0x2b3a78);
  kit::SceneCanvas(scene, kit::LevelScreens({eUIName::ShopBoosterRunModePopup}));
  Object& managers = scene.AddChild("RunModeGameManager");
  managers.Add<RunModeGameManager>();
  managers.Add<RunModeGameControlCharacter>();
  scene.AddChild("RunModeLevelManager").Add<RunModeLevelManager>().bossPrefab = run::ChaserTemplates();
  using enum ePrefabPool;
  effects::PooledAhead(scene, {ObstacleExplosionVFX, SmokeJumpUp, SmokeJumpDown});
}

}  // namespace

void RegisterRunMode() {
  World& world = World::Current();
  world.AddScene(SceneLoadManager::nameSceneRunMode, BuildScene);
  // The bound is exclusive: a total of 11 would register levels 1 to 10.
  for (int number = 1; number < GameConstants::TotalLevelRunMode; ++number) {
    // The builder outlives this loop, so it takes `number` by value.
    world.AddResource(RunModeLevelManager::linkResoureLevel + std::to_string(number),
                      [number](Object& root) { run::BuildLevel(root, number); });
  }
  PerRun<CanvasPrefTable>().Add(eUIName::RunModeMenu, eUIType::Menu, run::BuildMenu);
  run::RegisterMissiles();
}
