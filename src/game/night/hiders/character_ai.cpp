/*
 * Steers a companion by moving `agent->target`, the point that its nav agent walks to. Each frame
 * OnUpdate sets speed and facing, picks a new goal on arrival and looks for monsters and hiders
 * nearby. Touching a station or a cabinet interrupts the walk with a named routine, which later
 * resumes it through SetWalking. The names let a win or a death stop these routines. runEscape
 * marks the present goal as a flight, which neither the way home nor a second sighting may
 * replace.
 */
#include "game/night/hiders/character_ai.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/night/door_object.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/boss_manager.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/props/props.h"
#include "game/night/room_control.h"
#include "game/night/tags.h"

namespace {

constexpr float kArrivalRadius = 1.2f;
constexpr float kSecondsLeftToStartLooking = 45;
constexpr float kFinishSpread = 1.6f;
// Bounds the search in GetPosEscape, as there may be no roaming point on the wanted side.
constexpr int kMostEscapeDraws = 30;
constexpr float kNearStation = 3;

constexpr float kStrawChance = 0.5f;
constexpr float kPauseAfterStraw = 10;
constexpr float kPauseAfterNoStraw = 2;

constexpr float kPauseAfterTalk = 5;
constexpr float kVoiceChance = 0.35f;
constexpr float kBubbleChance = 0.65f;
constexpr int kBubbleLoops = 4;
constexpr char kNoBubble[] = "idle";
constexpr const char* kBubbles[] = {"fun1", "fun2", "fun3", "here", "hurry", "run", "sad1", "sad2", "sad3"};

constexpr char kWorkRoutine[] = "DelayCompleteMission";
constexpr char kHideRoutine[] = "DelayHideCabinetAI";

}  // namespace

void CharacterAI::OnStart() {
  CharacterManager::OnStart();
  Init();
  boxCollision->SetEnabled(currentMode == Night::kRace);
}

void CharacterAI::Init() {
  // One carried object is a full load, so MoveAI sends the companion home after each.
  totalBox = 1;
  currentSpeed = kWalkingSpeed;
  // The target has to exist before HeadFor can move it.
  agent->target = LevelController::Instance()->SetTargetAI();
  HeadFor(GetPosMove());
  agent->SetCanMove(true);
}

void CharacterAI::OnUpdate() {
  // Comes before the early return, so speed and facing are kept up even while the companion is
  // stunned or has ended.
  CheckDirFace();
  if (HasEnded() || isStunned || !rb2D->simulated) return;
  // Uses the isMove of the previous frame; the next line refreshes it from the agent.
  isMove ? ShowTrailIfRunning() : ghost->SetEnabled(false);
  isMove = agent->CanMove();
  MoveAI();
  FindTarget();
}

void CharacterAI::CheckDirFace() {
  agent->maxSpeed = plusSpeed + currentSpeed - balanceSpeed;
  const float heading = agent->DesiredVelocity().x;
  // Without sideways movement the old facing stays. copysign makes the scale exactly 1 or -1,
  // whatever the speed.
  if (heading != 0) ske_animation->scale.x = std::copysign(1.f, heading);
}

// --- Choosing where to go ---

void CharacterAI::HeadFor(Vec2 goal) { agent->target->SetPosition(goal); }

void CharacterAI::MoveAI() {
  if (stateAnim == STATE_ANIM_CHARACTER::IDLE) SetAnimation();
  const Vec2 goal = agent->target->Position();
  const Vec2 home = LevelController::Instance()->startPoint->Position();
  const bool loaded = currentBox >= totalBox;
  // Compared with home first, so that once the goal is set, the code below can notice the arrival.
  // A companion in flight finishes its escape before it turns home.
  if (loaded && !runEscape && goal != home) return HeadFor(home);
  if (Distance(Position(), goal) > kArrivalRadius) return;
  runEscape = false;
  // A companion that ends a flight loaded gets a roaming point here, and the next frame sends it
  // home from there.
  HeadFor(loaded ? GetPosMove() : NextErrand());
}

Vec2 CharacterAI::NextErrand() const {
  const Ref<LevelController> level = LevelController::Instance();
  if (currentMode == Night::kRace) {
    // Behind a shut door a runner roams its room; once the door is open it makes for the finish.
    if (!level->Room(currentRoomTarget).doorRoom->opened) return GetPosMove();
    // Spreads the runners up to 1.6 to either side of the finish, so they do not all make for one
    // spot.
    return level->targetMoveEnd->Position() + Vec2{Random::Range(-kFinishSpread, kFinishSpread), 0};
  }
  // With more than 45 seconds on the clock companions only roam. After that they go for the listed
  // keys, and for a figure still active only when no key is left.
  if (GamePlayMenu::Instance()->currentTimeCountdown > kSecondsLeftToStartLooking) return GetPosMove();
  if (!level->lstCurrentKeyAIMove.empty()) return Random::Pick(level->lstCurrentKeyAIMove)->Position();

  // A copy, because the inactive figures are erased from it and the level's own list must stay
  // whole.
  std::vector<Ref<BossMarlowick>> figures = level->listBossMarlowick;
  std::erase_if(figures, [](const auto& figure) { return !figure->GetObject().IsActive(); });
  return figures.empty() ? GetPosMove() : Random::Pick(figures)->Position();
}

