/*
 * Opens and shuts doors, and colours particles at a trigger. DelayDoor is the course of both kinds
 * of door: a switch door makes one pass for each activation, while a timed door starts by itself
 * and loops. Open and Shut set `opened`, arm or disarm the switches and move the leaf; for a
 * sliding leaf they also time when the collider blocks.
 */
#include "game/night/door_object.h"

#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/data/game_constants.h"
#include "game/night/game_controller.h"
#include "game/night/tags.h"

namespace {

constexpr float kLeafSeconds = 0.3f;
constexpr float kWarningSeconds = 2;
constexpr int kBlinks = 6;
constexpr float kBlinkOnSeconds = 0.2f;
constexpr float kBlinkOffSeconds = 0.1f;
constexpr char kCountdownRoutine[] = "CooldownTime";
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

}  // namespace

bool DoorObject::TurnsWalkersBack(const Collider& obstacle) {
  if (obstacle.Tag() != Tags::kDoor) return obstacle.Tag() == Tags::kCabinet;
  // The tagged collider is on the leaf, a child, so the door itself is looked for among its
  // parents.
  const Ref<DoorObject> door = obstacle.GetObject().GetInParents<DoorObject>();
  return door && !door->opened;
}

void DoorObject::OnStart() {
  if (doorModeRun) StartRoutine(DelayDoor());
}

void DoorObject::ActivatedDoor() {
  if (!doorModeRun) StartRoutine(DelayDoor());
}

Routine DoorObject::DelayDoor() {
  // A scene without a GameController counts as started, so its doors do not wait for ever.
  co_await Until([] { return !GameController::IsInstanceValid() || GameController::Instance()->startGame; });
  if (!doorModeRun) {
    Open();
    co_await GameConstants::DelayOpenDoor();
    Shut();
    co_return;
  }
  co_await Seconds(delayOnStart);
  while (true) {
    StartRoutine(kCountdownRoutine, CooldownTime());
    co_await Seconds(delayDoorOpenModeRun);
    StopRoutine(kCountdownRoutine);
    Open();
    // The warning is part of the open time: of 5 seconds, 3 pass before the blinking and 2 during
    // it. The open time has to be at least kWarningSeconds.
    co_await Seconds(delayDoorCloseModeRun - kWarningSeconds);
    StartRoutine(LineWarning());
    co_await Seconds(kWarningSeconds);
    Shut();
  }
}

void DoorObject::Open() {
  opened = true;
  audioSource->Play();
  ArmSwitches(false);
  if (timeOpenTxt) timeOpenTxt->text = "00";
  // A shrinking leaf is only scaled; its collider is not switched here or in Shut.
  if (isVertical) {
    Tween::ScaleY(door, 0, kLeafSeconds);
    return;
  }
  // A switch door lets walkers through at once. A timed door blocks until its leaf has slid away.
  if (!doorModeRun) myBox->SetEnabled(false);
  const auto vanish = [this] {
    myBox->SetEnabled(false);
    door->SetActive(false);
  };
  Tween::MoveY(door, point2->Position().y, kLeafSeconds).OnComplete({this, vanish});
}

void DoorObject::Shut() {
  opened = false;
  ArmSwitches(true);
  if (isVertical) {
    Tween::ScaleY(door, 1, kLeafSeconds);
    return;
  }
  // The end of the opening slide switched the leaf off, so it must be on again to be seen coming
  // back.
  door->SetActive(true);
  // A timed door blocks as soon as it starts to shut, a switch door only once its leaf is back in
  // place.
  if (doorModeRun) myBox->SetEnabled(true);
  Tween::MoveY(door, point1->Position().y, kLeafSeconds).OnComplete({this, [this] { myBox->SetEnabled(true); }});
}

void DoorObject::ArmSwitches(bool armed) {
  for (const Ref<SpriteRenderer>& doorSwitch : switchDoor) {
    doorSwitch->GetObject().tag = armed ? Tags::kSwitch : Tags::kNone;
    doorSwitch->color = armed ? Color{} : kRed;
  }
}

Routine DoorObject::CooldownTime() {
  // The text, not the number, is the condition: without one the routine ends at once, otherwise it
  // runs until DelayDoor stops it by name.
  for (float left = delayDoorOpenModeRun; timeOpenTxt; --left) {
    timeOpenTxt->text = fmt::format("0{:g}", left);
    co_await Seconds(1);
  }
}

// Six blinks of 0.3 seconds take 1.8, which fits into the two seconds before the door shuts.
Routine DoorObject::LineWarning() {
  for (int blink = 0; blink < kBlinks; ++blink) {
    Tween::Fade(line, 1, kBlinkOnSeconds);
    co_await Seconds(kBlinkOnSeconds);
    Tween::Fade(line, 0, kBlinkOffSeconds);
    co_await Seconds(kBlinkOffSeconds);
  }
}

void TriggerScript::OnStart() { Get<ParticleSystem>()->onTrigger.Connect(this, &TriggerScript::OnParticleTrigger); }

void TriggerScript::OnParticleTrigger(ParticleSystem::Particles entered, ParticleSystem::Particles left) {
  if (!entered.empty()) Log::Error("{} particles entered the trigger", entered.size());
  for (ParticleSystem::Particle* particle : entered) particle->color = kRed;
  // Coloured last, so a particle in both lists ends up green.
  for (ParticleSystem::Particle* particle : left) particle->color = kGreen;
}
