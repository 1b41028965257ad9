/*
 * Assembles the things in a level that react to the player: the gathering point, stations,
 * cabinets, pipes, machines, gates, finish lines and the rope. A builder adds the game's
 * controller to the root, then makes the colliders, pictures, lights and sounds and stores them in
 * the controller's fields. The game code finds the zones by the tag and layer set here. Looks that
 * come later, such as the celebration, are built at once and switched off.
 */
#include "content/nights/props.h"

#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/nights/nights.h"
#include "content/nights/pieces.h"
#include "content/world/top_down_map.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/data/skin_records.h"
#include "game/night/door_object.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/props/props.h"
#include "game/night/props/rope.h"
#include "game/night/tags.h"

namespace nights {
namespace {

// Where the chicks sit: from the back to the front.
constexpr Vec2 kNestSeats[kLostChicks] = {{-0.4f, 0.28f},   {0.4f, 0.28f},   {-1.1f, 0.06f}, {1.1f, 0.06f},
                                          {-0.74f, -0.42f}, {0.74f, -0.42f}, {0, -0.52f}};
// Passed to a timed gate as its delay before closing. The delay before opening comes from the
// caller.
constexpr float kGateOpenSeconds = 8;

template <class Shape, class Size>
Collider& AddZone(Object& root, const char* tag, Size size) {
  // The tag and the layer belong to the whole object, so an object can be one kind of zone: a
  // second call on it would replace the first tag. That is why the gate's switches are zones on
  // children of their own.
  root.tag = tag;
  root.layer = "Zone";
  return AddTrigger<Shape>(root, size);
}

// One of the gathering point's displays. It blocks only the player: the companions must be able to plan a way into it.
Object& AddDisplay(Object& root, std::string name, Vec2 footprint) {
  Object& display = root.AddChild(std::move(name));
  display.Add<SortingGroup>();
  display.layer = "Prop";
  display.Add<CapsuleCollider>(footprint).offset = {0, -0.1f};
  return display;
}

// The back, the chicks and the front all use the default sorting inside the display's group, so
// keep the order in which they are added. The controller gets the chicks' parent rather than the
// single chicks.
void AddNest(TargetKeyLevel& home) {
  home.target = AddDisplay(home.GetObject(), "target", {3, 1.3f});
  Prop(*home.target, "nestBack");
  Object& chicks = home.target->AddChild("chicks");
  for (int id = 0; id < kLostChicks; ++id) {
    // The same id picks the seat and the skin, so a given chick has the same place in the nest
    // every time.
    const cast::FigureOptions seat{kNestSeats[id], 0.55f, {SkinName(CharSkinPath::BirdPath, id)}};
    Skeleton& chick = cast::Figure(chicks, "chick", cast::kChick, seat);
    // Chicks on the right are mirrored: the seat at x 0.4 gives -1, while the front one at x 0
    // stays at 1.
    chick.scale.x = seat.at.x > 0.1f ? -1 : 1;
    chick.SetActive(false);
  }
  home.listPartPar = {chicks};
  Prop(*home.target, "nestFront");
}

void AddVat(TargetKeyLevel& home) {
  Object& vat = AddDisplay(home.GetObject(), "targetGatheringPointBrisco", {2.3f, 1.1f});
  Prop(vat, "vatBack");
  home.fillBriscoSpriteRender = Prop(vat, "juice", {0, -0.64f});
  home.fillBriscoSpriteRender->mode = SpriteRenderer::Mode::Sliced;
  home.fillBriscoSpriteRender->GetObject().SetLocalScale({1.96f, 2.3f});
  Prop(vat, "vatFront");
  home.targetGatheringPointBrisco = vat;
  home.briscoIconSprite = "nights/props/drop";
  home.briscoIconSpriteComplete = "nights/props/fullVat";
}

// It bursts when its parent is shown.
void AddConfetti(Object& parent, Vec2 at) {
  ParticleSystem& cannon = effects::ConfettiCannon(parent, "confetti", at);
  cannon.options.playOnEnable = true;
  // Above the rays, the nest and the chicks of the celebration, which take the overlay's orders 5
  // to 7.
  cannon.sorting = Overlay(8);
}

void AddCelebration(TargetKeyLevel& home) {
  Object& effect = home.GetObject().AddChild("vfx_winstartpoint");
  Object& prize = effect.AddChild("prize", {0, 3.4f});
  // The prize pops up at a height of 3.4, waits, sinks to 0.4 and shrinks away there. The steps
  // last 0.45, 1.25, 0.6 and 0.15 seconds, 2.45 in all. The rays and the nest are its children, so
  // they move and scale with it.
  prize.Add<TweenAnimation>([](Object& object) {
    object.SetLocalScale(0);
    return Tween::Sequence(object)
        .Append(Tween::Scale(object, 1.15f, 0.45f).Ease(Ease::OutBack))
        .AppendInterval(1.25f)
        .Append(Tween::LocalMoveY(object, 0.4f, 0.6f).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(object, 0, 0.15f));
  });
  AddSpin(Prop(prize, "rays", {}, Overlay(5)).GetObject(), 40);
  home.spr_iconwin = Prop(prize, "fullNest", {}, Overlay(6));
  for (int id = 0; id < kLostChicks; ++id) {
    // The seats of the real nest are spread by 1.15 and lifted by 0.6 to suit the larger picture:
    // the seat at (0.4, 0.28) lands at (0.46, 0.922).
    Fitted(home.spr_iconwin->GetObject(), "chick", cast::ChickIcon(id), kNestSeats[id] * 1.15f + Vec2{0, 0.6f}, 1.1f,
           Overlay(7));
  }
  AddConfetti(effect, {0, 0.5f});
  // Kept off until the win. Switching it on is also what fires the confetti, which plays when
  // enabled.
  effect.SetActive(false);
  home.vfx_winstartpoint = effect;
}

// Makes what both kinds of gate have in common and leaves the controller's mode to the caller. The
// sill and the warning line are fixed to the root, while the bars and their collider sit on the
// door child, so that they can move apart from the rest.
DoorObject& AddGate(Object& root, float width) {
  constexpr float kSillY = -0.5f;
  auto& gate = root.Add<DoorObject>();
  // A span without height: the sill and the warning line each grow it to their own thickness and
  // so keep the gate's width.
  const Rect span{{-width / 2, 0}, {width / 2, 0}};
  root.AddChild("sill", {0, kSillY})
      .Add<SpriteRenderer>(Sprite("nights/props/gateSill"), SpriteRenderer::Mode::Tiled, span.Grown({0, 0.34f}),
                           Decal());
  gate.line = root.AddChild("line").Add<SpriteRenderer>(Sprite("nights/props/gateWarning"),
                                                        SpriteRenderer::Mode::Sliced, span.Grown({0, 1}), Decal(1));
  // The warning line starts out invisible. The controller holds its renderer to bring it up.
  gate.line->color.a = 0;

  gate.door = root.AddChild("door", {0, kSillY});
  gate.door->tag = Tags::kDoor;
  gate.door->layer = "Door";
  gate.door->Add<SpriteRenderer>(Sprite("nights/props/gateBars"), SpriteRenderer::Mode::Tiled,
                                 Rect{{-width / 2, -0.1f}, {width / 2, 1.9f}});
  // The box is on the door and not on the root, so the way is blocked where the bars are.
  gate.myBox = gate.door->Add<BoxCollider>(Vec2{width, 1});
  gate.myBox->offset = {0, 0.3f};
  gate.audioSource = AddVoice(root).audioSource;
  gate.audioSource->clip = AudioClip::Named("DoorOpen");
  root.Add<PointLight>(1.5f, 5.f, Color::Hex(0xffd08a));
  return gate;
}

// Makes a picture that stays unseen until its animator is put into the named state. It then fades
// from full to nothing in 0.8 seconds while it climbs by the given rise.
Animator& AddFlash(Object& root, const char* art, Vec2 at, const char* state, float rise) {
  SpriteRenderer& picture = Prop(root, art, at, {"Default", 1});
  picture.color.a = 0;
  auto& animator = picture.GetObject().Add<Animator>();
  // Idle has no tracks, so nothing in it changes the alpha of 0 set above.
  animator.AddState("Idle");
  // The height keys are local positions and not offsets, hence at.y in both: the machine's spark
  // goes from 2.2 to 2.4.
  animator.AddState(state)
      .Alpha(&picture, {{0, 1}, {0.8f, 0}})
      .Y(picture.GetObject(), {{0, at.y}, {0.8f, at.y + rise}});
  return animator;
}

}  // namespace

// Both the nest and the vat are built here, whatever the night needs. The choice between them is
// left to the controller, which holds a reference to each.
void BuildGatheringPoint(Object& root) {
  auto& home = root.Add<TargetKeyLevel>();
  // The zone is wider than the displays that block the player. Against the nest's width of 3 it
  // leaves 0.8 on either side, so a player stopped by the nest already stands inside the zone.
  AddZone<CapsuleCollider>(root, Tags::kNone, Vec2{4.6f, 3.2f});
  root.Add<EmptyGraphic>(Rect::Around({}, {3, 3}));
  root.Add<PointLight>(2.f, 7.f, Color::Hex(0xffd9a0));
  Prop(root, "ring", {}, Decal());
  AddNest(home);
  AddVat(home);
  AddCelebration(home);
  home.collect = effects::StarBurst(root, "collect", {0, 0.8f});
  home.collect->GetObject().Add<SortingGroup>(Sorting("Attack"));
  home.waystartpoint = Waypoint(root, "waystartpoint", "nights/props/fullNest");
}

void BuildStation(Object& root, MissionIngameName task) {
  auto& station = root.Add<MissionInGameController>();
  station.missionIngameName = task;
  // None is not a task of its own here: it marks the station as one whose task is still to be
  // drawn.
  station.randomMission = task == MissionIngameName::None;
  station.myBox = AddZone<CircleCollider>(root, Tags::kMission, 2.f);
  root.Add<EmptyGraphic>();
  AddFootprint(root, {1.6f, 1.3f});
  station.missionSprite = root.AddChild("missionSprite").Add<SpriteRenderer>();
  // The pulse is prepared but does not start by itself.
  AddPulse(station.missionSprite->GetObject(), 1.07f, 1).autoPlay = false;
  // A child of the task's sprite, so it takes on that sprite's place and scale. Its renderer has
  // no picture yet, as the task may not be known at this point.
  station.finishedLook =
      HiddenDrawnAhead(station.missionSprite->GetObject().AddChild("finishedLook")).Add<SpriteRenderer>();
  root.AddChild("glow", {0, 0.6f}).Add<PointLight>(0.8f, 3.2f, Color::Hex(0xc8c0a0));
  station.waypoint = Waypoint(root, "waypoint", "nights/hud/wrench").GetObject();
}

void BuildCabinet(Object& root) {
  auto& cabinet = root.Add<CabinetItem>();
  cabinet.mybox = AddZone<BoxCollider>(root, Tags::kCabinet, Vec2{1.8f, 1.8f});
  cabinet.mybox->offset = {0, -0.4f};
  cabinet.sprDisplay = Prop(root, "cabinetOpen", {0, 0.2f}, Decal(1));
  // Taken from the prop just made, so the open look has its art named in one place.
  cabinet.openCabinet = cabinet.sprDisplay->sprite;
  cabinet.closeCabinet = "nights/props/cabinetShut";
  // No field of the controller refers to this child. It is there so that the shut picture is drawn
  // ahead with the level, before the controller needs it.
  HiddenDrawnAhead(Prop(root, "cabinetShut", {0, 0.2f}, Decal(1)).GetObject());
  cabinet.audioControl = AddVoice(root);
}

void BuildHolePipe(Object& root) {
  auto& pipe = root.Add<HolepipeControl>();
  AddZone<CircleCollider>(root, Tags::kHolepipe, 0.9f);
  // Both looks are set first because the renderer and the arrow below are made from them: the pipe
  // starts shut, and its arrow shows it open.
  pipe.closeState = "nights/props/pipeShut";
  pipe.openState = "nights/props/pipeOpen";
  pipe.holepipe = root.Add<SpriteRenderer>(pipe.closeState, Decal());
  pipe.audioController = AddVoice(root);
  pipe.wayholepoint = Waypoint(root, "wayholepoint", pipe.openState).GetObject();
}

void BuildMachine(Object& root) {
  auto& machine = root.Add<MachineController>();
  machine.myBox = AddZone<BoxCollider>(root, Tags::kMachine, Vec2{2, 2});
  machine.spr_original = {root.Add<SpriteRenderer>(Sprite("nights/props/machine"))};
  machine.spr_done = {"nights/props/machineDone"};
  // The slot carries the offset, so the lever's own local position is zero and can be moved from
  // there.
  machine.control = Prop(root.AddChild("slot", {0.51f, 1.35f}), "lever", {}, {"Default", 1}).GetObject();
  machine.smoke = {AddFlash(root, "puff", {-0.52f, 2.3f}, "Smokeclip", 1)};
  machine.electric = AddFlash(root, "spark", {0.4f, 2.2f}, "Electricclip", 0.2f);
  machine.audioSource = AddVoice(root).audioSource;
  machine.audioSource->clip = AudioClip::Named("SwitchLevelButton");
  machine.waypoint = Waypoint(root, "waypoint", "nights/props/machine").GetObject();
}

// Its bars sink into the floor.
void BuildTimedGate(Object& root, float width, float secondsShut) {
  DoorObject& gate = AddGate(root, width);
  gate.doorModeRun = true;
  gate.isVertical = true;
  gate.delayDoorOpenModeRun = secondsShut;
  gate.delayDoorCloseModeRun = kGateOpenSeconds;
  // The clock hangs just past the gate's east end: for a gate 4 wide it stands 2.95 from the
  // middle. It is on the root and not on the door, so it stays when the bars sink.
  Object& clock = Prop(root, "gateClock", {width / 2 + 0.95f, 0}, Overlay()).GetObject();
  gate.timeOpenTxt = WorldText(clock, "timeOpenTxt", {}, 72, Color::Hex(kit::kGold));
  gate.timeOpenTxt->text = "--";
}

// Its bars are drawn up.
void BuildSwitchGate(Object& root, float width) {
  DoorObject& gate = AddGate(root, width);
  // The two ends of the door's travel are taken from the door's position as AddGate leaves it.
  // With the sill at -0.5 the door goes from there up to 1.1.
  gate.point1 = root.AddChild("point1", gate.door->LocalPosition());
  gate.point2 = root.AddChild("point2", gate.door->LocalPosition() + Vec2{0, 1.6f});
  // One switch on either side of the wall, so the gate can be worked from both.
  for (const float y : {-2.f, 2.f}) {
    gate.switchDoor.push_back(Prop(root, "gateSwitch", {0, y}, Decal()));
    AddZone<CircleCollider>(gate.switchDoor.back()->GetObject(), Tags::kSwitch, 0.6f);
  }
}

void BuildCheckpoint(Object& root, float width) { AddZone<BoxCollider>(root, Tags::kCheckpoint, Vec2{width, 1}); }

void BuildFinish(Object& root, float width) {
  // A finish is a checkpoint zone with the same tag and is told apart by its object's name.
  BuildCheckpoint(root, width);
  // The first child is what the player's arrival sets off.
  Object& confetti = root.AddChild("confetti");
  for (float x = 2 - width / 2; x < width / 2; x += 6) AddConfetti(confetti, {x, -3});
  confetti.SetActive(false);
  root.Add<SpriteRenderer>(Sprite("nights/props/finishLine"), SpriteRenderer::Mode::Tiled, Rect::Around({}, {width, 1}),
                           Decal());
  // The flags stand 0.6 inside the ends, at -5.4 and 5.4 for a width of 12, and the eastern one is
  // mirrored.
  for (const float side : {-1.f, 1.f}) Prop(root, "finishFlag", {side * (width / 2 - 0.6f), 0.6f}).flipX = side > 0;
}

void BuildEndPoint(Object& root) {
  AddZone<CircleCollider>(root, Tags::kEndPoint, 1.5f);
  root.Add<EmptyGraphic>();
  root.Add<PointLight>(3.f, 9.f, Color::Hex(0xffe0a8));
  root.Add<TargetMoveEndLevel>().wayarrow = Waypoint(root, "wayarrow", kit::IconSprite("trophy")).GetObject();
}

// The hider's CharacterManager has to be on the owner before this call, since the rope looks it up
// while it is being built.
void AddRope(Object& owner) {
  const auto build = [&](Object& hand) {
    hand.SetLocalPosition({0, 1.2f});
    Object& head = Prop(hand, "hook").GetObject();
    auto& rope = head.Add<RopeControl>();
    rope.player = owner.Get<CharacterManager>();
    // Mind the two hands: this field holds the hook that flies, while the local hand is the fixed
    // point that it leaves from and the start of the drawn line.
    rope.hand = head;
    // The layer that AddZone gives to switches, stations and the like, so these are what a shot
    // can meet.
    rope.layerShoot = {"Zone"};
    rope.ropWrap = head.Add<RopeWrapController>();
    rope.ropWrap->ropeControl = rope;
    rope.ropWrap->startPos = hand;
    rope.ropWrap->ropeLineRenderer = hand.Add<LineRenderer>(12.f);
    rope.ropWrap->ropeLineRenderer->color = Color::Hex(kit::kGreen);
    rope.ropWrap->ropeLineRenderer->outline = 4;
  };
  Instantiate("rope", build, owner);
}

}  // namespace nights
