/*
 * Assembles the hiding side's figures by adding components to a bare root and storing references
 * to them in the controller that runs the figure. The player and the companion share one base,
 * AddHider, and then part ways: the player gets warnings and lights, the companion navigation and
 * a chat bubble. The straw figure and the pets are built without that base or its animator.
 */
#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/nights/figures.h"
#include "content/nights/pieces.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/render/light.h"
#include "game/characters/pets.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/night/hiders/character_ai.h"
#include "game/night/hiders/character_control.h"
#include "game/night/pet_ingame_controller.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"

namespace nights {
namespace {

// In the figure's own units, which are twice the world's.
constexpr float kFeetRadius = 0.9f;
constexpr float kCrispStop = 22;
constexpr Color kBudLight = Color::Hex(0xffe8c0);
constexpr float kCompanionVolume = 0.5f;

// The animator's states, in the order of STATE_ANIM_CHARACTER.
using namespace ParametersCharacter;
// The position is what counts: AddHider casts the index to the enum, so index 2, IdleCarry_param,
// is played as the enum's value 2. A name inserted or moved here needs the same change there.
constexpr const char* kStates[] = {Idle_param,      Run_param,     IdleCarry_param, RunCarry_param,
                                   Dead_param,      Win_param,     Lose_param,      CaughtIdle_param,
                                   CaughtRun_param, Stunned_param, DeadBird_param,  DeadPunch_param};

// Works for a controller type with these fields under these names, as CharacterControl and
// CharacterAI have. The figure has to be made before the after-image, which is built from it.
template <class Hider>
Hider& AddHider(Object& root, Color nameColor, int nameRank = 0) {
  root.tag = Tags::kPlayer;
  root.layer = kHuntedLayer;
  Hider& hider = root.Add<Hider>();
  hider.rb2D = root.Add<RigidBody>();
  hider.myBox = root.Add<CircleCollider>(kFeetRadius);
  hider.shadow = cast::Shadow(root);
  hider.ske_animation = cast::Figure(root, "ske_animation", cast::kHider, {.skins = {"Char/B0"}});
  hider.nameDisplay = NameLabel(root, nameColor, nameRank);
  KeepNamesOff(root);
  hider.audioControl = AddVoice(root);
  hider.ghost = root.Add<AfterImage>(hider.ske_animation);
  hider.ghost->SetEnabled(false);

  hider.animator = root.Add<Animator>();
  for (int state = 0; state < std::ssize(kStates); ++state) {
    // The state is captured by value, because the callback runs after the loop variable is gone.
    hider.animator->AddState(kStates[state]).OnEnter({hider, [&hider, state] {
                                                        hider.StartAnimEvent(static_cast<STATE_ANIM_CHARACTER>(state));
                                                      }});
  }
  return hider;
}

// Both of the player's warnings sit at the same spot and share one picture, told apart by the tint
// alone.
Object& AddWarning(Object& root, std::string name, kit::Rgb color) {
  SpriteRenderer& mark = Fitted(root, std::move(name), "nights/props/alarm", {1.2f, 3.4f}, 1, Overlay());
  mark.color = Color::Hex(color);
  AddPulse(mark.GetObject(), 1.25f, 0.4f);
  mark.SetActive(false);
  return mark.GetObject();
}

}  // namespace

void BuildPlayer(Object& root) {
  auto& player = AddHider<CharacterControl>(root, Color::Hex(kit::kLime), 1);
  player.rb2D->damping = kCrispStop;
  player.warningBlue = AddWarning(root, "warningBlue", kit::kBlue);
  player.warningRed = AddWarning(root, "warningRed", kit::kRed);
  player.arrowDisplay = Fitted(root, "arrowDisplay", "nights/props/youArrow", {0, 4.2f}, 1.1f, Overlay()).GetObject();
  AddBob(*player.arrowDisplay, {0, 0.3f}, 0.9f);

  // Hangs on the shadow rather than the root, so it goes wherever the shadow does. The low alpha
  // lets the floor show through.
  SpriteRenderer& pool = Fitted(*player.shadow, "lightPool", "nights/props/lightPool", {0, 1}, 24, Decal(4));
  pool.color.a = 0.26f;
  player.lightBody =
      root.Add<PointLight>(CharacterControl::kLightInnerRadius, CharacterControl::kLightOuterRadius, kBudLight);
  player.lightBody->shadowIntensity = 0.85f;
  player.lightBodyShort = root.Add<PointLight>(1.f, 5.f, kBudLight);
  player.lightBodyShort->SetEnabled(false);
}

void BuildCompanion(Object& root) {
  auto& companion = AddHider<CharacterAI>(root, Color::Hex(kit::kCream, 0.8f));
  // The feet become a trigger, which notices contacts without blocking. The solid circle is the
  // one on boxCollision below, a child of its own because a layer belongs to a whole object.
  companion.myBox->isTrigger = true;
  companion.agent = root.Add<NavAgent>();
  // Timid; where they carry the objectives home, the level makes them warier still.
  companion.radiusDetect = {28, 22};
  companion.layerComunicate = {kHuntedLayer, "Boss"};
  companion.audioControl->audioSource->volume = kCompanionVolume;
  companion.textSkeleton = cast::Figure(root, "textSkeleton", cast::kChatBubble, {.at = {1.2f, 3.1f}});
  companion.textSkeleton->sorting = Overlay();
  companion.shadow->AddChild("budLight", {0, 1.5f}).Add<PointLight>(0.5f, 3.f, kBudLight).intensity = 0.6f;

  Object& body = root.AddChild("boxCollision");
  body.layer = "Body";
  companion.boxCollision = body.Add<CircleCollider>(0.7f);
}

// Carries the same tag and layer as the other hiders, so a search by either finds it too, but it
// has no rigid body and its circle is a trigger.
void BuildStraw(Object& root) {
  root.tag = Tags::kPlayer;
  root.layer = kHuntedLayer;
  auto& straw = root.Add<CharacterStraw>();
  cast::Shadow(root);
  straw.ske_animation = cast::Figure(root, "ske_animation", cast::kHider);
  straw.txtName = NameLabel(root, Color::Hex(kit::kSand, 0.8f));
  KeepNamesOff(root);
  straw.myBox = AddTrigger<CircleCollider>(root, kFeetRadius);
}

// The scale is on the figure, not the root, so scaling the root as well would apply it twice. The
// body is kinematic: code moves it, not forces.
void BuildPet(Object& root) {
  auto& pet = root.Add<PetController>();
  pet.myBody = root.Add<RigidBody>();
  pet.myBody->type = RigidBody::Type::Kinematic;
  pet.animationControl = cast::ControlledFigure(root, "figure", cast::PetRig(0), {.scale = kFigureScale});
  pet.moveSpeed = 0.25f;
}

void BuildLevelPet(Object& root) {
  root.layer = "Zone";
  auto& pet = root.Add<PetIngameController>();
  pet.listCollider = {AddTrigger<CircleCollider>(root, 0.9f)};
  pet.animationControl = cast::ControlledFigure(root, "figure", cast::PetRig(0), {.scale = 0.65f});
  pet.animationControl->GetObject().Add<PointLight>(0.8f, 3.5f, Color::Hex(0xffb8e8));
  pet.audioControl = AddVoice(root);
  pet.particle = effects::Sparkles(root, "particle", {180, 180});
  pet.particle->GetObject().SetLocalPosition({0, 0.5f});
}

}  // namespace nights
