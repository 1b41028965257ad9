/*
 * Registers the race's scene, its numbered levels, its HUD and its rocket, and builds the first
 * two. BuildScene makes what stays the same for every layout: collision rules, camera, canvas,
 * level generator and manager. BuildLevel reads one text map and puts the scenery, traps, goal,
 * doll and runners under a single root, wiring them into the RglLevelController. The signals come
 * last, because they read the player from that controller.
 */
#include "content/sidemodes/rgl/rgl.h"

#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/sidemodes/rgl/rgl_parts.h"
#include "content/world/game_camera.h"
#include "content/world/text_map.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/data/game_constants.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_table.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/rgl/rgl_mode_manager.h"
#include "game/sidemodes/run/laser_controller.h"

namespace rgl {
namespace {

constexpr float kRunnerScale = 0.8f;
// The track takes 18 s of running without a detour, and the clocks allow three times that.
constexpr float kPlayerSpeed = 0.9f;
// From x = -8.7 to the finish line at 7.4 is 16.1 units, which at a speed of 0.9 gives the 18 s
// above. Moving this point or the finish changes that time.
constexpr Vec2 kPlayerAt{-8.7f, -0.1f};
// All of these lie behind the start line at x = -8.2 and inside the track. A runner's speed is
// picked from its point too, so moving one may also change how fast it runs.
constexpr Vec2 kBotsAt[] = {{-8.8f, 2.7f}, {-9.8f, 3},      {-10.7f, 2.5f}, {-9.9f, 1.6f},   {-10.8f, 1.1f},
                            {-10, 0},      {-10.8f, -0.5f}, {-9.6f, -1.5f}, {-10.4f, -1.8f}, {-8.7f, -2.4f},
                            {-9.8f, -3},   {-9.3f, 2},      {-10.3f, 0.7f}, {-10.8f, -3.1f}};

// A computer runner who has died fades away, so that it hides no hazard and isn't taken for one of the living.
class FadeWhenDead : public Component {
 public:
  // Polls until the runner is dead, starts one fade and then switches itself off. Without that
  // last step a new tween would start in every frame. The CanvasGroup has to be on the same
  // object, as AddRunner arranges.
  void OnUpdate() override {
    if (!Get<CharacterBase>()->IsDead()) return;
    Tween::Field(Get<CanvasGroup>(), Get<CanvasGroup>()->alpha, 0, 0.6f).Delay(1.2f);
    SetEnabled(false);
  }
};

// Shows the track's whole length, whatever shape the window has or is given.
class FitTrack : public Component {
 public:
  void OnUpdate() override { Get<CameraController>()->ChangeCameraSizeFollowResolution(); }
};

// Makes the player or a computer runner from the same parts. The two differ in layer, speed and
// collider, and only computer runners get the CanvasGroup and the fade.
CharacterRglController& AddRunner(Object& parent, Vec2 at, bool isBot) {
  Object& root = parent.AddChild(isBot ? "bot" : "player", at);
  root.SetLocalScale(kRunnerScale);
  root.Add<SortingGroup>();
  auto& runner = root.Add<CharacterRglController>();
  root.Add<CharacterMovementBase>();
  const timed::RunnerParts parts = timed::DressRunner(runner, !isBot);
  runner.SetBot(isBot);
  if (isBot) {
    root.layer = kRivalLayer;
    root.Add<CanvasGroup>();
    root.Add<FadeWhenDead>();
  }
  runner.currentSpeed = kPlayerSpeed;
  // Variants run from 0 to 4, so computer runners get 0.8 to 1.0: variant 2 matches the player's
  // 0.9, and the others are a little slower or faster.
  runner.characterStats.moveSpeed = isBot ? 0.8f + 0.05f * timed::Variant(at, 0, 5) : kPlayerSpeed;
  // Only the feet, so that a near miss is a miss. Those who run blind need more luck still.
  runner.myCollider = root.Add<BoxCollider>(isBot ? Vec2{0.2f, 0.1f} : Vec2{0.45f, 0.3f});
  runner.canvasControl = parts.label;
  runner.skeletonGhost = parts.ghost;
  // Reads through spineAnimationController, which must therefore be set by this point.
  runner.ske_animation = runner.spineAnimationController->spineSkeleton;
  runner.mainSpine = runner.ske_animation->GetObject();
  runner.shieldSkeleton = cast::ControlledFigure(root, "shieldObject", cast::kShield, {.scale = 0.5f});
  runner.shieldObject = runner.shieldSkeleton->GetObject();
  runner.shieldObject->SetActive(false);
  return runner;
}

BossSlowMerlaController& AddDoll(Object& parent) {
  Object& root = parent.AddChild("bossSlowMerlaController", kDollAt);
  root.tag = "Boss";
  auto& doll = root.Add<BossSlowMerlaController>();
  doll.animationControl = cast::ControlledFigure(root, "figure", cast::kSlowMerla, {.scale = 0.52f});
  doll.animationControl->SetScaleSkeletonX(-1);
  // Two beams, each attached to the figure's "mouth" so that it goes where the head goes. The
  // controller reaches them through listLaserControl.
  for (int i = 0; i < 2; ++i) {
    Object& beam = root.AddChild("laser");
    doll.animationControl->spineSkeleton->Attach("mouth", beam);
    auto& laser = beam.Add<LaserController>();
    laser.line = beam.Add<LineRenderer>(44, effects::kBeamSprite);
    laser.line->sorting = {"Attack"};
    doll.listLaserControl.push_back(laser);
  }
  return doll;
}

// An unknown symbol in the map or an unknown track name throws, so a bad layout stops the build
// instead of giving half a level.
void BuildLevel(Object& root, int number) {
  const TextMap map = TextMap::Load("levels/rgl/level_" + std::to_string(number) + ".txt");
  auto& level = root.Add<RglLevelController>();
  level.levelRglData = FromJson<LevelRedGreenLightData>(Assets::ReadJson("config/red_light_timing.json"));
  // Only the exact word "yes" turns the rockets on.
  level.isRocket = map.Property("rockets") == "yes";
  level.transPointRocket = root.AddChild("transPointRocket", {0.5f, kHazardsMiddle.y});

  BuildScenery(root.AddChild("scenery"), map.Property("track"));
  BuildTraps(root.AddChild("Traps"), map);
  timed::Enclose(root, kTrack.Grown({0, -0.1f}));
  timed::AddGoal(root, {{kFinishLine, kTrack.min.y}, kTrack.max});

  level.scanSpriteRender = timed::Fill(root, Harvest("wash"), SpriteRenderer::Mode::Sliced, kTrack, {"Ground", kWash});
  level.colorPatrol = Color::Hex(0xff2848, 0.45f);
  // The safe colour is the patrol colour at zero alpha, so a blend between the two changes the
  // opacity and not the hue. The wash starts out unseen.
  level.scanSpriteRender->color = level.colorSafe = level.colorPatrol.WithAlpha(0);

  level.bossSlowMerlaController = AddDoll(root);
  level.characterControl = AddRunner(root, kPlayerAt, false);
  // The player goes first, followed by the 14 computer runners, which makes 15. The list of those
  // still to finish starts with the same runners.
  level.listAllCharacterAlive = {level.characterControl};
  for (const Vec2 at : kBotsAt) level.listAllCharacterAlive.push_back(AddRunner(root, at, true));
  level.listCharacterNotVictoryAlive = level.listAllCharacterAlive;
  AddSignals(root, level);
}

void BuildScene(Object& scene) {
  // The player passes through the computer runners and the fenders. The next loop lets computer
  // runners pass through one another and leave the diamonds alone. Rivals and fenders aren't
  // switched off here, since the fenders exist to turn them aside.
  for (const char* layer : {kRivalLayer, kFenderLayer}) Physics::SetLayersTouch(timed::kRunnerLayer, layer, false);
  for (const char* layer : {kRivalLayer, kPrizeLayer}) Physics::SetLayersTouch(kRivalLayer, layer, false);
  AddGameCamera(scene, {.size = 6.5f}).GetObject().Add<FitTrack>();
  kit::SceneCanvas(scene, kit::LevelScreens({eUIName::ShopBoosterRglModePopup}));
  scene.AddChild("LevelGenerate").Add<LevelGenerate>().transParent = scene.AddChild("transParent");
  auto& manager = scene.AddChild("RglModeManager").Add<RglModeManager>();
  manager.delayTimeShowRevive = 0.4f;
}

}  // namespace
}  // namespace rgl

void RegisterRedLight() {
  World& world = World::Current();
  world.AddScene(SceneLoadManager::nameSceneRedGreenLight, rgl::BuildScene);
  // Levels count from 0, so the first one reads level_0.txt. Each builder captures its number by
  // value and keeps it after the loop has moved on.
  for (int number = 0; number < GameConstants::TotalLevelRLGL; ++number) {
    world.AddResource(LevelGenerate::linkResoureLevel + std::to_string(number),
                      [number](Object& root) { rgl::BuildLevel(root, number); });
  }
  PerRun<CanvasPrefTable>().Add(eUIName::RglMenu, eUIType::Menu, rgl::BuildMenu);
  PerRun<PoolingTable>().Add(ePrefabPool::RocketRgl, rgl::BuildRocket);
}
