/*
 * Turns a monster's flags into animations and the ends of animations back into flags. SetAnimation
 * picks a state and sets the animator's trigger; the animator reports back through StartAnimEvent,
 * which plays the clip and hooks up the handler that runs when it completes. A catch passes from
 * AnimateAttack through End_EventAttackExactly to OnTriggerStay, which drops the victim into a
 * pipe. Revival and the level's end can break in at any stage, so the later steps check again what
 * they hold.
 */
#include "game/night/monsters/boss_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/door_object.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/dummy_controller.h"
#include "game/night/nights.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"
#include "game/services/remote/firebase_remote.h"

using enum STATE_ANIM_BOSS;

namespace {

constexpr float kDropSeconds = 0.2f;
constexpr int kScanTrack = 1;

// For each STATE_ANIM_BOSS, in its order. The speed booster hurries those that have a speed of their own.
struct Clip {
  // For example, the run clip's 1.2 with a percentAnimSpeed of 0.3 plays at 1.5, while a clip at
  // exactly 1 ignores the booster.
  const char* trigger;
  const char* animation;
  bool loop;
  float speed = 1;
};
constexpr Clip kClips[] = {
    {ParametersBoss::Idle_param, "idle", true},
    {ParametersBoss::Run_param, "run", true, 1.2f},
    {ParametersBoss::Walk_param, "walk", true, 1.2f},
    {ParametersBoss::AttackSlip_param, "attack_miss", false},
    {ParametersBoss::AttackExactly_param, "attack", false},
    {ParametersBoss::Scan_param, "scan", false},
    {ParametersBoss::Idlecarry_param, "idle_carry", true},
    {ParametersBoss::Runcarry_param, "run_carry", true, 1.5f},
    {ParametersBoss::Lose_param, "idle", false},
    {ParametersBoss::Win_param, "idle", true},
    {ParametersBoss::Jump_param, "jump", false},
};
// This catches a missing or surplus row but not a swapped one: the rows are found by the enum's
// number, so a new state needs its row at the same place.
static_assert(std::size(kClips) == kEnumCount<STATE_ANIM_BOSS>);

}  // namespace

const char* ParametersBoss::Of(STATE_ANIM_BOSS state) { return kClips[static_cast<int>(state)].trigger; }

void BossManager::OnStart() {
  currentMode = Night::Current();
  ApplyRemoteScale();
  SetAnimationStateEvent();
  RegisterListener(this, EventID::PlayerRevive, &BossManager::CheckCharRevive);
}

void BossManager::OnDestroy() { EventDispatcher::RemoveListener(EventID::PlayerRevive); }

void BossManager::ApplyRemoteScale() {
  const auto scale =
      FirebaseRemote::Instance()->FindEntry(&GamePlayConfig::BossScale, GameData::GetIndexIngame(currentMode));
  localScale = scale.value_or(kFigureScale);
  dir_face = {localScale, localScale};
  // The growth is added, not multiplied: a scale 0.1 above kFigureScale turns an attack box of 6
  // by 4.5 into 6.1 by 4.6. Without a remote entry it is 0 and the reach stays as set.
  const float growth = localScale - kFigureScale;
  for (Vec2* reach : {&rangeToAttack, &radiusAttack, &radiusDetect}) *reach += {growth, growth};
}

// --- Animation ---

void BossManager::StartAnimEvent(STATE_ANIM_BOSS state) {
  stateAnim = state;
  // The state is recorded even when it has no clip; then whatever plays goes on.
  if (static_cast<size_t>(state) >= std::size(kClips)) return;
  const Clip& clip = kClips[static_cast<int>(state)];
  Callback<> onComplete;
  if (state == ATTACKSLIP) onComplete = {this, &BossManager::End_EventAttackSlip};
  if (state == ATTACKEXACTLY) onComplete = {this, &BossManager::End_EventAttackExactly};
  if (state == SCAN) onComplete = {this, &BossManager::EndScanEvent};
  const bool loop = clip.loop || (state == LOSE && typeBoss == BossType::Spindrella);
  ske_animation->Play(0, clip.animation, loop, clip.speed == 1 ? 1 : clip.speed + percentAnimSpeed, onComplete);
}

void BossManager::SetAnimationStateEvent() {
  ske_animation->onEvent.Connect(this, &BossManager::HandleAnimationStateEvent);
}

