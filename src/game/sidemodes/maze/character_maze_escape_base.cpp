/*
 * Runs the life of a maze runner: standing, running, freezing when the clock is out, falling,
 * dying, reviving and winning. Each frame updates the state and then tests the ground, and a
 * runner without ground or balloon leaves the level's lists at once but dies only seconds later.
 * StopComponents and ResetAll are counterparts: whatever a freeze, a fall or a death switches off,
 * ResetAll has to restore before the runner goes back to Idle. The player's runner adds input and
 * tells the mode manager when to offer more time or a revive.
 */
#include "game/sidemodes/maze/character_maze_escape_base.h"

#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/scene/random.h"
#include "game/characters/pets.h"
#include "game/characters/side/character_anim_state.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/characters/side/character_die_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/names.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/maze/maze_escape_mode_manager.h"

namespace {

constexpr float kBalloonSpeedFactor = 0.8f;
constexpr float kBalloonShadowScale = 0.6f;
constexpr float kFallSeconds = 3;
constexpr float kTeeterSeconds = 0.3f;
constexpr int kBehindMazeOrder = -5;
constexpr float kChatterPauseSeconds = 2;
constexpr float kPlayerFacingLeft = -1.1f;

MazeEscapeLevelController& Level() { return *MazeEscapeLevelController::Instance(); }

MazeEscapeModeManager& Mode() { return *GameManager::Instance().As<MazeEscapeModeManager>(); }

}  // namespace

// Ruling out Fall keeps a falling runner from starting a second fall, winning at the exit or being
// frozen by the clock.
bool CharacterMazeEscapeBase::IsCanCheckCharacter() const {
  return CharacterBase::IsCanCheckCharacter() && currentState != CharacterState::Fall;
}

bool CharacterMazeEscapeBase::CanMove() const {
  return CharacterBase::CanMove() && currentState != CharacterState::Scare && currentState != CharacterState::Fall;
}

void CharacterMazeEscapeBase::SetupStart() {
  // This comes before the boost because the bot's override writes the plain speed into its agent
  // and would undo it.
  SetStatsForComponent();
  // The roster may have boosted it before it started.
  if (isSpeedBoost) ApplyBoostedSpeed();
  spineAnimationController->SetAnimationStateEvent({this, &CharacterMazeEscapeBase::HandleAnimationStateEvent});
  startPosSpawn = Position();
  RegisterListener(this, EventID::StartTimeCountdown,
                   &CharacterMazeEscapeBase::StartTimeCountdownEventRegisterListener);
  RegisterListener(this, EventID::EndTimeCountdown, &CharacterMazeEscapeBase::EndTimeCountdownEventRegisterListener);
}

// Undoes what the other paths leave behind: the disabled collider, the gravity of a fall, the
// hidden skeleton and corpse of a death, and the sorting behind the maze. The speed boost outlives
// a reset, and SpeedBooster switches the trail back on that StopComponents switched off.
void CharacterMazeEscapeBase::ResetAll() {
  CharacterBase::ResetAll();
  isTimeUpFirst = false;
  SetGravityScale(0);
  SetVelocity({});
  myCollider->SetEnabled(true);
  spineAnimationController->ActiveSkeleton(true);
  // The field is emptied as the corpse is handed back, so that a later reset does not disable a
  // pooled object that may be in use elsewhere.
  if (characterDie) std::exchange(characterDie, nullptr)->Disable();
  SortWithPet(LayerName::Player, 0);
  if (isSpeedBoost) SpeedBooster();
}

void CharacterMazeEscapeBase::StopComponents() {
  SetVelocity({});
  myCollider->SetEnabled(false);
  ghost->SetEnabled(false);
}

void CharacterMazeEscapeBase::OnUpdate() {
  StateUpdate();
  if (IsCanCheckCharacter()) CheckGround();
}