Vec2 CharacterAI::GetPosMove() const { return LevelController::Instance()->RoamingPoint(currentRoomTarget); }

Vec2 CharacterAI::GetPosEscape(Vec2 monster) const {
  // The side is judged against the monster: with the monster at x 5 and the companion at 3, the
  // first point left of 5 is taken, even one at 4. If 30 draws bring none, the drawn point
  // farthest from the monster is used.
  const bool fleesLeft = monster.x > Position().x;
  // Starts at the monster itself, at distance 0, so any draw away from it is an improvement.
  Vec2 farthest = monster;
  for (int draw = 0; draw < kMostEscapeDraws; ++draw) {
    const Vec2 point = GetPosMove();
    if (fleesLeft ? point.x < monster.x : point.x > monster.x) return point;
    if (Distance(point, monster) > Distance(farthest, monster)) farthest = point;
  }
  return farthest;
}

Vec2 CharacterAI::GetMaxPos() const {
  const Ref<LevelController> level = LevelController::Instance();
  std::vector<Vec2> points = currentMode == Night::kTasks ? level->listPosGrid : std::vector<Vec2>();
  // Drops the points that have no unfinished station within 3 units. On nights other than kTasks
  // the list is empty from the start and a roaming point is returned.
  std::erase_if(points, [&](Vec2 point) {
    return std::ranges::none_of(level->listMissionIngame, [&](const auto& station) {
      return !station->completed && Distance(station->Position(), point) < kNearStation;
    });
  });
  Log::Error("{} roaming points lie near an unfinished station", points.size());
  return points.empty() ? GetPosMove() : Random::Pick(points);
}

// --- Noticing others ---

void CharacterAI::FindTarget() {
  for (const Ref<Collider>& other : Physics::OverlapBox(Position(), radiusDetect, layerComunicate)) {
    if (other->Tag() == Tags::kBoss) {
      if (const Ref<BossManager> monster = other->Get<BossManager>()) NoticeMonster(*monster);
    } else if (other->Tag() == Tags::kPlayer) {
      NoticeHider();
    }
  }
}

void CharacterAI::NoticeMonster(const BossManager& monster) {
  // A monster that is carrying something is not fled from.
  const bool handsFull =
      monster.stateAnim == STATE_ANIM_BOSS::IDLECARRY || monster.stateAnim == STATE_ANIM_BOSS::RUNCARRY;
  // This runs each frame while a monster is in range; without runEscape the goal would be drawn
  // anew each time and the companion would dither.
  if (!runEscape && !handsFull) {
    MaybeShowBubble();
    runEscape = true;
    HeadFor(GetPosEscape(monster.Position()));
  }
  if (!botUseStraw || Time::Now() <= timeDropStraw_) return;
  const bool drops = Random::Value() < kStrawChance;
  // The pause is set after a refusal too. Otherwise the even chance would be drawn again each
  // frame and a straw would drop almost at once.
  timeDropStraw_ = Time::Now() + (drops ? kPauseAfterStraw : kPauseAfterNoStraw);
  if (drops) InstanceCharStraw();
}

void CharacterAI::NoticeHider() {
  if (Time::Now() <= timeTalk_) return;
  timeTalk_ = Time::Now() + kPauseAfterTalk;
  // Voice and bubble are drawn separately, so a meeting can bring both, one or neither.
  if (Random::Value() < kVoiceChance) CharacterTalk();
  MaybeShowBubble();
}

void CharacterAI::MaybeShowBubble() {
  if (Random::Value() >= kBubbleChance) return;
  // A bubble that replaces another gets its full four loops.
  countShowText_ = 0;
  textSkeleton->Play(0, Random::Pick(kBubbles), true, 1, {this, &CharacterAI::CountBubbleLoop});
}

void CharacterAI::CountBubbleLoop() {
  // The bubble is played as a loop, so it has to be ended here, after its fourth round.
  if (++countShowText_ >= kBubbleLoops) textSkeleton->Play(0, kNoBubble, false);
}

// --- Stations, cabinets and doors ---

// Nothing but more time sets a companion walking once the level has ended for it.
void CharacterAI::SetWalking(bool walking) {
  isMove = walking && !HasEnded();
  agent->SetCanMove(isMove);
}

