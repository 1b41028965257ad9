/*
 * Runs the doll as a state machine driven by a timed routine, animation callbacks and a check each
 * frame. A song leads to the turn, the turn's end to the watch, and the watch to attacks or, after
 * a quiet spell, to turning back and the next song. The level controller holds the patrol flag and
 * the lists of runners that she picks from. Victims are chosen when an attack starts but die at
 * the animation's event, so listCharacterTarget carries them between the two.
 */
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/rgl/rgl_menu.h"
#include "game/sidemodes/run/laser_controller.h"

namespace {

using State = BossSlowMerlaState;

constexpr char kSong[] = "SingThenTurn";
constexpr float kBreathSeconds = 0.5f;
constexpr size_t kVictimsPerAttack = 2;
constexpr Vec2 kChest{0, 0.5f};

RglLevelController& Level() { return *RglLevelController::Instance(); }

}  // namespace

void BossSlowMerlaController::OnStart() {
  animationControl->SetAnimationStateEvent({this, &BossSlowMerlaController::OnAnimationEvent});
  animationControl->SetAnimation(idle, true);
  for (const Ref<LaserController>& laser : listLaserControl) laser->SetLaserToPos(true);
  EndAttack();
}

void BossSlowMerlaController::BossStart() {
  // Those she had picked stay caught, for her next watch.
  for (const auto& spared : std::exchange(listCharacterTarget, {})) Level().AddCharacterMoving(spared);
  EndAttack();
  if (Level().IsPatroling()) Level().SetPatrol(false);
  // The reset flag matters when she is already in Idle: without it ChangeState would return at
  // once and no new song would start.
  ChangeState(State::Idle, true);
  Level().MoveCharacter();
}

void BossSlowMerlaController::PatrolIfTimeup() {
  // A turn under way is left alone, since its callback leads to Patrol anyway.
  if (!Level().listCharacterNotVictoryAlive.empty() && currentState != State::Turn) ChangeState(State::Patrol);
}

void BossSlowMerlaController::PauseMe() {
  StopRoutine(kSong);
  songEndsAt_.reset();
  animationControl->SetAnimation(idle, true);
  RglMenu::Instance()->SetFillDangerous(0);
  Level().PlayAudioPatrol(false);
}

float BossSlowMerlaController::SongLeft() const {
  // Also endless during the breath before the song, as the end isn't known yet. A song of 3
  // seconds begun at 10 gives 1.5 at 11.5.
  return songEndsAt_ ? static_cast<float>(*songEndsAt_ - Time::Now()) : INFINITY;
}

void BossSlowMerlaController::ChangeState(State state, bool isReset) {
  if (state == currentState && !isReset) return;
  currentState = state;
  StateNormal();
}

void BossSlowMerlaController::StateNormal() {
  switch (currentState) {
    case State::None: break;
    case State::Idle:
      animationControl->SetAnimation(idle, true);
      RestartRoutine(kSong, SingThenTurn());
      break;
    case State::Turn:
      AudioManager::Instance()->Shot(eSoundName::BossSlowMerlaTurn);
      animationControl->SetAnimationLoopSame(turn, false, 1, {this, [this] { ChangeState(State::Patrol); }});
      break;
    case State::Patrol: StartWatch(); break;
    case State::TurnBack: EndWatch(); break;
  }
}

Routine BossSlowMerlaController::SingThenTurn() {
  songEndsAt_.reset();
  // With nobody left to race or no time, the routine ends here and she stays in Idle, as nothing
  // else in the cycle leads out of it. BossStart evaluates this afresh.
  cycleEnded_ = Level().isTimeUp || Level().listCharacterNotVictoryAlive.empty();
  if (cycleEnded_) co_return;
  RglMenu::Instance()->SetFillDangerous(0);
  co_await Seconds(kBreathSeconds);

  Level().PlayAudioPatrol(true);
  // One length feeds the deadline, the danger gauge and the wait, so all three end together. With
  // a 3 second song she turns 3.5 seconds after entering Idle.
  timeToRotate = Level().DurationOfAudioPartrol();
  songEndsAt_ = Time::Now() + timeToRotate;
  RglMenu::Instance()->DoFillDangerous(1, timeToRotate);
  co_await Seconds(timeToRotate);
  songEndsAt_.reset();
  ChangeState(State::Turn);
}

void BossSlowMerlaController::StartWatch() {
  listCharacterTarget.clear();
  EndAttack();
  currentTimeDelayPatrol = timeDelayPatrol;
  Level().SetPatrol(true);
  Level().StopCharacter();
}

void BossSlowMerlaController::StateUpdate() {
  if (currentState != State::Patrol || isAttacking) return;
  // Once time is up, standing still no longer helps. Each attack takes two at most, so five
  // runners go in three attacks: 2, 2 and 1.
  if (Level().isTimeUp && !Level().listCharacterNotVictoryAlive.empty()) {
    Attack(Level().listCharacterNotVictoryAlive);
  } else if (!Level().listCharacterRglMovingIfPatrol.empty()) {
    Attack(Level().listCharacterRglMovingIfPatrol);
  } else {
    currentTimeDelayPatrol -= Time::Delta();
    if (currentTimeDelayPatrol <= 0) ChangeState(State::TurnBack);
  }
}

void BossSlowMerlaController::EndWatch() {
  Level().SetPatrol(false);
  AudioManager::Instance()->Shot(eSoundName::BossSlowMerlaTurnBack);
  // The patrol flag is already down, but the computer runners set off only when she has fully
  // turned.
  const auto resume = [this] {
    ChangeState(State::Idle);
    Level().MoveCharacter();
  };
  animationControl->SetAnimationLoopSame(turnBack, false, 1, {this, resume});
}

// Works on a copy, so the cut to two victims doesn't shorten the level's own list. The quiet spell
// is refilled too: after a shot she watches for the full delay again, however little was left.
void BossSlowMerlaController::Attack(std::vector<Ref<CharacterRglController>> candidates) {
  isAttacking = true;
  currentTimeDelayPatrol = timeDelayPatrol;
  candidates.resize(std::min(candidates.size(), kVictimsPerAttack));
  listCharacterTarget = std::move(candidates);
  for (const Ref<CharacterRglController>& target : listCharacterTarget) {
    target->WaitingDead();
    Level().RemoveCharacterMoving(target);
  }
  animationControl->SetAnimationLoopSame(attack, false, 1, {this, &BossSlowMerlaController::EndAttack});
}

void BossSlowMerlaController::OnAnimationEvent(const std::string& event) {
  if (event != "attack") return;
  // Each target is popped before it dies, because Dead erases the runner from this same list. The
  // size after the pop picks the laser: of two victims, the second gets laser 1 and the first
  // laser 0.
  while (!listCharacterTarget.empty()) {
    const Ref<CharacterRglController> target = listCharacterTarget.back();
    listCharacterTarget.pop_back();
    LaserController& laser = *listLaserControl.at(listCharacterTarget.size());
    laser.endPos = target->Position() + kChest;
    laser.StartLaser();
    AudioManager::Instance()->Shot(eSoundName::BossSlowMerlaAttack);
    target->Dead(false);
  }
}

// Lowering isAttacking is what lets StateUpdate pick new victims or count down again.
void BossSlowMerlaController::EndAttack() {
  isAttacking = false;
  for (const Ref<LaserController>& laser : listLaserControl) laser->StopLaser();
}
