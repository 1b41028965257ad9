/*
 * Moves one runner of the race, steered by the player or by the computer, and settles how it is
 * caught, finishes, dies and comes back. Each frame reads the player's input first and then
 * updates the state, so a push is judged against the doll's watch in the same frame; velocity
 * follows in the fixed update. Being caught and dying are separate steps: MoveStateUpdate reports
 * the runner to the level and freezes it, and Dead comes later from the doll. isWaitingDead,
 * isVictory and death each end the race for a runner, and IsRacing tests all three.
 */
#include "game/sidemodes/rgl/character_rgl_controller.h"

#include "engine/anim/skeleton.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/after_image.h"
#include "engine/scene/random.h"
#include "game/characters/controls/single_joystick.h"
#include "game/characters/side/character_anim_state.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/names.h"
#include "game/sidemodes/game_manager.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/rgl/rgl_menu.h"

namespace {

constexpr float kFigureScale = 0.5f;
constexpr float kSmallestScale = 0.4f;
constexpr float kBoostedPlayerSpeed = 1.2f;
constexpr float kBoostedBotFactor = 1.5f;
constexpr int kBoostedBotPercent = 11;
constexpr float kPromptBotShare = 0.8f;
constexpr int kBlinkSteps = 25;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkAlpha = 0.6f;

RglLevelController& Level() { return *RglLevelController::Instance(); }

}  // namespace

void CharacterRglController::SetupStart() {
  SetStatsForComponent();
  ChangeState(CharacterState::Idle);
  SetSkin(TimedLevel::RandomUniform());
  if (isBot) {
    // The draw is 0 to 99, so 0 to 10 pass: 11 runners in 100.
    if (Random::Range(0, 100) < kBoostedBotPercent) SpeedBooster();
    GetBotDirection();
  } else {
    RegisterListener(this, EventID::UpdatePlayerInfo, &CharacterRglController::ShowPlayerName);
    // The loss popup shows the selected skin, and must show the uniform that was worn.
    GameData::Instance()->SetSkinSelectedID(skinId);
    ShowPlayerName();
  }
}

void CharacterRglController::ShowPlayerName() { SetNameCharacter(GameData::Instance()->PlayerName()); }

void CharacterRglController::SetNameCharacter(std::string name) {
  canvasControl->SetCharacterNameText(std::move(name));
}

void CharacterRglController::SetSkin(int id) {
  skinId = id;
  spineAnimationController->SetSkin({SkinName(CharacterSkinPath::SkinCharacterPath, id)});
}

void CharacterRglController::OnUpdate() {
  if (IsSteered() && Level().joystick) ReadInput();
  StateUpdate();
}

void CharacterRglController::ReadInput() {
  move_arrow = Level().joystick->GetInput().Normalized();
  // The keyboard counts only while the joystick rests and nothing covers the HUD.
  if (move_arrow == Vec2{} && !RglMenu::Instance()->IsCovered()) move_arrow = Input::Current().Direction();
  const bool isPushed = move_arrow != Vec2{};
  // The exchange lets only the first push start the game; later ones find the flag set.
  if (isPushed && !std::exchange(isDragToStart, true)) {
    GameManager::Instance()->PlayGame();
    RglMenu::Instance()->HideText();
  }
  // Acts only on a change between pushed and released. Otherwise the state's animation would begin
  // anew on each frame of a held key.
  if (isPushed == isMoving) return;
  isMoving = isPushed;
  ChangeState(isPushed ? CharacterState::Move : CharacterState::Pose);
  // No rig has this name, so the run that the state chose plays on.
  if (isPushed) spineAnimationController->SetAnimation("Run", true);
}

void CharacterRglController::OnFixedUpdate() {
  if (!IsSteered()) return;
  SetVelocity(move_arrow * currentSpeed);
  // Sideways input alone sets the facing, so moving straight up or down keeps the last one. An x
  // of -0.7 gives a scale of -0.5, which mirrors the figure.
  if (move_arrow.x != 0) mainSpine->SetLocalScale({std::copysign(kFigureScale, move_arrow.x), kFigureScale});
}

