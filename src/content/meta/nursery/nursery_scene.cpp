/*
 * Builds the nursery, a room where children walk about, and registers its parts. BuildScene makes
 * the camera, the buttons and the GameChildrenController. BuildRoom is registered apart from it,
 * as the resource GameChildrenController::kLayout, and makes the map, the decor and what the
 * ChildrenController works with. BuildWalker is the common base of the pooled child and of the
 * player's figure, so a change there reaches both.
 */
#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "content/meta/meta.h"
#include "content/world/game_camera.h"
#include "content/world/top_down_map.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_spacing.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_table.h"
#include "game/core/screens/base_ui.h"
#include "game/meta/nursery/children_ai.h"
#include "game/meta/nursery/children_controller.h"

namespace {

// Walkers pass through each other, or a full nursery would jam.
constexpr char kWalkerLayer[] = "Walker";
// They are seen from further away than in a level, so they are drawn larger.
constexpr float kFigureScale = 1.5f;
// The doorway, the door and the points at the door are all placed from here, so they move
// together. The rug's position does the same for its light and for the points where the walkers
// meet.
constexpr Vec2 kDoorAt{0, 7};
constexpr Vec2 kRugAt{0, -0.8f};
// Over everything else that lies on the floor or hangs on the wall.
constexpr int kDecorOrder = 10;

ChildrenAI& BuildWalker(Object& root, const char* rig) {
  root.layer = kWalkerLayer;
  auto& walker = root.Add<ChildrenAI>();
  walker.rb2D = root.Add<RigidBody>();
  walker.myBox = root.Add<CircleCollider>(0.5f);
  // The circle is the solid body at the feet. This trigger is lifted by half its height, so it
  // covers the figure from the feet up to 2.6.
  walker.boxCollision = AddTrigger<BoxCollider>(root, Vec2{1.6f, 2.6f}, {0, 1.3f});
  walker.agent = root.Add<NavAgent>();
  walker.shadow = cast::Shadow(root, "shadow", {.scale = kFigureScale});
  walker.ske_animation = cast::Figure(root, "ske_animation", rig, {.scale = kFigureScale});
  // The area that labels should leave free, from 0.2 to 4.2 above the feet. The two places for the
  // player's name, 5.4 and -1.1, lie on either side of it.
  root.Add<KeepClear>(Rect{{-1.4f, 0.2f}, {1.4f, 4.2f}});
  walker.lstAnimIdle = {"idle"};
  walker.lstAnimRun = {"run", "run2", "run3"};
  return walker;
}

// Replaces the idle list that BuildWalker set. With "idle" in it twice, an even pick among the
// four entries gives a dance half the time.
void BuildChild(Object& root) { BuildWalker(root, cast::kChild).lstAnimIdle = {"idle", "idle", "dance_1", "dance_4"}; }

ChildrenAI& AddPlayer(Object& room) {
  Object& object = room.AddChild("mainAI");
  ChildrenAI& player = BuildWalker(object, cast::kHider);
  player.nameDisplay =
      object.AddChild("nameDisplay", {0, 5.4f}).Add<Text>("", TextStyle{.size = 110, .richText = false});
  // Over the head, or under the feet where a seedling would be covered.
  player.nameDisplay->GetObject().Add<SpacedLabel>(player.nameDisplay, std::vector<Vec2>{{0, 5.4f}, {0, -1.1f}}, 1);
  player.nameDisplay->sorting = {"UI", -1};
  // Made with the room but hidden, so the controller has its player from the start and can show it
  // when needed.
  object.SetActive(false);
  return player;
}

// `art` is both the object's name and the sprite's name under meta/nursery, so renaming a picture
// renames its object too.
Object& Put(Object& room, const std::string& art, Vec2 at, Sorting sorting = {}, const Palette& palette = {}) {
  Object& object = room.AddChild(art, at);
  object.Add<SpriteRenderer>(Sprite("meta/nursery/" + art, palette), sorting);
  return object;
}

void Decorate(Object& room, const TextMap& map) {
  constexpr kit::Rgb kBlankets[] = {0xef7f9b, 0x6fb7f5, 0xffcf5a};
  constexpr Vec2 kFootprint{1.6f, 1.3f};
  // Blankets take the three colours in turn, in the order in which the map gives the cradles, so
  // the fourth cradle has the first colour again.
  for (int i = 0; const Vec2 at : map.Places('C')) {
    AddFootprint(Put(room, "cradle", at, {}, {kBlankets[i++ % std::size(kBlankets)]}), kFootprint);
  }
  for (const Vec2 at : map.Places('B')) AddFootprint(Put(room, "blocks", at), kFootprint);
  AddFootprint(Put(room, "rocker", map.Place('R')), kFootprint);
  Put(room, "rug", kRugAt, {"Ground", kDecorOrder}).SetLocalScale(2.2f);
  for (float x = -14; x <= 14; x += 4) Put(room, "bunting", {x, 11.2f}, {"Ground", kDecorOrder});

  room.AddChild("dusk").Add<AmbientLight>(Color::Hex(0xc6b2d0));
  room.AddChild("warmth", kRugAt).Add<PointLight>(4.f, 15.f, Color::Hex(0xffd9a0));
  effects::Motes(room, "motes", map.Area().Size() * 100).sorting = {"Attack"};
}

// The garden that wide and tall screens show around the room.
void AddGrounds(Object& room, const Rect& view) {
  const Rect grounds = view.Grown({14, 6});
  room.AddChild("lawn").Add<SpriteRenderer>(Sprite("scenery/floors/lawn0"), SpriteRenderer::Mode::Tiled, grounds,
                                            Sorting("Background", -1));
  int count = 0;
  for (float y = grounds.min.y; y < grounds.max.y; y += 2.6f) {
    // Rows start 0, 1 or 2 units in, by the number of bushes planted so far, so they don't line
    // up: after 7 bushes the next row is shifted by 1. Points inside the view are skipped without
    // being counted, and each fifth bush planted is roses.
    for (float x = grounds.min.x + count % 3; x < grounds.max.x; x += 3.4f) {
      if (view.Contains({x, y})) continue;
      const char* bush = ++count % 5 == 0 ? "scenery/furniture/roses" : "scenery/furniture/hedge";
      room.AddChild("bush", {x, y}).Add<SpriteRenderer>(Sprite(bush), Sorting("Background"));
    }
  }
}

void AddArrival(Object& room, ChildrenController& nursery) {
  Put(room, "doorway", kDoorAt, {"Ground", kDecorOrder + 1});
  nursery.transDoor = Put(room, "door", kDoorAt);
  nursery.transPointStartDoor = room.AddChild("transPointStartDoor", kDoorAt);
  // The door's end lies 2.4 to the side of its start, which clears the opening.
  nursery.transPointEndDoor = room.AddChild("transPointEndDoor", kDoorAt + Vec2{2.4f, 0});
  nursery.transPointStartChild = room.AddChild("transPointStartChild", kDoorAt + Vec2{0, 0.1f});
  nursery.transPointEndChild = room.AddChild("transPointEndChild", kRugAt + Vec2{1, 0});
  nursery.transPointStartMain = room.AddChild("transPointStartMain", kRugAt + Vec2{-7, 0});
  // The player goes from 7 left of the rug's middle to 1 left of it, and the child's end is 1
  // right of it, so the two finish 2 units apart.
  nursery.transPointEndMain = room.AddChild("transPointEndMain", kRugAt + Vec2{-1, 0});
}

void BuildRoom(Object& room) {
  const TextMap map = TextMap::Load("levels/nursery/nursery.txt");
  // The map comes first, because the grounds need its view and the controller its grid.
  const TopDownMap place = BuildTopDownMap(room, map);
  Decorate(room, map);
  AddGrounds(room, place.view);

  auto& nursery = room.Add<ChildrenController>();
  nursery.grid = place.grid;
  nursery.cellSize = 1;
  nursery.viewRadius = 0.95f;
  nursery.character_point = room.AddChild("character_point");
  nursery.targetchar_point = room.AddChild("targetchar_point");
  nursery.mainAI = AddPlayer(room);
  AddArrival(room, nursery);
}

void BuildScene(Object& scene) {
  AddGameCamera(scene, {.size = 10, .at = {0, 1.65f}});
  auto& controller = scene.AddChild("GameChildrenController").Add<GameChildrenController>();
  Object& hud = scene.AddChild("hud");
  hud.Add<Canvas>();
  controller.objParticle = effects::ConfettiRain(hud, "objParticle").GetObject();
  controller.objParticle->SetActive(false);
  controller.btnSetting = AddLevelGear(hud, "btnSetting");
  // Placed 130 left of the gear. Half of 116 and half of 108 make 112, so a gap of 18 stays
  // between the two buttons.
  controller.btnWarning = kit::RoundButton(
      hud, "btnWarning", {"", "help", kCornerButtonAt - Vec2{130, 0}, {108, 108}, kit::kTopRight, kit::kBlue});
  kit::Ribbon(hud, "title", {"NURSERY", {270, -80}, {480, 120}, kit::kTopLeft, 0, kit::kGreen});
  kit::SceneCanvas(scene, {eUIName::ChildrenPopup, eUIName::HowToRescuePopup});
}

}  // namespace

// Stores builders and one physics rule, and creates no objects. The rule switches off contact
// between walkers alone, so it leaves their contact with other layers as it was.
void RegisterNursery() {
  World::Current().AddScene(SceneLoadManager::nameSceneChildrenGamePlay, BuildScene);
  World::Current().AddResource(GameChildrenController::kLayout, BuildRoom);
  PerRun<PoolingTable>().Add(ePrefabPool::ChildrenAI, BuildChild);
  Physics::SetLayersTouch(kWalkerLayer, kWalkerLayer, false);
}
