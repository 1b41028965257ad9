/*
 * Builds the figures other than the hunting monsters: the lost chick and Marlowick, which are
 * there to be found, the guide who walks and talks, and two hazards. A builder gets a bare root,
 * adds the component that drives the figure and fills that component's fields with the parts it
 * makes. MakeFindable, AddKillArea and AddSpeechBox make parts and return the component or
 * collider that the builder goes on with. Tags and layers matter as much as shapes here, since the
 * collision rules in nights.cpp go by layer.
 */
#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/nights/figures.h"
#include "content/nights/pieces.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/night/monsters/boss_grobbel.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/monsters/hazards.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/tags.h"

namespace nights {
namespace {

// With a hider's feet this reaches past the 1.2 at which a companion thinks it has arrived.
constexpr float kPickUpRadius = 1;

// What a hider is to find: it glitters, glows, and can be picked up.
Collider& MakeFindable(Object& root, const char* tag, Color glow) {
  // The tag says which kind of find this is; the layer is the same for all and keeps walls,
  // furniture and props from touching it.
  root.tag = tag;
  root.layer = "Zone";
  root.Add<EmptyGraphic>();
  root.AddChild("glow", {0, 0.5f}).Add<PointLight>(0.8f, 3.5f, glow);
  Fitted(root, "lightPool", "nights/props/lightPool", {0, 0.3f}, 3.2f, Decal(4)).color = glow.WithAlpha(0.6f);
  // They show through whatever stands in front.
  ParticleSystem& sparkles = effects::Sparkles(root, "sparkles", {170, 150}, glow);
  sparkles.GetObject().SetLocalPosition({0, 0.7f});
  sparkles.sorting = Overlay();
  // Returned for a caller that has to keep hold of the trigger, as BuildMarlowick does;
  // BuildLostChick has no use for it.
  return AddTrigger<CircleCollider>(root, kPickUpRadius);
}

BossColliderAttackController& AddKillArea(Object& root, BossType cause) {
  // A child of its own, because the area needs the layer "Hazard" while the root keeps its own. It
  // has no collider yet: the caller adds one in the shape of its blow.
  Object& area = root.AddChild("colliderAttack");
  area.layer = "Hazard";
  auto& killer = area.Add<BossColliderAttackController>();
  killer.bossType = cause;
  return killer;
}

BossCanvasController& AddSpeechBox(Object& root) {
  auto& speech = root.Add<BossCanvasController>();
  Object& box = root.AddChild("boxChatObject", {0.3f, 3});
  // The parts are stacked by their order: the box at 2, the tail at 3 over its edge, the text and
  // the icon at 4.
  box.Add<SpriteRenderer>(Sprite("nights/props/speech"), SpriteRenderer::Mode::Sliced, Rect::Around({}, {2.9f, 1.2f}),
                          Overlay(2));
  Prop(box, "speechTail", {-0.2f, -0.53f}, Overlay(3));
  speech.boxChatObject = box;
  speech.iconWinMode1 = cast::ChickIcon(0);
  speech.iconWinMode2 = cast::kMarlowickIcon;

  speech.chatText = WorldText(box, "chatText", {}, 56, Color::Hex(kit::kNight));
  speech.chatText->style.outline = speech.chatText->style.shadow = 0;
  speech.chatText->sorting = Overlay(4);
  // Shows the first mode's icon to begin with, so iconWinMode1 has to be set before this line.
  speech.iconObjectImage = Fitted(box, "iconObjectImage", speech.iconWinMode1, {1.25f, 0.3f}, 1.2f, Overlay(4));
  // Comes last, when the box has all its parts.
  HiddenDrawnAhead(box);
  return speech;
}

}  // namespace

void BuildLostChick(Object& root) {
  auto& chick = root.Add<KeyLevel>();
  MakeFindable(root, Tags::kItem, Color::Hex(0xfff0b0));
  // The skin, the badge and the waypoint all start as chick 0, so that they agree. Whatever turns
  // this into another chick has to change all three.
  chick.animationControl = cast::ControlledFigure(root, "figure", cast::kChick, {.scale = 0.62f, .skins = {"Bird/I0"}});
  // It holds up the picture that its slot of the HUD shows.
  Object& badge = root.AddChild("badge", {0, 1.45f});
  Fitted(badge, "socket", "nights/hud/socket", {}, 0.85f, Overlay(1));
  chick.iconDisplayer = Fitted(badge, "iconDisplayer", cast::ChickIcon(0), {}, 0.72f, Overlay(2));
  // The badge bobs as a whole, which keeps the icon in the middle of its socket.
  AddBob(badge, {0, 0.12f}, 1.1f);
  chick.waypoint = Waypoint(root, "waypoint", cast::ChickIcon(0));
}

void BuildMarlowick(Object& root) {
  auto& figure = root.Add<BossMarlowick>();
  figure.myCollider = MakeFindable(root, Tags::kMarlowick, Color::Hex(0xffc0d8));
  figure.spineAnimation = cast::ControlledFigure(root, "figure", cast::kMarlowick, {.scale = kFigureScale});
  figure.audioObjectController = AddVoice(root);
  figure.waypoint = Waypoint(root, "waypoint", cast::kMarlowickIcon).GetObject();
}

void BuildGuide(Object& root, const std::vector<Vec2>& points) {
  auto& guide = root.Add<BossGrobbel>();
  guide.skeGrobbel = cast::ControlledFigure(root, "skeGrobbel", cast::kGrobbel, {.scale = kFigureScale});
  guide.agent = root.Add<NavAgent>();
  guide.moveSpeed = 1.2f;
  guide.canvasControl = AddSpeechBox(root);
  root.AddChild("lamp", {0, 1}).Add<PointLight>(0.8f, 4.f, Color::Hex(0xffd08a));
  // The points are taken as places in the world, hence SetPosition and not an offset from the
  // guide. Their order is kept, and without points the list stays empty.
  for (const Vec2 point : points) {
    guide.listPoint.push_back(root.AddChild("guidePoint"));
    guide.listPoint.back()->SetPosition(point);
  }
}

void BuildStandingHazard(Object& root) {
  root.tag = Tags::kBoss;
  auto& hazard = root.Add<BossBrummock>();
  hazard.rgb2D = root.Add<RigidBody>();
  // The toad's own rig, made small and tinted, so a change to that rig shows here too.
  hazard.skeBrummock = cast::Figure(root, "skeBrummock", cast::kBrummockTobb, {.scale = 0.42f});
  hazard.skeBrummock->color = Color::Hex(0xb8d8b0);
  hazard.attackCol = AddTrigger<CircleCollider>(AddKillArea(root, BossType::BrummockTobb).GetObject(), 1.5f);
  // Harmless until the trigger is enabled: a hider can stand within its 1.5 before that.
  hazard.attackCol->SetEnabled(false);
}

void BuildHandHazard(Object& root, Vec2 reach) {
  using Direction = BossHandBrummock::Direction;
  auto& hand = root.Add<BossHandBrummock>();
  // Only the signs of reach count, and down goes first: {1, -2} gives Down, {2, 0} gives Left, and
  // {-2, 0} or {0, 0} gives Right. Left and Right name the side the hand comes from, not the way
  // it moves.
  hand.direction = reach.y < 0 ? Direction::Down : reach.x > 0 ? Direction::Left : Direction::Right;
  // Works from the direction, so it has to follow the line above.
  hand.CheckDirection();
  hand.animationControl = cast::ControlledFigure(root, "figure", cast::kHand, {.scale = kFigureScale});
  hand.audioController = AddVoice(root);

  // The strip is 3 long and 1.2 wide whatever the length of reach. It hangs below the root for
  // Down; Left and Right share the one that runs towards positive x.
  const Rect struck = reach.y < 0 ? Rect{{-0.6f, -3}, {0.6f, 0}} : Rect{{0, -0.6f}, {3, 0.6f}};
  hand.colliderAttack = AddKillArea(root, BossType::BrummockTobbHand);
  // A box is placed by its centre, so the strip needs an offset to start at the root: {0, -1.5}
  // for Down, {1.5, 0} for the sides.
  AddTrigger<BoxCollider>(hand.colliderAttack->GetObject(), struck.Size(), struck.Center());

  hand.warning = root.AddChild("warning");
  // Drawn from the same rectangle as the collider, so the floor that is marked is the floor that
  // is struck. Change the two together.
  hand.warning->Add<SpriteRenderer>(Sprite("nights/props/gateWarning"), SpriteRenderer::Mode::Sliced, struck, Decal(2));
  AddPulse(Prop(*hand.warning, "warning", struck.Center(), Overlay()).GetObject(), 1.2f, 0.35f);
  // The pulsing sign is a child of the warning and is hidden along with it.
  hand.warning->SetActive(false);
}

}  // namespace nights