// The heading is always to the right but leans upwards: y lies between -1 and 2, so about two
// draws in three are above zero.
void CharacterRglController::GetBotDirection() { move_arrow = {1, Random::Range(-1.f, 2.f)}; }

void CharacterRglController::StartRun() {
  if (!IsRacing()) return;
  GetBotDirection();
  Move(move_arrow);
}

void CharacterRglController::Move(Vec2 direction) {
  CharacterBase::Move(direction);
  ChangeState(CharacterState::Move);
}

// Computer runners glance off what is solid, or the whole crowd would end up sliding along one side bound.
void CharacterRglController::OnCollisionStay(Collider& bound) {
  if (!isBot || currentState != CharacterState::Move) return;
  // Keeps the steepness and points y away from the bound's centre. A runner at height 1.2 below a
  // bound centred at 2 has its y of 1.5 turned into -1.5.
  move_arrow.y = std::copysign(move_arrow.y, Position().y - bound.Bounds().Center().y);
  Move(move_arrow);
}

void CharacterRglController::StopRun() {
  if (!IsRacing()) return;
  if (isBot) return RestartRoutine("StopAsBot", StopAsBot());
  Halt(CharacterState::Pose);
}

Routine CharacterRglController::StopAsBot() {
  // About four in five stop at once. The rest stay in Move for another 0.1 to 0.3 seconds, and
  // MoveStateUpdate can catch them in that time.
  if (Random::Value() <= kPromptBotShare) co_return Halt(CharacterState::Pose);
  co_await Seconds(Random::Range(0.1f, 0.3f));
  Halt(CharacterState::Scare);
}

void CharacterRglController::Halt(CharacterState state) {
  SetVelocity({});
  // A player who still holds a key must enter Move again, or would walk on unseen in a pose.
  if (state == CharacterState::Pose) isMoving = false;
  ChangeState(state);
}

void CharacterRglController::WaitingDead() {
  // Takes effect once. The doll's attack calls this again on runners already caught, and their cry
  // must not start over.
  if (!std::exchange(isWaitingDead, true)) Halt(CharacterState::Scare);
}

void CharacterRglController::IdleState() {
  isMoving = false;
  spineAnimationController->SetAnimation(CharacterAnimState::Idle, true);
  // While she watches, the runner stays on her list, so going idle doesn't undo being caught.
  if (!Level().IsPatroling()) Level().RemoveCharacterMoving(this);
}

void CharacterRglController::MoveState() {
  isMoving = true;
  spineAnimationController->SetAnimation(Random::Pick(CharacterAnimState::Run), true);
  if (Random::Range(0, 3) == 0) audioController->ShotAudioClip(eSoundName::CharacterTalk);
}

void CharacterRglController::MoveStateUpdate() {
  // Shrunk, shielded and blinking runners may move under her eyes.
  if (!Level().IsPatroling() || isSmallest || isUndead) return;
  Level().AddCharacterMoving(this);
  // Leaves the Move state, so the runner isn't reported again on the next frame.
  WaitingDead();
}

void CharacterRglController::PoseState() {
  spineAnimationController->SetAnimation(Random::Pick(CharacterAnimState::Pose), false);
}

void CharacterRglController::ScareState() {
  spineAnimationController->SetAnimation(CharacterAnimState::Lose, true);
  audioController->StopAudioClip();
  audioController->ShotAudioClip(eSoundName::Helpme);
}

void CharacterRglController::DeadState() {
  spineAnimationController->SetAnimation(CharacterAnimState::Caught, false);
  skeletonGhost->SetEnabled(false);
}

void CharacterRglController::OnTriggerStay(Collider& other) {
  // A caught runner can't finish by touching the line, and one who has finished isn't counted
  // twice.
  if (other.Tag() != TagName::WinCollider || !IsRacing()) return;
  isVictory = true;
  myCollider->SetEnabled(false);
  Level().RemoveCharacterMoving(this);
  Level().RemoveCharacterIfVictory(this);
  ChangeState(CharacterState::Victory);
}

