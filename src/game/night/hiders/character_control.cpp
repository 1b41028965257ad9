/*
 * Turns input into movement for the player's hider and routes its contacts to cabinets, task
 * stations and the way home. Each frame the stick is read into a direction and isMove, and the
 * physics step turns these into velocity; both stop while the hider is stunned, hidden or past an
 * end. The shadow doubles as state: the base class switches it off for hiding and for death, and
 * control, hiding and the immunity countdown all read it. Death dims the light and drops what was
 * in reach, and a revive rebuilds the body before the immunity runs out.
 */
#include "game/night/hiders/character_control.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/render/light.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/camera_controller.h"
#include "game/characters/controls/single_joystick.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/full_light.h"
#include "game/night/game_controller.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/lesson/tutorial_play_menu.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/level_controller.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/pickups.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"

namespace {

constexpr float kImmunitySeconds = 5;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkAlpha = 0.6f;
constexpr Vec2 kDiamondLabelOffset{0, 4};
constexpr float kDimOuterRadius = 5;
constexpr float kLightChangeSeconds = 0.2f;

void ShowCabinetButton(bool show) {
  if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->cabinetHideBtn->SetActive(show);
}

}  // namespace

void CharacterControl::OnStart() {
  CharacterManager::OnStart();
  Init();
  RegisterListener(this, EventID::MissionCompleled, &CharacterControl::MissionCompletedEventRegisterListener);
  RegisterListener(this, EventID::UpdatePlayerInfo, &CharacterControl::ShowPlayerName);
}

void CharacterControl::Init() {
  SetAnimation();
  // The base class picks up no further item once currentBox has reached this, so the player
  // carries one at a time.
  totalBox = 1;
  currentSpeed = kWalkingSpeed;
  StartRoutine(WaitJoystick());
  CheckDataSkill();
  SpawnPet(GameData::Instance()->PetIdSelected());
}

// Waits because the controller may not have its stick yet when the player starts. Without a
// GameController it gives up at once, and joystick keeps whatever it had.
Routine CharacterControl::WaitJoystick() {
  if (!GameController::IsInstanceValid()) co_return;
  co_await Until([] { return static_cast<bool>(GameController::Instance()->_joystick); });
  joystick = GameController::Instance()->_joystick;
}

void CharacterControl::ShowPlayerName() { nameDisplay->text = GameData::Instance()->PlayerName(); }

void CharacterControl::HandleAnimationStateEvent(const std::string& event) {
  CharacterManager::HandleAnimationStateEvent(event);
  if (event == "footstep") CharacterFootStep();
}

// --- Moving ---

void CharacterControl::OnUpdate() {
  // The immunity runs down only while the shadow shows, and ReloadData blinks for as long as any
  // of it is left.
  if (shadow->IsActive() && timeImmortal > 0) timeImmortal -= Time::Delta();
  // A leaping monster has switched the body off before it kills.
  if (IsInControl() && joystick && rb2D->simulated) GetIndexJoystick();
}

void CharacterControl::GetIndexJoystick() {
  move_arrow_ = joystick->GetInputOrKeys();
  const bool pushed = move_arrow_ != Vec2{};
  if (!pushed) ghost->SetEnabled(false);
  // The animation is touched only when the push begins or ends, not on each frame of a held stick.
  if (std::exchange(isMove, pushed) != pushed) SetAnimation();
}

void CharacterControl::OnFixedUpdate() {
  if (isMove && IsInControl()) Move_rb2D();
}

// Nothing stops the body but its damping.
void CharacterControl::Move_rb2D() {
  // Only the direction of the push counts: a stick at (0.3, 0.4) becomes (0.6, 0.8), so half a
  // push gives full speed and a diagonal is no faster. isMove guarantees that the vector isn't
  // zero.
  rb2D->velocity = move_arrow_.Normalized() * (currentSpeed + plusSpeed);
  // Straight up or down has no side, so the hider keeps facing the way it last went.
  if (move_arrow_.x != 0) facing_ = std::copysign(1.f, move_arrow_.x);
  ske_animation->scale.x = facing_;
  ShowTrailIfRunning();
}