void CharacterMazeEscapeBase::CheckGround() {
  // GetClosestCharacter reads this flag too, so a runner who floats over a gap on a balloon is not
  // hunted there.
  isOnGround = !Physics::OverlapCircle(Position(), sizeRaycastGround, groundLayermask).empty();
  shadowTrans->SetActive(isOnGround);
  if (!isOnGround && !isBalloon) Fall();
}

void CharacterMazeEscapeBase::OnTriggerEnter(Collider& other) {
  if (other.Tag() != TagName::WinCollider || !IsCanCheckCharacter()) return;
  // Only the target list is left. The runner stays among the living, so its slot in the HUD is not
  // crossed out.
  Level().RemoveCharacterAliveCanTarget(this);
  canCheckMove = false;
  ChangeState(CharacterState::Victory);
}

void CharacterMazeEscapeBase::EndTimeCountdownEventRegisterListener() {
  if (!IsCanCheckCharacter()) return;
  StopComponents();
  ChangeState(CharacterState::Scare);
}

void CharacterMazeEscapeBase::StartTimeCountdownEventRegisterListener() {
  // At the first start of the clock nobody is in Scare and nothing happens here; after more time
  // is granted, this thaws the frozen runners.
  if (currentState != CharacterState::Scare) return;
  ResetAll();
  ChangeState(CharacterState::Idle);
}

void CharacterMazeEscapeBase::IdleState() {
  spineAnimationController->SetAnimation(isBalloon ? CharacterAnimState::ItemBallLoop : CharacterAnimState::Idle, true);
}

void CharacterMazeEscapeBase::MoveState() { PlayRun(characterMovement->TimeScaleAnimRunFollowSpeed()); }

void CharacterMazeEscapeBase::PlayRun(float timeScale) {
  const char* name = isBalloon ? CharacterAnimState::ItemBallRun : Random::Pick(CharacterAnimState::Run);
  spineAnimationController->SetAnimation(name, true, timeScale);
}

void CharacterMazeEscapeBase::ScareState() {
  // With a balloon the animation that was playing simply goes on.
  if (!isBalloon) spineAnimationController->SetAnimation(CharacterAnimState::Lose, true);
}

void CharacterMazeEscapeBase::Celebrate() {
  spineAnimationController->SetAnimation(Random::Pick(CharacterAnimState::Dance), true);
  audioController->ShotAudioClip(eSoundName::Wee);
}

// Two routines run side by side from here: after 0.3 seconds the runner is sorted behind the maze,
// and after 3 seconds, in DieOfFall, it dies. It leaves the lists now, so the monster does not
// hunt it during the fall.
void CharacterMazeEscapeBase::Fall() {
  StopComponents();
  LeaveLists();
  ChangeState(CharacterState::Fall);
  StartRoutine(DropBehindMaze());
}

void CharacterMazeEscapeBase::FallState() {
  spineAnimationController->SetAnimation(CharacterAnimState::FallMode7, true);
  SetGravityScale(1);
  audioController->ShotAudioClip(eSoundName::FallingScream);
  // A fall has no death animation of its own: with this flag cleared, PlayDeath returns at once.
  isDeadByAttack = false;
  StartRoutine(DieOfFall());
}

Routine CharacterMazeEscapeBase::DropBehindMaze() {
  co_await Seconds(kTeeterSeconds);
  SortWithPet(LayerName::Default, kBehindMazeOrder);
}

Routine CharacterMazeEscapeBase::DieOfFall() {
  co_await Seconds(kFallSeconds);
  // The call is virtual, so for the player the offer of a revive or more time comes only now, not
  // when the fall begins.
  Dead(BossType::Grobbel);
}

void CharacterMazeEscapeBase::DeadByBoss(BossType type) {
  isDeadByAttack = true;
  Dead(type);
}

// The killer is noted before the base class handles the death, since PlayDeath chooses by it.
// DeadByBoss sets its flag ahead of this call for the same reason.
void CharacterMazeEscapeBase::Dead(BossType type) {
  deadByBoss = type;
  LeaveLists();
  CharacterBase::Dead(false);
  if (petControl) petControl->SetScare(true);
}

