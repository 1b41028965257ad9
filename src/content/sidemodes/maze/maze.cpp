/*
 * Sets up a chase through a maze: the scene, its numbered levels, the runners, the monster and the
 * corpse. RegisterMaze enters builder functions in the world and the per-run tables. BuildScene
 * makes the camera and the manager. BuildLevel turns one text map into terraces, a navigation
 * grid, a goal and the characters, and needs a CameraController instance to be there already.
 */
#include "content/sidemodes/maze/maze.h"

#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/nights/pieces.h"
#include "content/sidemodes/maze/maze_parts.h"
#include "content/world/game_camera.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/render/tile_map.h"
#include "engine/scene/time.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/characters/side/character_die_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_table.h"
#include "game/sidemodes/maze/boss_maze_escape_mode_base.h"
#include "game/sidemodes/maze/bot_maze_escape_controller.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/maze/maze_escape_mode_manager.h"

namespace maze {
namespace {

// Shared by the monster's object and the bossLayer of the bots, which have to name the same layer.
constexpr char kMonsterLayer[] = "MazeMonster";
// The monster, whose speed each layout gives, is about as fast as the player, and takes the slower computer runners
// first. So whoever knows the way escapes, and whoever dawdles or has to turn back is caught.
constexpr float kPlayerSpeed = 4.4f;
constexpr float kBotSpeed = 3.4f;
constexpr int kBotCount = 7;
// Slows a fall to a pace at which it can be watched.
constexpr float kDamping = 2;

// A falling runner dwindles into the depth, and the name of one who floats makes room for the balloon.
class Altitude : public Component {
 public:
  void OnUpdate() override {
    const CharacterMazeEscapeBase& runner = *Get<CharacterMazeEscapeBase>();
    const bool isFalling = runner.myBody->gravityScale > 0;
    // Multiplying by exp(-0.9 * delta) shrinks the runner at the same pace at any frame rate:
    // after one second of falling, about 0.41 of the size is left. One who is not falling is back
    // at full size at once.
    size_ = isFalling ? size_ * std::exp(-0.9f * Time::Delta()) : 1;
    GetObject().SetLocalScale(size_);
    if (runner.isBalloon) runner.canvasControl->GetObject().SetLocalPosition({0, 2.9f});
  }

 private:
  float size_ = 1;
};

// Makes what the player and the bots have in common; the callers add the rest. The body is not
// assigned here and has to be there by the time DressRunner returns, since its damping is set
// right after.
template <class Runner>
Runner& AddRunner(Object& parent, std::string name, Vec2 at, float speed) {
  Object& root = parent.AddChild(std::move(name), at);
  auto& runner = root.Add<Runner>();
  root.Add<CharacterMazeEscapeMovementController>();
  root.Add<Altitude>();
  const timed::RunnerParts parts = timed::DressRunner(runner, std::is_same_v<Runner, PlayerMazeEscapeController>);
  runner.characterStats.moveSpeed = speed;
  runner.myBody->damping = kDamping;
  runner.myCollider = root.Add<CapsuleCollider>(Vec2{0.7f, 0.5f});
  runner.sortingGroup = root.Add<SortingGroup>(Sorting("Player"));
  runner.canvasControl = parts.label;
  runner.ghost = parts.ghost;
  runner.shadowTrans = parts.shadow;
  // Has to be the layer on which AddGround puts its triggers.
  runner.groundLayermask = {kGroundLayer};
  runner.textFunnyAnimation =
      cast::ControlledFigure(root, "textFunnyAnimation", cast::kChatBubble, {.at = {0.5f, 2}, .scale = 0.5f});
  runner.textFunnyAnimation->spineSkeleton->sorting = nights::Overlay(2);
  return runner;
}

BotMazeEscapeController& AddBot(Object& parent, int number, Vec2 middle) {
  // Spreads the bots evenly on a circle of radius 2.4. Seven of them stand 51.4 degrees, or about
  // 2.1 units, apart: number 1 at 51.4 degrees, number 7 at 360. The float factor keeps the
  // division from being cut to whole degrees.
  const Vec2 at = middle + Vec2::FromAngle(360.f * number / kBotCount) * 2.4f;
  auto& bot = AddRunner<BotMazeEscapeController>(parent, "bot" + std::to_string(number), at, kBotSpeed);
  bot.pathAgent = bot.GetObject().Add<NavAgent>();
  bot.bossLayer = {kMonsterLayer};
  return bot;
}

void AddMonster(Object& parent, Vec2 at, float chaseSpeed) {
  Object& root = parent.AddChild("monster", at);
  root.tag = "Boss";
  root.layer = kMonsterLayer;
  auto& monster = root.Add<BossKorrinBirdMazeEscapeModeController>();
  monster.bossType = BossType::KorrinBird;
  monster.currentState = BossMazeEscapeModeBase::BossState::Wait;
  // It makes its entrance at twice this, which gives a newcomer over four seconds to find the stick.
  monster.characterStats.moveSpeed = 1.8f;
  monster.moveSpeedBooster = chaseSpeed;
  // Less than any pit is wide.
  monster.rangeAttack = {1.3f, 0.8f};
  monster.myCollider = AddTrigger<CapsuleCollider>(root, Vec2{1.4f, 0.8f});
  monster.pathAgent = root.Add<NavAgent>();
  monster.audioController = AddVoice(root);
  monster.animationController = cast::ControlledFigure(root, "figure", cast::kKorrinBird, {.scale = 0.5f});
  monster.animationController->spineSkeleton->sorting = {"Player"};
}

// The grid covers the whole map and takes its walkable cells from the floor. Rounding picks the
// cell whose centre is nearest, so 3.6 belongs to cell 4, where a bare cast would give 3. Fountain
// tiles lie on another tile map, so they do not count as floor and paths lead round them.
NavGrid& AddGrid(Object& place, const TextMap& map, Ref<TileMap> floor) {
  auto& grid = place.Add<NavGrid>();
  grid.width = static_cast<int>(map.Area().Size().x);
  grid.depth = static_cast<int>(map.Area().Size().y);
  grid.hasFloor = [floor](Vec2 point) {
    return floor->HasTile({static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))});
  };
  return grid;
}