void CharacterRglController::VictoryState() {
  // The tween takes over the movement from here; leftover velocity would add to it. It is based on
  // speed, so 2 units at a speed of 0.5 take 4 seconds. The random distance spreads the finishers
  // out.
  SetVelocity({});
  Tween::MoveX(GetObject(), Position().x + Random::Range(1.f, 4.f), characterMovement->currentMoveSpeed)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete({this, &CharacterRglController::Celebrate});
}

void CharacterRglController::Celebrate() {
  audioController->ShotAudioClip(eSoundName::Wee);
  spineAnimationController->SetAnimation(Random::Pick(CharacterAnimState::Dance), true);
}

void CharacterRglController::DeadBanana() {
  if (isSmallest) return;
  spineAnimationController->SetAnimation("fall_bananapeel", false);
  StartRoutine(DieOfSlip());
}

Routine CharacterRglController::DieOfSlip() {
  // Death comes after the slip has been seen for a moment. Dead tests its conditions then, so a
  // runner who finishes or gains a shield in between is spared.
  co_await Seconds(0.3f);
  Dead(true);
}

void CharacterRglController::Dead(bool isBanana) {
  // The protection ends with the clock: a shielded runner survives with 5 seconds left but not
  // with 0, so the doll can take everyone at the end.
  const bool isImmune = isSmallest && Level().currentTimeCountdown > 0 && !Level().isTimeUp;
  if (isImmune || IsDead() || isVictory) return;
  CharacterBase::Dead(isBanana);
  myCollider->SetEnabled(false);
  SetVelocity({});
  spineAnimationController->SetAnimation("fall", false);
  canvasControl->ActiveCharacterName(false);
  audioController->ShotAudioClip(eSoundName::BodyHitExpressions);

  // A player who stayed on the doll's lists would be shot again on reviving.
  Level().RemoveCharacterMoving(this);
  // The doll may be walking this list when she calls Dead, which is why she pops each victim
  // first.
  std::erase(Level().bossSlowMerlaController->listCharacterTarget, RglLevelController::Runner(this));
  Level().RemoveCharacterAllAlive(this);
  Level().RemoveCharacterNotVictory(this);
}

void CharacterRglController::SpeedBooster() {
  if (isBot) {
    ChangeMoveSpeed(characterStats.moveSpeed * kBoostedBotFactor);
  } else {
    // Set outright, not multiplied, so ResetAll can apply the boost again without it growing.
    currentSpeed = kBoostedPlayerSpeed;
  }
  skeletonGhost->SetEnabled(true);
  isSpeedBoost = true;
}

void CharacterRglController::Smallest() {
  isSmallest = true;
  Tween::Scale(GetObject(), kSmallestScale, 0.5f);
}

void CharacterRglController::ActiveShield() {
  // Shares the flag with Smallest, so both give the same protection; here the figure keeps its
  // size.
  isSmallest = true;
  shieldObject->SetActive(true);
  const auto hum = [this] { shieldSkeleton->SetAnimation(CharacterAnimState::Idle, true); };
  shieldSkeleton->SetAnimationLoopSame("spawn", false, 1, {this, hum});
}

void CharacterRglController::ResetAll() {
  CharacterBase::ResetAll();
  // Protection from a shield or from shrinking doesn't outlast a reset, whereas a speed boost is
  // applied again below, which also brings back the trail that DeadState turned off.
  isMoving = isWaitingDead = isSmallest = false;
  myCollider->SetEnabled(true);
  spineAnimationController->ActiveSkeleton(true);
  canvasControl->ActiveCharacterName(true);
  shieldObject->SetActive(false);
  if (isSpeedBoost) SpeedBooster();
}

void CharacterRglController::Revive() {
  ResetAll();
  RestartRoutine("Blink", Blink());
  ChangeState(CharacterState::Idle);
}

Routine CharacterRglController::Blink() {
  isUndead = true;
  // 25 steps of 0.2 seconds give a little over 5 seconds of protection, with one extra frame per
  // step. Even steps are faint and odd ones opaque, so the last step, 1, leaves the figure opaque.
  for (int step = kBlinkSteps; step > 0; --step) {
    ske_animation->color.a = step % 2 == 0 ? kBlinkAlpha : 1;
    co_await Seconds(kBlinkSeconds);
    co_await NextFrame();
  }
  isUndead = false;
}