void CharacterMazeEscapeBase::LeaveLists() {
  Level().RemoveCharacterAlive(this);
  Level().RemoveCharacterAliveCanTarget(this);
}

// One killer swaps the runner for a pooled corpse, another plays an animation on the runner
// itself, and for other types the skeleton is left as it is.
void CharacterMazeEscapeBase::PlayDeath(bool isBot) {
  if (!isDeadByAttack) return;
  if (deadByBoss == BossType::Tizzara) {
    spineAnimationController->ActiveSkeleton(false);
    ShowCharacterDie(skinId, isBot, isBot);
  } else if (deadByBoss == BossType::KorrinBird) {
    spineAnimationController->SetAnimation(CharacterAnimState::DieRed, false);
  }
}

void CharacterMazeEscapeBase::Revive() {
  // The move comes before ResetAll, which enables the collider again, so the runner is back at its
  // start by the time it can touch anything or be tested for ground.
  SetPosition(startPosSpawn);
  spineAnimationController->SetScaleSkeletonX(1);
  ResetAll();
  ChangeState(CharacterState::Idle);
  Level().AddCharacterAlive(this);
  Level().AddCharacterAliveCanTarget(this);
  if (!petControl) return;
  petControl->SetScare(false);
  petControl->SetPosition(Position());
}

void CharacterMazeEscapeBase::SpeedBooster() {
  isSpeedBoost = true;
  ApplyBoostedSpeed();
  ghost->SetEnabled(true);
}

void CharacterMazeEscapeBase::SetBalloon() {
  // Set ahead of the calls below, because IdleState, PlayRun and ApplyBoostedSpeed all read it.
  isBalloon = true;
  if (currentState == CharacterState::Idle || currentState == CharacterState::Move) StateNormal();
  ApplyBoostedSpeed();
  shadowTrans->SetLocalScale(kBalloonShadowScale);
}

// Works from the base values each time, so repeated calls do not pile up and boost and balloon may
// come in either order: a boosted speed of 6 with a balloon gives 6 * 0.8 = 4.8.
void CharacterMazeEscapeBase::ApplyBoostedSpeed() {
  ChangeMoveSpeed((isSpeedBoost ? speedBoosterValue : characterStats.moveSpeed) *
                  (isBalloon ? kBalloonSpeedFactor : 1));
}

void CharacterMazeEscapeBase::HandleAnimationStateEvent(const std::string& event) {
  if (event == "footstep") audioController->ShotAudioClipNoAdd(eSoundName::CharacterFootStep);
  if (event == "hit") ShowBloodHitVFX();
}

void CharacterMazeEscapeBase::SetSkin(int id) {
  skinId = id;
  spineAnimationController->SetSkin({SkinName(CharacterSkinPath::SkinCharacterPath, id)});
}

void CharacterMazeEscapeBase::SetNameCharacter(std::string name) {
  canvasControl->SetCharacterNameText(std::move(name));
}

void CharacterMazeEscapeBase::ActiveArrow(bool active) { canvasControl->ActiveArrowCharacter(active); }

void CharacterMazeEscapeBase::SetSortingGroup(std::string_view layer, int order) {
  sortingGroup->sorting = {layer, order};
}

void CharacterMazeEscapeBase::SortWithPet(const char* layer, int order) {
  SetSortingGroup(layer, order);
  if (!petControl) return;
  petControl->SetSortingLayer(layer);
  petControl->SetOrderLayer(order);
}

// Does not lock the bubble itself; Chatter has done so before the call, and the callback unlocks
// it after the last loop.
void CharacterMazeEscapeBase::CheckShowTextAnim(std::string_view name, int loops) {
  const auto fallSilent = [this] {
    textFunnyAnimation->SetAnimation(TextFunnyAnimState::Idle, true);
    canShowTextFunnyAnim = true;
  };
  textFunnyAnimation->SetAnimationWithLoopCount(name, loops, 1, {this, fallSilent});
}