void BossManager::HandleAnimationStateEvent(const std::string& event) {
  if (event == "l") MonsterFootStep_L();
  if (event == "r") MonsterFootStep_R();
  if (event == "talk") CharacterTalk();
  if (event == "decoy") InstantiateDummyBoss();
  if (event != "attack") return;
  if (typeBoss == BossType::KorrinBird) Sound(eSoundName::BossKorrinBirdAttackRunMode);
  if (typeBoss == BossType::BrummockTobb) Sound(eSoundName::BossPunch);
  if (typeBoss == BossType::Tizzara) Sound(eSoundName::BossTizzaraAttackRunMode);
}

bool BossManager::Animate(STATE_ANIM_BOSS state) {
  // stateAnim changes when the animator reports the new state, not here. Callers use the result to
  // do only once what goes with entering a state.
  if (stateAnim == state) return false;
  animator->SetTrigger(ParametersBoss::Of(state));
  return true;
}

void BossManager::SetAnimation() {
  // An attack outranks carrying and moving, so those flags may change during a strike without
  // cutting its animation short.
  if (isAttack) return AnimateAttack();
  if (!isCarry) {
    Animate(isRun ? RUN : isWalk ? WALK : IDLE);
  } else if (isRun || isWalk) {
    if (Animate(RUNCARRY) && characterCaught) characterCaught->SetCaughtRun();
  } else {
    if (Animate(IDLECARRY) && characterCaught) characterCaught->SetCaughtIdle();
  }
}

void BossManager::AnimateAttack() {
  if (!targetAction) {
    Animate(ATTACKSLIP);
  } else if (Animate(ATTACKEXACTLY)) {
    // Set as the strike begins, so that once isAttack clears, SetAnimation chooses a carrying
    // animation. characterCaught follows only when the strike ends.
    isCarry = true;
    Kill(*targetAction, typeBoss != BossType::Cubbetwick);
    OnCatch();
  }
}

void BossManager::RebindAnimator() {
  animator->Rebind();
  animator->Update(0);
}

void BossManager::Sound(eSoundName sound) { audioControl->ShotAudioClipNoAdd(sound); }

void BossManager::Face(float direction, float scale) {
  // A negative x scale mirrors the figure: direction -3 with scale 0.5 gives x = -0.5. The y scale
  // is left alone.
  if (direction != 0) dir_face.x = std::copysign(scale, direction);
  GetObject().SetLocalScale(dir_face);
}

// --- Hunting ---

Ref<Object> BossManager::NearestWithin(Vec2 box) const {
  const auto distance = [this](const Object& other) { return Distance(Position(), other.Position()); };
  Ref<Object> nearest;
  for (const Ref<Collider>& found : Physics::OverlapBox(posOriginRaycast->Position(), box, targetLayer)) {
    // On a tie the one found first stays. With nobody in the box the result is null.
    if (!nearest || distance(found->GetObject()) < distance(*nearest)) nearest = found->GetObject();
  }
  return nearest;
}

void BossManager::Kill(Object& target, bool drawnBehind) {
  const Ref<CharacterManager> hider = target.Get<CharacterManager>();
  // A target without a CharacterManager can be struck, but nothing dies.
  if (!hider) return;
  if (drawnBehind) hider->ske_animation->sorting.order = -1;
  hider->DeadState(typeBoss, posCaught_character);
}

void BossManager::End_EventAttackExactly() {
  // The level may have been won during the strike; then the win animation takes over and no
  // carrying starts.
  if (isWin) return animator->SetTrigger(ParametersBoss::Win_param);
  if (!targetAction) return;
  characterCaught = targetAction->Get<CharacterManager>();
  isAttack = false;
  isStopMove = false;
  RebindAnimator();
  SetAnimation();
  // Removes any offset from the parent, so that the victim sits exactly at the point it hangs
  // from.
  if (characterCaught) characterCaught->GetObject().SetLocalPosition({});
  startPosMove = LevelController::Instance()->SetDistanceHolepipe(Position().x, Position().y);
}

void BossManager::End_EventAttackSlip() {
  isAttack = false;
  isStopMove = false;
  SetAnimation();
  RebindAnimator();
}

void BossManager::InstantiateDummyBoss() {
  PoolingManager::Instance()->GetObject<DummyController>(ePrefabPool::DummyBoss, {.position = Position()})->InitStart();
}

// --- Carrying ---

