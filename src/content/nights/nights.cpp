/*
 * Registers what the nights run on: the rules of which layers touch, a builder for each pooled
 * object, the layouts, the HUD and the play scene. The pools, the screens and the scene are handed
 * over as functions, to be called when they are needed. BuildNightScene therefore places no
 * player, monster or find: those have their builders in the pools, under their keys.
 * FillNightTables is an entry of its own and writes the tasks and the chicks into the tables that
 * its caller passes.
 */
#include "content/nights/nights.h"

#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/nights/figures.h"
#include "content/nights/hud.h"
#include "content/nights/layouts.h"
#include "content/nights/pickups.h"
#include "content/world/game_camera.h"
#include "content/world/top_down_map.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_table.h"
#include "game/core/screens/base_ui.h"
#include "game/night/game_controller.h"

namespace {

// In the order of MissionIngameName.
constexpr const char* kTaskDescriptions[] = {
    "",
    "Mend the wiring ",
    "Tend the little tree ",
    "Restart the wireless ",
    "Set the temperature ",
    "Empty the compost ",
    "Refill the water ",
    "Do the washing ",
    "Send the report ",
    "Run the conveyor ",
    "Buy a drink ",
    "Switch on the cameras ",
    "Repeat the lights ",
    "Remember the buttons ",
    "Play the tune ",
    "Check the monitors ",
    "Put on a record ",
    "Find the bear ",
    "Stack the boxes ",
    "Tape up the box ",
};
// The descriptions are looked up by the enum's value, so a missing one would give every later task
// its neighbour's text and the last a read past the end. Only the count is checked: two lines that
// changed places would still compile.
static_assert(std::size(kTaskDescriptions) == kEnumCount<MissionIngameName>);

Object& AddVignette(Object& scene) {
  Object& overlay = scene.AddChild("canvasScreenSpace");
  // Order -1 puts the vignette behind whatever the "UI" layer draws at 0 or above.
  overlay.Add<Canvas>(Sorting("UI", -1));
  kit::Cover(overlay, "vignette").Add<Image>(Sprite("nights/hud/vignette"));
  return overlay;
}

void BuildNightScene(Object& scene) {
  // Unlike the lessons' camera this one gets no position or bounds, since no map is loaded here.
  AddGameCamera(scene, {.size = kNightViewSize});
  AddNightfall(scene);
  kit::SceneCanvas(scene, kit::LevelScreens({eUIName::SkillPopup, eUIName::WinModeRunTopDownPopup}));
  // The right side of an assignment is evaluated first, so the vignette exists before the
  // GameController is added.
  scene.AddChild("GameController").Add<GameController>().canvasScreenSpace = AddVignette(scene);
  effects::PooledAhead(scene, {ePrefabPool::SoulExplosion, ePrefabPool::Blood});
}

// "Body" is the solid part of a companion or monster, which only doors and walls stop. Its agent avoids the rest.
void SetCollisionRules() {
  // "Wall" is left out of this list on purpose: that pair must go on touching.
  for (const char* layer : {"Body", "Player", "Default", "Furniture", "Prop", "Zone"}) {
    Physics::SetLayersTouch("Body", layer, false);
  }
  // Finds lie on "Zone". A chick beside a cabinet or another find is thus not touched by either,
  // while the pair with "Player" is left as it was.
  for (const char* layer : {"Wall", "Furniture", "Prop", "Zone"}) Physics::SetLayersTouch("Zone", layer, false);
  // "Hazard" is the layer of the kill areas in other_figures.cpp.
  Physics::SetLayersTouch("Hazard", "Default", false);
}

void RegisterPools() {
  using enum ePrefabPool;
  using namespace nights;
  // A template gets nothing but the root, so builders that also need a kind are wrapped in
  // lambdas. The three carriers come twice: the keys in AI build one that finds its own way with
  // an agent, those in Control one that is steered and has none.
  const std::pair<ePrefabPool, Template> templates[] = {
      {Character_Control, BuildPlayer},
      {Character_AI, BuildCompanion},
      {CharacterStraw, BuildStraw},
      {Pet, BuildPet},
      {KeyLevel, BuildLostChick},
      {BossMarlowickAI, BuildMarlowick},
      {BossKorrinBirdAI, BuildKorrinBird},
      {BossTizzaraAI, BuildTizzara},
      {BossBrummockTobbAI, BuildBrummockTobb},
      {BossPlushkoAI, [](Object& root) { BuildCarrier(root, BossType::Plushko); }},
      {BossSpindraAI, [](Object& root) { BuildCarrier(root, BossType::Spindrella); }},
      {BossCubbetAI, [](Object& root) { BuildCarrier(root, BossType::Cubbetwick); }},
      {BossPlushko_Control, [](Object& root) { BuildSteeredCarrier(root, BossType::Plushko); }},
      {BossSpindra_Control, [](Object& root) { BuildSteeredCarrier(root, BossType::Spindrella); }},
      {BossCubbet_Control, [](Object& root) { BuildSteeredCarrier(root, BossType::Cubbetwick); }},
      {DummyBoss, BuildDummy},
      {CoinItemIngame, BuildCoin},
      {ItemCollectDisplay, BuildFindLabel},
  };
  for (const auto& [key, build] : templates) PerRun<PoolingTable>().Add(key, build);
}

}  // namespace

void RegisterNights() {
  SetCollisionRules();
  RegisterPools();
  nights::RegisterLayouts();
  PerRun<CanvasPrefTable>().Add(eUIName::GamePlayMenu, eUIType::Menu, nights::BuildHud);
  World::Current().AddScene(SceneLoadManager::nameScencePlay, BuildNightScene);
}

void FillNightTables(ContentTables& tables) {
  // The blank first entry keeps the place of None, which the loop skips, so that a task's value is
  // also its index: the task of value 3 lands at index 3. The assignment drops what was there, so
  // a second call does not double the list.
  tables.missionIngameData.missionIngameInfo = {{}};
  for (const MissionIngameName task : ValuesOf<MissionIngameName>()) {
    if (task == MissionIngameName::None) continue;
    // The pictures are found by the enum's own name, one plain and one ending in "Open". Renaming
    // a task means renaming both.
    const std::string art = "nights/stations/" + NameOf(task);
    tables.missionIngameData.missionIngameInfo.push_back(
        {task, art + "Open", art, kTaskDescriptions[static_cast<int>(task)]});
  }

  ItemsIngame chicks{.iconWin = "nights/props/fullNest"};
  // The ids run from 0 to kLostChicks - 1, here 0 to 6, one picture for each chick.
  for (int id = 0; id < kLostChicks; ++id) chicks.items.push_back(cast::ChickIcon(id));
  tables.itemsIngameData.listItemIngame = {chicks};
}
