/*
 * Builds one scene that serves every lesson: a place read from a text map, with the player, three
 * monsters and the objectives set out in it at once. BuildTutorialScene makes the map and the
 * camera, then AddObjectives and AddCast hand what they build to the TutorialSceneManager.
 * Monsters and objectives go through Waiting and start inactive; the player, the machine and the
 * line points are active from the start.
 */
#include "content/kit/kit.h"
#include "content/nights/figures.h"
#include "content/nights/lesson/tutorial.h"
#include "content/nights/nights.h"
#include "content/nights/pieces.h"
#include "content/nights/props.h"
#include "content/world/game_camera.h"
#include "content/world/top_down_map.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_indicator.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/screens/base_ui.h"
#include "game/night/hiders/character_control.h"
#include "game/night/lesson/trail.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/monsters/roaming_boss.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/tags.h"

// Besides its scenery the map places the gathering point G, the player S, the lesson's objective X, its monster M, the
// machine Z, and the spots 1 to 4 on the way.
namespace {

// Puts an object there, inactive until a lesson shows it.
template <class T>
Ref<T> Waiting(Object& parent, std::string name, Vec2 at, const Template& build) {
  Object& object = parent.AddChild(std::move(name), at);
  // The build is what adds the T fetched below, so it has to run first.
  build(object);
  object.SetActive(false);
  return object.Get<T>();
}

// A lesson waits for its monster's catch, so the monster sees the whole place.
template <class T>
Ref<T> Monster(Object& parent, std::string name, const TextMap& map, const Template& build) {
  // The three monsters share the spot M, which works because each starts inactive.
  const Ref<T> monster = Waiting<T>(parent, std::move(name), map.Place('M'), build);
  monster->GetObject().SetLocalScale(kFigureScale);
  // Twice the map's size also serves a monster at its edge: on a map 20 wide it gets 40, at least
  // 20 to each side.
  monster->radiusDetect = map.Area().Size() * 2;
  return monster;
}

// Arrows on the floor, which show while the waypoint does.
void AddTrail(Object& waypoint, Vec2 from, Vec2 to) {
  constexpr float kGap = 1.5f;
  Object& trail = waypoint.AddChild("trail");
  auto& line = trail.Add<LineRenderer>(60, "tasks/lessons/trail");
  line.sorting = nights::Decal(1);
  // Both ends are drawn in, to keep the arrows off what stands there: between x = 0 and x = 10 the
  // line runs from 1.5 to 8.5. The two points must lie more than 3 apart, or the ends would pass
  // each other and the trail would run backwards.
  line.points = {MoveTowards(from, to, kGap), MoveTowards(to, from, kGap)};
  trail.Add<TutorialLineEffect>().scrollSpeed = -1.5f;
}

void AddLinePoint(Object& parent, Vec2 at) {
  Object& spot = parent.AddChild("linePoint", at);
  AddTrigger<CircleCollider>(spot, 0.6f);
  auto& ripple = spot.Add<SpriteRenderer>("tasks/lessons/ripple", nights::Decal());
  // The ripple is in place from the start but fully transparent, and LinePoint holds its renderer.
  ripple.color.a = 0;
  spot.Add<LinePoint>().spr_Renderer = ripple;
}

void AddCast(TutorialSceneManager& director, Object& cast, const TextMap& map) {
  Object& player = cast.AddChild("player", map.Place('S'));
  nights::BuildPlayer(player);
  player.SetLocalScale(kFigureScale);
  // BuildPlayer adds the CharacterControl, so this can only follow it.
  director.characterControl = player.Get<CharacterControl>();
  director.bossKorrinBird = Monster<BossKorrinBird>(cast, "bossKorrinBird", map, nights::BuildKorrinBird);
  director.bossTizzara = Monster<BossTizzara>(cast, "bossTizzara", map, nights::BuildTizzara);
  director.bossBrummockTobb = Monster<BossBrummockTobb>(cast, "bossBrummockTobb", map, nights::BuildBrummockTobb);
}

void AddObjectives(TutorialSceneManager& director, Object& props, const TextMap& map) {
  // The chick, the station and Marlowick all stand here, each inactive until its lesson.
  const Vec2 goal = map.Place('X');
  const Vec2 start = map.Place('S');
  // A template gets nothing but the root, so the task comes by capture. It is read from the
  // director while the station is being built and must be set by then. Capturing by reference
  // holds because Waiting calls the template at once.
  const auto station = [&](Object& root) { nights::BuildStation(root, director.missionIngameName); };
  director.targetKeyLevel =
      Waiting<TargetKeyLevel>(props, "targetKeyLevel", map.Place('G'), nights::BuildGatheringPoint);
  director.keyLevel = Waiting<KeyLevel>(props, "keyLevel", goal, nights::BuildLostChick);
  director.missionIngameControl = Waiting<MissionInGameController>(props, "missionIngameControl", goal, station);
  director.bossMarlowick = Waiting<BossMarlowick>(props, "bossMarlowick", goal, nights::BuildMarlowick);
  director.targetKeyLevel->SetFillBriscoSpriteRender(0.6f);

  // Each trail is a child of a waypoint, so the objectives have to be built before this.
  AddTrail(director.keyLevel->waypoint->GetObject(), start, goal);
  AddTrail(*director.missionIngameControl->waypoint, start, goal);
  AddTrail(*director.bossMarlowick->waypoint, start, goal);
  // The way back. Its end is drawn in by 1 here and by another 1.5 in AddTrail, so the arrows stop
  // 2.5 short of the gathering point.
  AddTrail(director.targetKeyLevel->waystartpoint->GetObject(), goal, MoveTowards(map.Place('G'), goal, 1));
  for (const char spot : {'1', '2', '3', '4'}) AddLinePoint(props, map.Place(spot));

  Object& machine = props.AddChild("machineController", map.Place('Z'));
  nights::BuildMachine(machine);
  director.machineController = machine.Get<MachineController>();
}

void BuildTutorialScene(Object& scene) {
  const TextMap map = TextMap::Load("levels/tutorial/lessons.txt");
  Object& place = scene.AddChild("place");
  // The map comes before the camera, which needs the map's view as its bounds.
  const Rect view = BuildTopDownMap(place, map).view;
  AddGameCamera(scene, {.size = kNightViewSize, .at = map.Place('S'), .bounds = view});
  AddNightfall(scene);
  kit::SceneCanvas(scene, kit::LevelScreens());
  auto& director = scene.AddChild("TutorialSceneManager").Add<TutorialSceneManager>();
  AddObjectives(director, place.AddChild("props"), map);
  AddCast(director, place.AddChild("cast"), map);
}

}  // namespace

void RegisterTutorial() {
  World::Current().AddScene(SceneLoadManager::nameScenceTutorial, BuildTutorialScene);
  // BuildTutorialScene does not add the HUD itself; it is found in this table under its name.
  PerRun<CanvasPrefTable>().Add(eUIName::TutorialPlayMenu, eUIType::Menu, BuildTutorialHud);
}