void CharacterControl::Halt() {
  rb2D->velocity = {};
  // Out of control, isMove is still cleared, but the animation of a stun or an end is left alone.
  if (std::exchange(isMove, false) && IsInControl()) SetAnimation();
}

// --- Contacts ---

void CharacterControl::OnTriggerEnter(Collider& other) {
  CharacterManager::OnTriggerEnter(other);
  if (other.Tag() == Tags::kCabinet) {
    ReachCabinet(other.Get<CabinetItem>());
  } else if (other.Tag() == Tags::kMission) {
    ReachStation(other.Get<MissionInGameController>());
  } else if (other.Tag() == Tags::kEndPoint && GameController::IsInstanceValid()) {
    GameController::Instance()->isTargetEnd = false;
    GameController::Instance()->CheckWin(TypeCharacter::Pimbolo, 0);
    ShowWayHome(false);
  }
}

void CharacterControl::OnTriggerExit(Collider& other) {
  // A cabinet also stops touching the player when it closes over them.
  if (other.Tag() == Tags::kCabinet && !IsHidden()) LoseCabinetReach();
  if (other.Tag() == Tags::kMission) LeaveStation(other.Get<MissionInGameController>());
}

void CharacterControl::ReachCabinet(Ref<CabinetItem> cabinet) {
  // Stored before the tests, so that with one cabinet already in reach the button acts on the one
  // touched last. An occupied one is stored too, but isCabinetHide stays down and CabinetHide
  // refuses it.
  cabinet_Item = cabinet;
  if (!cabinet || isCabinetHide || cabinet->stateCabinet) return;
  isCabinetHide = true;
  ShowCabinetButton(true);
}

void CharacterControl::LoseCabinetReach() {
  isCabinetHide = false;
  cabinet_Item = nullptr;
  ShowCabinetButton(false);
}

// One button serves both ways. isCabinetHide means here that a cabinet is in reach, not that the
// player is inside; IsHidden tells that from the shadow, which EnterCabinet switches off.
void CharacterControl::CabinetHide() {
  if (HasEnded() || isStunned || !isCabinetHide || !cabinet_Item || timeImmortal > 0) return;
  if (IsHidden()) {
    LeaveCabinet();
    ShowMarkers(true);
  } else if (!cabinet_Item->stateCabinet) {
    ShowMarkers(false);
    EnterCabinet();
    SetPosition(cabinet_Item->Position());
    // Only damping slows the body, so leftover speed would carry it on out of the cabinet.
    rb2D->velocity = {};
  }
}

void CharacterControl::ReachStation(Ref<MissionInGameController> station) {
  // A scene without a GameController, such as the tutorial, has its stations accepted whatever
  // currentMode says.
  if (GameController::IsInstanceValid() && currentMode != Night::kTasks) return;
  mission = station;
  if (!mission || mission->completed || mission->IsWaiting()) return;
  TakeStation();
  // Kept so that the news of a finished task can be matched to the one the player started.
  currentMissionTrigger = mission->missionIngameName;
  OfferTask(mission->missionIngameName);
}

void CharacterControl::LeaveStation(Ref<MissionInGameController> station) {
  mission = station;
  if (mission) mission->Release();
  OfferTask(MissionIngameName::None);
}

// Shows the task button for that task, or hides it for None.
void CharacterControl::OfferTask(MissionIngameName task) {
  if (TutorialSceneManager::IsInstanceValid()) {
    TutorialSceneManager::Instance()->activeMission = task;
    TutorialPlayMenu::Instance()->ActiveMissionButton(task != MissionIngameName::None);
  }
  if (GameController::IsInstanceValid()) GameController::Instance()->activeMission = task;
  if (GamePlayMenu::IsInstanceValid())
    GamePlayMenu::Instance()->SetActiveMissionButton(task != MissionIngameName::None);
}

// --- Objectives ---

void CharacterControl::CheckHandDragDone() {
  CharacterManager::CheckHandDragDone();
  if (!isWin && !isLose) ShowWayHome(true);
}

void CharacterControl::KeyCollect() {
  CharacterManager::KeyCollect();
  RollForDiamond();
}