void CharacterAI::OnTriggerEnter(Collider& other) {
  CharacterManager::OnTriggerEnter(other);
  if (other.Tag() == Tags::kMission) ReachStation(other.Get<MissionInGameController>());
  if (other.Tag() == Tags::kCabinet) ReachCabinet(other.Get<CabinetItem>());
}

void CharacterAI::ReachStation(Ref<MissionInGameController> station) {
  if (!station || HasEnded() || isCabinetHide || isStunned) return;
  // Noted even when the station is done or occupied and the companion turns away.
  mission = station;
  if (station->completed || station->IsWaiting()) {
    HeadFor(GetPosMove());
    return SetWalking(true);
  }
  TakeStation();
  SetWalking(false);
  SetAnimation();
  StartRoutine(kWorkRoutine, DelayCompleteMission(station->missionIngameName));
}

// The task is passed by value, so the report names the station where the work began even if
// `mission` has changed since.
Routine CharacterAI::DelayCompleteMission(MissionIngameName task) {
  co_await GameData::DelayCompleteMission();
  PostEvent(this, EventID::MissionCompleled, task);
  HeadFor(GetPosMove());
  SetWalking(true);
}

void CharacterAI::ReachCabinet(Ref<CabinetItem> cabinet) {
  cabinet_Item = cabinet;
  if (!cabinet || cabinet->stateCabinet || HasEnded() || isCabinetHide || isStunned || isCarry || isCanCabinet_) return;
  isCabinetHide = true;
  // Despite its name, true bars the next cabinet. It stays set for a second delay after the
  // companion comes out, so it does not climb straight back into the cabinet it is standing at.
  isCanCabinet_ = true;
  SetWalking(false);
  EnterCabinet();
  StartRoutine(kHideRoutine, DelayHideCabinetAI());
}

Routine CharacterAI::DelayHideCabinetAI() {
  co_await GameData::DelayHideCabinetAI();
  LeaveCabinet();
  SetWalking(true);
  if (!HasEnded()) SetAnimation();
  // The same delay serves twice: first as the time in hiding, then as the pause before another
  // cabinet may be used.
  co_await GameData::DelayHideCabinetAI();
  isCanCabinet_ = false;
}

void CharacterAI::OnTriggerExit(Collider& other) {
  // A cabinet also stops touching the companion when it closes over it.
  if (other.Tag() != Tags::kCabinet || !isCabinetHide || isDead || !shadow->IsActive()) return;
  // Hiding ends on leaving the cabinet's trigger, not when the routine lets the companion out.
  // Until then ReachStation and ReachCabinet turn down anything it touches.
  isCabinetHide = false;
  cabinet_Item = nullptr;
  nameDisplay->SetActive(true);
}

void CharacterAI::OnCollisionEnter(Collider& other) {
  // Without a new goal the companion would go on pushing against the shut door or the cabinet.
  if (DoorObject::TurnsWalkersBack(other)) HeadFor(GetPosMove());
}

// --- Ends and returns ---

void CharacterAI::Halt() {
  agent->SetCanMove(false);
  ghost->SetEnabled(false);
}

void CharacterAI::StopErrands() {
  // A routine left running could still report a station as completed or bring the companion out of
  // a cabinet after its end.
  for (const char* routine : {kStunRoutine, kWorkRoutine, kHideRoutine}) StopRoutine(routine);
}

void CharacterAI::WinState() {
  StopErrands();
  CharacterManager::WinState();
  Halt();
}

void CharacterAI::LoseState() {
  // Only the stun is cut short. Work and hiding run on, and their SetWalking(true) keeps the
  // companion still as long as HasEnded is true.
  StopRoutine(kStunRoutine);
  CharacterManager::LoseState();
  Halt();
}

void CharacterAI::StunnedState() {
  CharacterManager::StunnedState();
  if (!HasEnded()) StartRoutine(kStunRoutine, DelayStunned());
}

Routine CharacterAI::DelayStunned() {
  co_await NextFrame();
  SetWalking(false);
  co_await GameData::DelayStunnedCharacter();
  // Cleared before walking resumes, because OnUpdate does nothing more than set speed and facing
  // while it is set.
  isStunned = false;
  SetWalking(true);
  RestartAnimation();
}

void CharacterAI::DeadState(BossType killer, Ref<Object> carryPoint) {
  StopErrands();
  CharacterManager::DeadState(killer, carryPoint);
  textSkeleton->Play(0, kNoBubble, false);
  boxCollision->SetEnabled(false);
  nameDisplay->SetActive(false);
  Halt();
}

void CharacterAI::MoreTime() {
  // The dead stay dead, and a runner who has finished the race stays at the finish.
  if (isDead || (isWin && currentMode == Night::kRace)) return;
  CharacterManager::MoreTime();
  // Must come before SetWalking, which refuses to start a companion whose level has ended.
  isWin = false;
  SetWalking(true);
  RestartAnimation();
}