void BossManager::OnTriggerStay(Collider& other) {
  // This is asked for as long as the monster touches the pipe, so a catch made while already
  // standing there still leads to a drop. isHole keeps a second drop from starting during the
  // first, and the wait for characterCaught lets the strike finish.
  if (other.Tag() != Tags::kHolepipe || !isCarry || !characterCaught || isHole) return;
  if (const Ref<HolepipeControl> pipe = other.Get<HolepipeControl>()) DropInto(*pipe);
}

void BossManager::DropInto(HolepipeControl& pipe) {
  isHole = true;
  pipe.OpenHolepipe();
  Object& victim = characterCaught->GetObject();
  // Off the monster's hand first, or the monster's own movement would disturb the slide into the
  // pipe.
  victim.SetParent(LevelController::Instance()->character_point);
  Tween::Move(victim, pipe.Position(), kDropSeconds).OnComplete({this, &BossManager::FinishDrop});
  LevelController::Instance()->SetStateHolepipe();
}

void BossManager::FinishDrop() {
  // The level's end can release the victim during the 0.2 seconds of the slide, and this still
  // gets called.
  if (!characterCaught) return;
  characterCaught->FallColor();
  // Must follow FallColor, since it clears the reference to the victim.
  LetGo();
  isRun = false;
  state_machine = STATEBOSS_MACHINE::IDLE;
  SetAnimation();
}

void BossManager::LetGo() {
  targetAction = nullptr;
  characterCaught = nullptr;
  isHole = false;
  isCarry = false;
}

void BossManager::CheckCharRevive() {
  // Matters only to the monster that holds the player; one that carries a companion goes on.
  if (!isCarry || !characterCaught || !characterCaught->IsPlayer()) return;
  // A drop that is under way must not pull the revived player down the pipe.
  Tween::Kill(characterCaught->GetObject());
  characterCaught->GetObject().SetParent(LevelController::Instance()->character_point);
  LetGo();
  state_machine = STATEBOSS_MACHINE::IDLE;
  SetAnimation();
}

// --- Doors ---

void BossManager::OnTriggerEnter(Collider& other) {
  if (other.Tag() != Tags::kSwitch) return;
  ScanState();
  const Ref<Object> door = other.GetObject().Parent();
  // Set to null when the switch has no door above it, so that EndScanEvent doesn't open the door
  // of an earlier scan.
  doorObj_ = door ? door->Get<DoorObject>() : nullptr;
}

void BossManager::ScanState() {
  isWalk = isRun = false;
  // isStopMove makes IsBusy true and isScan makes CanAttack false, so the monster neither moves on
  // nor strikes until EndScanEvent clears both.
  isStopMove = isScan = true;
  SetAnimation();
  // Plays on a track of its own, over the standing animation that SetAnimation has just asked for
  // on track 0.
  ske_animation->Play(kScanTrack, "scan", false, 1, {this, &BossManager::EndScanEvent});
}

void BossManager::EndScanEvent() {
  // The scan's track and the pose it left are cleared before the flags are turned into an
  // animation again.
  ske_animation->ClearTrack(kScanTrack);
  ske_animation->SetToSetupPose();
  isScan = isStopMove = false;
  RebindAnimator();
  SetAnimation();
  if (doorObj_) doorObj_->ActivatedDoor();
}

// --- The level's end ---

void BossManager::WinState() {
  // Whichever result comes first stands, until MoreTime takes back a loss.
  if (isLose || isWin) return;
  isWin = true;
  StandDown(false);
}

void BossManager::LoseState() {
  if (isLose || isWin) return;
  isLose = true;
  // LetGo clears this too, but StandDown calls that only for a dead victim.
  isHole = false;
  StandDown(true);
  // Set directly, because SetAnimation never chooses the losing state.
  animator->SetTrigger(ParametersBoss::Lose_param);
}

void BossManager::StandDown(bool victimVanishes) {
  isStopMove = isWalk = isRun = isAttack = isScan = false;
  const Ref<LevelController> level = LevelController::Instance();
  // Taken from targetAction because characterCaught is still empty during a strike, and a victim
  // struck just then must be released as well. A target that is still alive is left as it is.
  const Ref<CharacterManager> victim = targetAction ? targetAction->Get<CharacterManager>() : nullptr;
  if (victim && victim->isDead) {
    victim->GetObject().SetParent(level->character_point);
    if (victimVanishes) victim->FallColor();
    LetGo();
  }
  level->SetStateHolepipe();
}