void CharacterControl::MissionCompletedEventRegisterListener(MissionIngameName task) {
  if (task != currentMissionTrigger) return;
  // Cleared before the roll, so that a second report of the same task earns no second chance.
  currentMissionTrigger = MissionIngameName::None;
  RollForDiamond();
}

void CharacterControl::RollForDiamond() {
  if (!GameController::IsInstanceValid()) return;
  const Ref<GameController> game = GameController::Instance();
  // The chance is a fraction: at 0.3, a draw of 0.2 pays one diamond and a draw of 0.5 pays
  // nothing.
  if (!game->HaveCollectDiamond() || Random::Value() > game->percentHaveDiamondCollect) return;
  const auto label = PoolingManager::Instance()->GetObject<ItemCollectDisplayController>(
      ePrefabPool::ItemCollectDisplay, {GetObject(), GetObject().LocalToWorld() * kDiamondLabelOffset});
  label->SetItemDisplay(ItemResourceType::Diamond, "+1");
  label->ShowEffect();
  game->CollectDiamond(1);
}

void CharacterControl::ShowWayHome(bool show) {
  if (LevelController::IsInstanceValid()) LevelController::Instance()->startPoint->ActiveWayPoint(show);
}

// The warnings only ever go off here.
void CharacterControl::ShowMarkers(bool show) {
  arrowDisplay->SetActive(show);
  nameDisplay->SetActive(show);
  if (show) return;
  warningBlue->SetActive(false);
  warningRed->SetActive(false);
}

// --- Ends and returns ---

void CharacterControl::WinState() {
  // A recovery still pending would restart the animator and replace the cheer with an idle or a
  // run.
  StopRoutine(kStunRoutine);
  CharacterManager::WinState();
  ghost->SetEnabled(false);
  GlobalLight_Skill();
}

void CharacterControl::LoseState() {
  StopRoutine(kStunRoutine);
  CharacterManager::LoseState();
  ghost->SetEnabled(false);
}

void CharacterControl::StunnedState() {
  CharacterManager::StunnedState();
  if (!HasEnded()) StartRoutine(kStunRoutine, DelayStunned());
}

Routine CharacterControl::DelayStunned() {
  co_await GameData::DelayStunnedCharacter();
  isStunned = false;
  RestartAnimation();
}

void CharacterControl::DeadState(BossType killer, Ref<Object> carryPoint) {
  // The base makes the same test, but only after the steps below, which would otherwise dim the
  // light and hide the markers of a hider that has already won.
  if (isDead || isWin) return;
  StopRoutine(kStunRoutine);
  ShowMarkers(false);
  ghost->SetEnabled(false);
  ShowWayHome(false);
  // This forgets only the cabinet in reach. One that the player is sitting in is held separately
  // by the base, which opens it again.
  LoseCabinetReach();
  deadByBossType = killer;
  if (!booterLight) DeadZoomLight();
  CharacterManager::DeadState(killer, carryPoint);
}

void CharacterControl::Revive() {
  if (!booterLight) {
    // A dimming that is still under way would overwrite the radii set below.
    Tween::Kill(lightBody);
    lightBody->outerRadius = kLightOuterRadius;
    lightBody->innerRadius = kLightInnerRadius;
  }
  isDead = false;
  RestartRoutine("ReloadData", ReloadData());
  // Last, because the news may win the level at once, and only a living player can cheer.
  CharacterManager::Revive();
}

// Stands the player up at once, then switches between faint and full about every 0.2 seconds,
// roughly 25 times in the 5 seconds. The loop only watches timeImmortal; OnUpdate lowers it.
Routine CharacterControl::ReloadData() {
  StandUp();
  timeImmortal = kImmunitySeconds;
  for (bool faint = true; timeImmortal > 0; faint = !faint) {
    co_await Seconds(kBlinkSeconds);
    ske_animation->color = Color{}.WithAlpha(faint ? kBlinkAlpha : 1);
    co_await NextFrame();
  }
  if (isDead) co_return;
  // Until here the body has stayed on the unseen layer that dying put it on. This returns it to
  // the hunted layer and also ends the blinking at full opacity.
  SetSeen(true);
  deadByBossType = BossType::None;
}