void CharacterMazeEscapeBase::CheckTimeShowTextFunnyIfNotRatio() { RestartRoutine("PauseChatter", PauseChatter()); }

Routine CharacterMazeEscapeBase::PauseChatter() {
  canShowTextFunnyAnim = false;
  co_await Seconds(kChatterPauseSeconds);
  canShowTextFunnyAnim = true;
}

void CharacterMazeEscapeBase::ShowBloodHitVFX() {
  PoolingManager::Instance()->GetObject(ePrefabPool::Blood, {.position = Position()})->Disable(3);
  // The count is read before it goes up, so the first, third and fifth hits cry out and those
  // between are silent.
  if (hitCountBody++ % 2 == 0) audioController->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
}

void CharacterMazeEscapeBase::ShowCharacterDie(int corpseSkinId, bool isBot, bool isBotHasSkin) {
  characterDie = PoolingManager::Instance()->GetObject<CharacterDieController>(
      ePrefabPool::CharacterDie, {.parent = GetObject().Parent(), .position = Position()});
  characterDie->SetScaleX(1);
  // PlayDeath passes the same value for both flags, so from there the second argument is false for
  // bots and player alike.
  characterDie->SetAnimDead(corpseSkinId, isBot && !isBotHasSkin, "die_green");
  audioController->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
}

void PlayerMazeEscapeController::SetupStart() {
  CharacterMazeEscapeBase::SetupStart();
  RegisterListener(this, EventID::UpdatePlayerInfo, &PlayerMazeEscapeController::ShowPlayerName);
  ShowPlayerName();
  ActiveArrow(true);
  ChangeState(CharacterState::Idle);
  if (const int pet = GameData::Instance()->PetIdSelected(); pet != PetResourceData::kNoPet) SpawnPet(pet);
}

void PlayerMazeEscapeController::ShowPlayerName() { SetNameCharacter(GameData::Instance()->PlayerName()); }

void PlayerMazeEscapeController::Move(Vec2 direction) {
  CharacterMazeEscapeBase::Move(direction);
  if (!CanMove()) return;
  // A centred stick gives a zero direction and so Idle. Moving straight up or down leaves the
  // facing alone.
  ChangeState(direction.Normalized() == Vec2{} ? CharacterState::Idle : CharacterState::Move);
  if (direction.x != 0) spineAnimationController->SetScaleSkeletonX(direction.x > 0 ? 1 : kPlayerFacingLeft);
}

void PlayerMazeEscapeController::EndTimeCountdownEventRegisterListener() {
  CharacterMazeEscapeBase::EndTimeCountdownEventRegisterListener();
  // A player who is already falling gets no offer here; it follows from Dead once the fall has
  // ended.
  if (!IsCanCheckCharacter()) return;
  isTimeUpFirst = true;
  Mode().CheckShowMoretime();
}

void PlayerMazeEscapeController::Dead(BossType type) {
  CharacterMazeEscapeBase::Dead(type);
  Mode().deadBossType = type;
  // An offer made when the clock ran out is not made twice. If the player steps off with 1 second
  // left, the clock runs out during the fall, this flag stays false, and the death 3 seconds after
  // the step finds isTimeUp set and offers more time. With the clock still running, a revive is
  // offered instead.
  if (isTimeUpFirst) return;
  if (Level().isTimeUp) return Mode().CheckShowMoretime();
  Mode().CheckRevive();
}

void PlayerMazeEscapeController::VictoryState() {
  StopComponents();
  PlayRun(1);
  Tween::MoveX(GetObject(), Position().x + 1.5f, 0.5f)
      .Ease(Ease::Linear)
      .OnComplete({this, &PlayerMazeEscapeController::Land});
  PostEvent(this, EventID::Victory);
}

void PlayerMazeEscapeController::Land() {
  if (!isBalloon) return Celebrate();
  // The balloon's closing animation plays once, and the dance waits for its end.
  spineAnimationController->SetAnimation(CharacterAnimState::ItemBallEnd, false, 1, {this, [this] { Celebrate(); }});
}
