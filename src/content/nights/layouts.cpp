/*
 * Turns the nights' text maps into playable levels, registered by number and built when the
 * resource is asked for. BuildLayout lays the map, adds LevelController and fills it with what the
 * map's symbols mark, then calls one of two functions for the objectives: AddStations for normal
 * levels, AddRace for the run. The map's properties "tasks" and "doors" supply what symbols
 * cannot, and a bad value there stops the build with an error naming the map. Last comes the
 * component that frames the camera.
 */
#include "content/nights/layouts.h"

#include <algorithm>

#include "content/cast/cast.h"
#include "content/nights/figures.h"
#include "content/nights/pieces.h"
#include "content/nights/props.h"
#include "content/world/top_down_map.h"
#include "engine/anim/skeleton.h"
#include "engine/base/strings.h"
#include "game/characters/camera_controller.h"
#include "game/core/data/game_constants.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/night/door_object.h"
#include "game/night/level_controller.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/props/props.h"
#include "game/night/room_control.h"
#include "game/night/tags.h"

namespace nights {
namespace {

constexpr float kTile = TextMap::kTile;
constexpr int kRandomStations = 4;
constexpr int kCoinsPerRoom = 7;
// Each gate's clock starts this many seconds after the one before, about the time that a room takes to cross: only a
// runner who loses time has to wait beside a monster.
constexpr float kGateStagger = 3;
// The view may pass the map's sides and bottom this far, so that the HUD never has to cover the player.
constexpr Vec2 kViewMargin{4, 2.5f};

// Points the scene's camera at the layout that it is on.
class FrameLayout : public Component {
 public:
  FrameLayout(Rect view, Vec2 start) : view_(view), start_(start) {}

  // Needs the scene's camera to exist already. The first position is confined by the same bounds
  // as later ones, so a start near an edge does not open on a view beyond them.
  void OnCreate() override {
    CameraController& camera = *CameraController::Instance();
    // The top gets no margin: a view from (0, 0) to (40, 60) becomes (-4, -2.5) to (44, 60).
    CameraBounds& bounds =
        camera.GetObject().Add<CameraBounds>(Rect{view_.min - kViewMargin, view_.max + Vec2{kViewMargin.x, 0}});
    camera.SetCameraBoundaries(bounds);
    camera.SetPosition(bounds.Confine(start_, camera.mainCamera->View().Size()));
  }