void CharacterControl::StandUp() {
  Object& object = GetObject();
  if (CameraController::IsInstanceValid()) {
    CameraController::Instance()->ClearAllFollow();
    CameraController::Instance()->SetFollow(object);
  }
  if (LevelController::IsInstanceValid()) {
    const Ref<LevelController> level = LevelController::Instance();
    object.SetParent(level->character_point);
    // In the race the player gets up where the body is, and so keeps the ground already covered.
    if (currentMode != Night::kRace) SetPosition(level->PlayerSpawnPoint());
  }
  object.SetRotation(0);
  object.SetLocalScale(kFigureScale);
  myBox->SetEnabled(true);
  rb2D->type = RigidBody::Type::Dynamic;
  rb2D->simulated = true;

  // Cleared before the skin and the animation are refreshed below, since both are chosen from
  // these flags and would otherwise show the old load.
  isCarry = isGetBlood = isStunned = isCabinetHide = isMove = false;
  currentBox = 0;
  ske_animation->sorting.order = 0;
  ske_animation->scale.x = 1;
  SetSkinCharacter();
  RestartAnimation();
  shadow->SetActive(true);
  ghost->SetEnabled(plusSpeed != 0);
  ShowMarkers(true);
}

void CharacterControl::MoreTime() {
  CharacterManager::MoreTime();
  // The base has already cleared the loss and the stun, and Revive does the rest of the reset.
  if (isDead) return Revive();
  isMove = false;
  RestartAnimation();
}

// --- Boosters and lights ---

void CharacterControl::CheckDataSkill() {
  for (const SkillNameType skill : GameController::Shared().listSkillAdded) {
    if (skill == SkillNameType::ShowMap) GlobalLight_Skill();
    if (skill == SkillNameType::BoostSpeed) Accelation_Skill();
  }
}

void CharacterControl::GlobalLight_Skill() {
  // From now on dying and reviving leave the light as it is.
  booterLight = true;
  LightEverything(*lightBody);
}

void CharacterControl::DropStraw_Skill() {
  // Tested before the event goes out, so that listeners hear of a straw only when one is dropped.
  if (!IsInControl()) return;
  PostEvent(this, EventID::SkillDummy);
  InstanceCharStraw();
}

// Shrinks the outer radius from 15 to 5 and the inner from 4 to 0, in 0.2 seconds.
void CharacterControl::DeadZoomLight() { TweenLight({kLightOuterRadius, kDimOuterRadius}, {kLightInnerRadius, 0}); }

// Each radius goes from its x to its y.
void CharacterControl::TweenLight(Vec2 outer, Vec2 inner) {
  lightBody->outerRadius = outer.x;
  lightBody->innerRadius = inner.x;
  Tween::Field(lightBody, lightBody->outerRadius, outer.y, kLightChangeSeconds);
  Tween::Field(lightBody, lightBody->innerRadius, inner.y, kLightChangeSeconds);
}

Routine CharacterControl::ZoomLight() {
  constexpr float kDimSeconds = 5;
  constexpr float kRecoveringOuterRadius = 10;
  while (true) {
    co_await Seconds(Random::Range(5.f, 10.f));
    DeadZoomLight();
    co_await Seconds(kLightChangeSeconds + kDimSeconds);
    TweenLight({kRecoveringOuterRadius, kLightOuterRadius}, {0, kLightInnerRadius});
    co_await Seconds(kLightChangeSeconds);
  }
}

// The two lights swap on each step, starting with lightBody off. The number of steps must stay
// even, so that the last one, i = 5, leaves lightBody on during the next wait.
Routine CharacterControl::FlickerLight() {
  constexpr int kFlickers = 6;
  while (true) {
    co_await Seconds(Random::Range(5.f, 10.f));
    for (int i = 0; i < kFlickers; ++i) {
      co_await Seconds(Random::Range(0.1f, 0.3f));
      lightBody->SetEnabled(i % 2 == 1);
      lightBodyShort->SetEnabled(i % 2 == 0);
    }
  }
}