void BuildLevel(Object& root, int number) {
  const TextMap map = TextMap::Load("levels/maze/level_" + std::to_string(number) + ".txt");
  // The map's rectangles know nothing of the offset at which the terraces stand. What is added
  // straight to root needs it, as does the monster's place below.
  const auto inWorld = [](Rect area) { return Rect{area.min + kMapOffset, area.max + kMapOffset}; };
  const Rect whole = inWorld(map.Area());
  // One unit is half a tile, so the start range stays that far inside the area's rim.
  const Rect start = inWorld(AreaOf(map, 'S')).Grown({-1, -1});
  const Rect exit = inWorld(AreaOf(map, 'E'));

  auto& level = root.Add<MazeEscapeLevelController>();
  Object& place = root.AddChild("terraces", kMapOffset);
  level.tilemap = BuildTerraces(place, map);
  level.pathGrid = AddGrid(place, map, level.tilemap);
  level.minRangeStartPos = start.min;
  level.maxRangeStartPos = start.max;
  // At takes fractions of the rectangle, counted from its lower left corner: {0, 0.5} is the
  // middle of the left side.
  level.minRangeVictoryPos = exit.At({0.35f, 0.15f});
  level.maxRangeVictoryPos = exit.At({0.85f, 0.6f});
  // To the left of the exit, so that the caretaker stands beside it and not over it.
  level.posVictory = root.AddChild("posVictory", exit.At({0, 0.5f}));
  timed::AddGoal(root, {exit.At({0.12f, 0}), exit.max});
  // For those who have a balloon.
  timed::Enclose(root, whole.Grown({-1, -1}));
  CameraController::Instance()->SetCameraBoundaries(root.Add<CameraBounds>(whole.Grown({2, 2})));
  CameraController::Instance()->SetPosition(start.Center());

  level.characterControl = AddRunner<PlayerMazeEscapeController>(root, "player", start.At({0.85f, 0.5f}), kPlayerSpeed);
  level.listAllCharacter = {level.characterControl};
  for (int i = 1; i <= kBotCount; ++i) level.listAllCharacter.push_back(AddBot(root, i, start.At({0.35f, 0.5f})));
  // std::stof throws if the property is not a number, so each layout has to state a "monster
  // speed".
  AddMonster(root, map.Place('M') + kMapOffset + Vec2{0.5f, 0.7f}, std::stof(map.Property("monster speed")));
}

void BuildScene(Object& scene) {
  AddGameCamera(scene, {.size = 8.5f});
  kit::SceneCanvas(scene, kit::LevelScreens({eUIName::ShopBoosterMazeEscapeModePopup}));
  auto& manager = scene.AddChild("MazeEscapeModeManager").Add<MazeEscapeModeManager>();
  manager.spawnLevelTrans = scene.AddChild("spawnLevelTrans");
  manager.delayTimeShowRevive = 0.4f;
  effects::PooledAhead(scene, {ePrefabPool::Blood});
}

void BuildCorpse(Object& root) {
  auto& corpse = root.Add<CharacterDieController>();
  corpse.animationController = cast::ControlledFigure(root, "figure", cast::kHider, {.scale = 0.5f});
  corpse.animationController->spineSkeleton->sorting = {"Player"};
}

}  // namespace
}  // namespace maze

void RegisterMaze() {
  World& world = World::Current();
  world.AddScene(SceneLoadManager::nameSceneMazeEscape, maze::BuildScene);
  for (int number = 1; number <= MazeEscapeModeManager::kLevelCount; ++number) {
    // The number is captured by value because the builder outlives the loop. The text file is read
    // when the builder runs, so a faulty layout shows up when its level is built and not here.
    world.AddResource(MazeEscapeModeManager::kLevelPath + std::to_string(number),
                      [number](Object& root) { maze::BuildLevel(root, number); });
  }
  PerRun<CanvasPrefTable>().Add(eUIName::MazeEscapeMenu, eUIType::Menu, maze::BuildMenu);
  PerRun<PoolingTable>().Add(ePrefabPool::CharacterDie, maze::BuildCorpse);
}