 private:
  Rect view_;
  Vec2 start_;
};

// The builder has to add a T to the object itself, since that is what Get looks for. The
// type_identity leaves Args to be deduced from the builder alone, so the values passed may be of
// types that merely convert.
template <class T, class... Args>
Ref<T> Put(Object& parent, const char* name, Vec2 at, void (*build)(Object&, Args...),
           std::type_identity_t<Args>... args) {
  Object& object = parent.AddChild(name, at);
  build(object, args...);
  return object.Get<T>();
}

void Populate(LevelController& level, const TextMap& map) {
  Object& props = level.GetObject().AddChild("props");
  level.startPoint = Put<TargetKeyLevel>(props, "startPoint", map.Place('G'), BuildGatheringPoint);
  for (const Vec2 at : map.Places('O'))
    level.holepipelist.push_back(Put<HolepipeControl>(props, "holePipe", at, BuildHolePipe));
  for (const Vec2 at : map.Places('C')) BuildCabinet(props.AddChild("cabinet", at + Vec2{0, 0.45f}));
  for (const Vec2 at : map.Places('P')) BuildLevelPet(props.AddChild("levelPet", at));
  for (const Vec2 at : map.Places('B')) BuildStandingHazard(props.AddChild("standingHazard", at));
  // The letter names the side that the hand is on, and the vector the way it strikes. It is set
  // back 0.3 against its reach: an 'L' at (5, 5) puts the hand at (4.7, 5), striking right.
  for (const auto& [symbol, reach] : {std::pair{'L', Vec2{1, 0}}, {'R', {-1, 0}}, {'T', {0, -1}}}) {
    for (const Vec2 at : map.Places(symbol)) BuildHandHazard(props.AddChild("hand", at - reach * 0.3f), reach);
  }
  // A map without 'Q' gets no guide. Otherwise the guide stands at the last point and receives the
  // whole list.
  const std::vector<Vec2> guidePoints = map.Places('Q');
  if (!guidePoints.empty()) BuildGuide(props.AddChild("guide", guidePoints.back()), guidePoints);

  // From the bottom up, as the race's rooms are.
  std::vector<Vec2> starts = map.Places('M');
  std::ranges::reverse(starts);
  for (const Vec2 at : starts) level.posInstanceBossPlushko.push_back(props.AddChild("monsterStart", at));
}

// The first four stations carry no fixed task, and the tasks named in the map follow them. Two
// names make six stations, at the marks '1' to '6'. With single digits as marks, there is room for
// five names at most.
void AddStations(LevelController& level, const TextMap& map) {
  std::vector<MissionIngameName> tasks(kRandomStations, MissionIngameName::None);
  for (const std::string_view name : Words(map.Property("tasks"))) {
    const std::optional<MissionIngameName> task = ParseEnum<MissionIngameName>(name);
    if (!task) throw std::runtime_error(map.Name() + ": \"tasks\" names no such task as " + std::string(name));
    tasks.push_back(*task);
  }
  Object& stations = level.GetObject().AddChild("stations");
  for (size_t i = 0; i < tasks.size(); ++i) {
    level.listMissionIngame.push_back(
        Put<MissionInGameController>(stations, "station", map.Place('1' + i), BuildStation, tasks[i]));
  }
}

RoomControl& AddRoom(Object& race, Rect floor) {
  // A room's lattice starts half its size from its object, and is to fall on the middles of the tiles.
  auto& room = race.AddChild("room", floor.Center() + Vec2{kTile / 2, kTile / 2}).Add<RoomControl>();
  room.width = static_cast<int>(floor.Size().x);
  room.height = static_cast<int>(floor.Size().y);
  return room;
}

// The next gate is often out of view, so arrows on the floor lead to it.
void PaintWay(Object& race, Vec2 from, Vec2 to) {
  constexpr float kSpacing = 3.2f;
  const Vec2 heading = (to - from).Normalized();
  // Stops a unit short of the goal: over a distance of 10 the arrows fall at 3.2 and 6.4, and 9.6
  // is left out.
  for (float along = kSpacing; along < Distance(from, to) - 1; along += kSpacing) {
    // The picture points up when unturned, so a heading of 90 degrees needs no rotation.
    Prop(race, "chevron", from + heading * along, Decal()).GetObject().SetLocalRotation(heading.Angle() - 90);
  }
}

// Works from the bottom up, which is why the gaps are reversed. Each gap closes one room and opens
// the next, so `south` and `entrance` carry over from turn to turn. The numbers in "doors" go by
// the same order, the lowest gate first; too few are an error, and extra ones are ignored.
void AddRace(LevelController& level, const TextMap& map) {
  Object& race = level.GetObject().AddChild("race");
  const Rect inside = map.Area().Grown({-kTile, -kTile});
  std::vector<TextMap::Run> gaps = map.RunsAcross([](char symbol) { return symbol == 'D'; });
  std::ranges::reverse(gaps);
  const std::vector<std::string_view> secondsShut = Words(map.Property("doors"));

  float south = inside.min.y;
  Vec2 entrance = map.Place('G');
  for (size_t i = 0; i < gaps.size(); ++i) {
    const Rect gap = map.Area(gaps[i]);
    RoomControl& room = AddRoom(race, {{inside.min.x, south}, {inside.max.x, gap.min.y}});
    const std::optional<float> seconds = i < secondsShut.size() ? ParseFloat(secondsShut[i]) : std::nullopt;
    if (!seconds) throw std::runtime_error(map.Name() + ": \"doors\" needs a number of seconds for each gate");
    room.doorRoom = Put<DoorObject>(race, "gate", gap.Center(), BuildTimedGate, gap.Size().x, *seconds);
    // The first gate starts at once, the next after 3 seconds, then 6, then 9.
    room.doorRoom->delayOnStart = i * kGateStagger;
    room.totalCoinRoom = i == 0 ? 0 : kCoinsPerRoom;
    level.listRoomcontrol.push_back(room);
    PaintWay(race, entrance, gap.At({0.5f, 0}));
    entrance = gap.At({0.5f, 1});
    // Across the whole room, beyond the reach of anybody who leans on the gate from the other side.
    if (i > 0) BuildCheckpoint(race.AddChild(std::to_string(i), {0, south + 0.5f}), inside.Size().x);
    // The next room starts above the gate, so the gate's own tiles belong to no room. The stretch
    // beyond the last gate gets none either.
    south = gap.max.y;
  }
  // The line lies on the upper edge of the 'F' tile. Like the checkpoints, it is centred on x = 0
  // with the full inner width, which relies on the map being centred there.
  BuildFinish(race.AddChild("finish", {0, map.Place('F').y + kTile / 2}), inside.Size().x);
  level.targetMoveEnd = Put<TargetMoveEndLevel>(race, "targetMoveEnd", map.Place('E'), BuildEndPoint);
}

// Unseen figures at the companions' and pets' size, which the level dresses in the looks it decides.
void AddCompanionLooks(Object& root, LevelController& level) {
  Object& looks = root.AddChild("companionLooks");
  const auto unseen = [](Skeleton& figure) {
    // Made invisible by alpha rather than deactivated, so the figures stay active.
    figure.color.a = 0;
    return Ref<Skeleton>(figure);
  };
  for (int i = 0; i < LevelController::kMostCompanions; ++i) {
    const std::string name = std::to_string(i);
    level.companionLooks.push_back(
        unseen(cast::Figure(looks, "companion" + name, cast::kHider, {.scale = kFigureScale})));
    level.petLooks.push_back(unseen(cast::Figure(looks, "pet" + name, cast::PetRig(0), {.scale = kFigureScale})));
  }
}

// The order matters: the controller needs the map's grid and walls, and the spawn point is asked
// for only after Populate has set startPoint.
void BuildLayout(Object& root, int number, void (*addObjectives)(LevelController&, const TextMap&)) {
  const TextMap map = TextMap::Load("levels/nights/level_" + std::to_string(number) + ".txt");
  const TopDownMap place = BuildTopDownMap(root, map);
  auto& level = root.Add<LevelController>();
  level.astar_Path = place.grid;
  level.listWallInside = place.innerWalls;
  level.key_point = root.AddChild("key_point");
  level.character_point = root.AddChild("character_point");
  level.targetchar_point = root.AddChild("targetchar_point");
  level.boss_point = root.AddChild("boss_point");
  level.pointMachine = root.AddChild("pointMachine");
  level.machine_prefab = BuildMachine;
  AddCompanionLooks(root, level);
  Populate(level, map);
  addObjectives(level, map);
  root.Add<FrameLayout>(place.view, level.PlayerSpawnPoint());
}

}  // namespace

void RegisterLayouts() {
  const auto add = [](int number, auto addObjectives) {
    // The number and the function are captured by value, because the builder outlives this call.
    // The two lists share one path, so a number belongs in only one of them.
    World::Current().AddResource(LoadLevelManager::levelPath + std::to_string(number),
                                 [=](Object& root) { BuildLayout(root, number, addObjectives); });
  };
  for (const int number : GameConstants::LevelNormal) add(number, AddStations);
  for (const int number : GameConstants::LevelRun) add(number, AddRace);
}

}  // namespace nights
