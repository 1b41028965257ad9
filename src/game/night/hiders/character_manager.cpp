/*
 * Keeps the state that player and companions share: what a hider looks like, what it carries, and
 * how it wins, loses, dies and returns. Contacts change flags such as isCarry and isGetBlood, and
 * the skin and the animation are then chosen afresh from those flags, so a flag has to be set
 * before either refresh. Animator triggers ask for a state, while StartAnimEvent records it and
 * plays its clip. Death stops the body at once and frees its cabinet and station, but the load
 * goes back to the level in a routine that depends on the killer.
 */
#include "game/night/hiders/character_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/scene/random.h"
#include "engine/ui/text.h"
#include "game/characters/pets.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/game_controller.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/level_controller.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"

using enum STATE_ANIM_CHARACTER;
using namespace ParametersCharacter;

namespace {

constexpr float kRunAnimationSpeed = 1.7f;
constexpr float kBoostedAnimationBonus = 0.5f;
constexpr float kPetSpawnRadius = 0.5f;

// What each STATE_ANIM_CHARACTER plays, in its order: one of the names, drawn at random.
struct Clip {
  std::vector<const char*> names;
  bool loop = true;
};
const Clip kClips[] = {
    {{"idle"}},
    {{"run", "run2", "run3"}},
    {{"idle_bird"}},
    {{"run_bird", "run_bird2"}},
    {{"fx"}},
    {{"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"}},
    {{"lose"}},
    {{"caught_idle"}},
    {{"caught_run"}},
    {{"stun"}},
    {{"die_bird"}, false},
    {{"die_brummock"}, false},
};

void RefreshFreeKeys() {
  if (LevelController::IsInstanceValid()) LevelController::Instance()->RefreshFreeKeys();
}

}  // namespace

// Only stores the skin; SetSkinCharacter puts it on. After OnStart, a new id therefore shows no
// sooner than the next refresh of the looks.
void CharacterManager::SetDataInit(int idPlayer, int idSkin, std::string name, bool hasPlayerSkin) {
  id_Player = idPlayer;
  id_Skin = idSkin;
  nameDisplay->text = std::move(name);
  botHasSkin = hasPlayerSkin;
  SetAnimationStateEvent();
}

void CharacterManager::OnStart() {
  currentMode = Night::Current();
  SetSkinCharacter();
}

// --- Looks ---

void CharacterManager::SetSkinCharacter() {
  if (currentMode > Night::kRace) return;
  const char* prefix = IsPlayer() || botHasSkin ? CharSkinPath::CharacterControlPath : CharSkinPath::CharacterAIPath;
  // A skin that the skeleton lacks falls back to number 0, and id_Skin keeps that value, so a
  // straw dropped later gets it as well.
  if (!ske_animation->HasSkin(SkinName(prefix, id_Skin))) id_Skin = 0;

  std::vector<std::string> skins{SkinName(prefix, id_Skin)};
  if (currentMode == Night::kItems && isCarry && keyDrop) {
    skins.push_back(SkinName(CharSkinPath::BirdPath, keyDrop->idIcon));
  } else if (currentMode == Night::kBlood) {
    skins.push_back(std::string(CharSkinPath::TubePath) + (isGetBlood ? "tube_check" : "tube"));
  }
  // Tests the last entry, which is the bird or the tube if one was added. If that is missing, the
  // whole change is dropped and the old skins stay on.
  if (ske_animation->HasSkin(skins.back())) ske_animation->SetSkins(std::move(skins));
}

void CharacterManager::SetAnimation() {
  if (isMove) {
    isCarry ? Trigger(RunCarry_param, RUNCARRY) : Trigger(Run_param, RUN);
  } else {
    isCarry ? Trigger(IdleCarry_param, IDLECARRY) : Trigger(Idle_param, IDLE);
  }
}

// Makes SetAnimation harmless to repeat: a hider that runs with empty hands is already in RUN, so
// a further call sends nothing and the clip isn't started over.
void CharacterManager::Trigger(const char* trigger, STATE_ANIM_CHARACTER unlessIn) {
  if (stateAnim != unlessIn) animator->SetTrigger(trigger);
}

void CharacterManager::RestartAnimation() {
  animator->Rebind();
  animator->Update(0);
  SetAnimation();
}

void CharacterManager::StartAnimEvent(STATE_ANIM_CHARACTER state) {
  stateAnim = state;
  const auto index = static_cast<size_t>(state);
  if (index >= std::size(kClips)) return;
  // A run plays at 1.7, or at 2.2 with the speed booster's 0.5. The speed is set when the clip
  // starts, so a booster shows from the next run on.
  const float speed = state == RUN || state == RUNCARRY ? kRunAnimationSpeed + percentAnimSpeed : 1;
  ske_animation->Play(0, Random::Pick(kClips[index].names), kClips[index].loop, speed);
}

void CharacterManager::SetAnimationStateEvent() {
  ske_animation->onEvent.Connect(this, &CharacterManager::HandleAnimationStateEvent);
}

void CharacterManager::HandleAnimationStateEvent(const std::string& event) {
  if (event == "hit") ShowBloodHitVFX();
  if (event == "die") ShowPlayerDeadPool();
}

void CharacterManager::ShowBloodHitVFX() {
  // Sounds on every second hit: counts 0, 2 and 4 are heard, 1 and 3 are silent.
  if (hitCountBody_++ % 2 == 0) audioControl->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
}

void CharacterManager::ShowPlayerDeadPool() {
  // The same event from any other clip is ignored; only the death by a punch goes over into the
  // fall here.
  if (stateAnim != DEADPUNCH) return;
  ske_animation->Play(0, "fall", false);
  const Vec2 scale = GetObject().LocalScale();
  // Undoes a mirrored body, such as StopCharacterCatch leaves: an x scale of -0.5 becomes 0.5.
  GetObject().SetLocalScale({std::abs(scale.x), scale.y});
  audioControl->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
}

void CharacterManager::SetCaughtRun() { Trigger(CaughtRun_param, CAUGHTRUN); }
void CharacterManager::SetCaughtIdle() { Trigger(CaughtIdle_param, CAUGHTIDLE); }
void CharacterManager::FallColor() { ske_animation->color = Color{}.WithAlpha(0); }
void CharacterManager::CharacterTalk() { audioControl->ShotAudioClipNoAdd(eSoundName::CharacterTalk); }
void CharacterManager::CharacterFootStep() { audioControl->ShotAudioClipNoAdd(eSoundName::CharacterFootStep); }

void CharacterManager::ShowTrailIfRunning() {
  if (plusSpeed != 0 && (stateAnim == RUN || stateAnim == RUNCARRY)) ghost->SetEnabled(true);
}

// --- Objectives ---

void CharacterManager::OnTriggerEnter(Collider& other) {
  if (other.Tag() == Tags::kItem && currentBox < totalBox) {
    if (const Ref<KeyLevel> key = other.Get<KeyLevel>()) SetPickItem(*key);
    if (!keyDrop) return;
    // The item is switched off, not destroyed, because KeyDrop puts the same one back if the
    // carrier dies.
    keyDrop->SetActive(false);
    RefreshFreeKeys();
    CheckHandDragDone();
  } else if (other.Tag() == Tags::kCheckpoint) {
    PassCheckpoint(other.GetObject());
  } else if (other.Tag() == Tags::kMarlowick && !isGetBlood) {
    const Ref<BossMarlowick> figure = other.Get<BossMarlowick>();
    if (!figure) return;
    SetPickBlood(*figure);
    CheckHandDragDone();
  }
}

void CharacterManager::PassCheckpoint(Object& checkpoint) {
  // Rooms are numbered by name: "3" is room 3, and a name that isn't a number counts as 0.
  if (checkpoint.name != "finish") return ReachRoom(ParseInt(checkpoint.name).value_or(0));
  WinState();
  ReachRoom(Night::kFinishCheckpoint);
  if (!IsPlayer()) return;
  checkpoint.Child(0).SetActive(true);
  if (GamePlayMenu::IsInstanceValid()) GameController::Instance()->CheckWin(TypeCharacter::Pimbolo, 1);
}

void CharacterManager::ReachRoom(int room) {
  // Progress only rises: a hider that has reached room 3 and runs back through 2 keeps its 3 in
  // the ranking.
  if (room <= currentRoomTarget) return;
  currentRoomTarget = room;
  if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->UpgradeRanking(id_Player, room);
}

void CharacterManager::SetPickItem(KeyLevel& key) {
  keyDrop = key;
  ++currentBox;
  // Without its tag the item can't be picked up by a second hider. KeyDrop gives the tag back.
  key.GetObject().tag = Tags::kNone;
  ReportLoad();
}

void CharacterManager::SetPickBlood(BossMarlowick& figure) {
  // Remembered as the figure to bring back if this hider dies while no other figure is gone.
  bloodSource_ = figure;
  ++currentBox;
  figure.GetObject().tag = Tags::kNone;
  figure.ColliderWithPlayer();
  ReportLoad();
}

void CharacterManager::ReportLoad() const {
  if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->CheckStateAlive(false, id_Player, currentBox);
}

void CharacterManager::CheckHandDragDone() {
  if (currentMode == Night::kBlood) {
    isGetBlood = true;
  } else if (currentMode == Night::kItems && keyDrop) {
    isCarry = true;
    if (IsPlayer()) AudioManager::Instance()->Shot(eSoundName::CollectBird);
  } else {
    return;
  }
  SetAnimation();
  SetSkinCharacter();
}

// Ends a delivery: the load is forgotten and nothing returns to the level, unlike in KeyDrop. The
// flags are cleared first because the skin and the animation are picked from them.
void CharacterManager::KeyCollect() {
  keyDrop = nullptr;
  currentBox = 0;
  isCarry = false;
  isGetBlood = false;
  RefreshFreeKeys();
  SetSkinCharacter();
  SetAnimation();
}

void CharacterManager::KeyDrop() {
  if (!keyDrop) return;
  currentBox = 0;
  Object& key = std::exchange(keyDrop, nullptr)->GetObject();
  if (LevelController::IsInstanceValid()) key.SetParent(LevelController::Instance()->key_point);
  key.SetPosition(Position());
  key.SetRotation(0);
  // The item becomes active and gets its tag back before the refresh below, so that it is free
  // again by then.
  key.SetActive(true);
  key.tag = Tags::kItem;
  RefreshFreeKeys();
}

void CharacterManager::SpawnMarlowickWhenDie() {
  if (!isGetBlood || !LevelController::IsInstanceValid()) return;
  // Takes the first figure that isn't running, which need not be the one that gave this blood; the
  // number of figures in the level is what gets restored.
  const auto& figures = LevelController::Instance()->listBossMarlowick;
  const auto gone = std::ranges::find_if(figures, [](const auto& figure) { return !figure->IsRunning(); });
  // If none is gone, the one that gave this blood is still fading.
  const Ref<BossMarlowick> figure = gone != figures.end() ? *gone : bloodSource_;
  if (figure) figure->BringBack();
}

// --- Ends and returns ---

void CharacterManager::WinState() {
  if (HasEnded()) return;
  isWin = true;
  animator->SetTrigger(Win_param);
  audioControl->ShotAudioClip(eSoundName::Wee);
}

void CharacterManager::LoseState() {
  if (HasEnded()) return;
  isLose = true;
  animator->SetTrigger(Lose_param);
}

void CharacterManager::StunnedState() {
  if (HasEnded() || isStunned || isCabinetHide) return;
  // The base only starts the stun. Ending it is up to the derived class, as CharacterControl does
  // in DelayStunned.
  isStunned = true;
  animator->SetTrigger(Stunned_param);
}

void CharacterManager::DeadState(BossType killer, Ref<Object> carryPoint) {
  // A loss doesn't protect: a hider that has already lost can still be killed. One that is dead or
  // has won can't.
  if (isDead || isWin) return;
  isDead = true;
  isMove = false;
  if (IsPlayer() && GameController::IsInstanceValid()) GameController::Instance()->CheckLose(false);
  if (GamePlayMenu::IsInstanceValid()) {
    const Ref<GamePlayMenu> hud = GamePlayMenu::Instance();
    hud->CheckStateAlive(true, id_Player, 0);
    if (hud->taskSlot && !GameController::Instance()->IsHiderRole()) hud->taskSlot->UpdateTaskMonster();
  }
  Immobilise();
  ReleaseWhatItHolds();
  ske_animation->scale.x = 1;
  // Hiding switches the shadow off too, which is why IsHidden in CharacterControl also asks
  // whether the player is dead.
  shadow->SetActive(false);
  StartRoutine(DelaySetParent(killer, carryPoint));
  if (petControl) petControl->SetScare(true);
}

void CharacterManager::StopCharacterCatch(bool isRight) {
  isMove = false;
  Immobilise();
  SetAnimation();
  SetCaughtIdle();
  GetObject().SetLocalScale({isRight ? -kFigureScale : kFigureScale, kFigureScale});
}

// Takes the body out of the physics and off the hunted layer. A return has to undo each part: for
// the player, StandUp restores the box and the body, and SetSeen the layer.
void CharacterManager::Immobilise() {
  myBox->SetEnabled(false);
  rb2D->type = RigidBody::Type::Kinematic;
  rb2D->simulated = false;
  rb2D->velocity = {};
  GetObject().layer = kUnseenLayer;
}

void CharacterManager::ReleaseWhatItHolds() {
  // heldStation_ isn't cleared when the hider walks on, so somebody else may be working there by
  // now. Only a station that still names this hider is released.
  if (heldStation_ && heldStation_->worker == this) heldStation_->Release();
  if (heldCabinet_) std::exchange(heldCabinet_, nullptr)->Init(true);
}

// Plays the end that suits the killer. Those that carry their victim off first get a delay and
// then the body; the others knock it down on the spot. None and SlowMerla add nothing to what
// DeadState has done.
Routine CharacterManager::DelaySetParent(BossType killer, Ref<Object> carryPoint) {
  switch (killer) {
    case BossType::Plushko:
    case BossType::Cubbetwick:
      co_await GameData::DelayOffColorWithPlushko();
      DeadCaught(carryPoint);
      break;
    case BossType::Spindrella:
      co_await GameData::DelayOffColorWithSpindra();
      DeadCaught(carryPoint);
      break;
    case BossType::KorrinBird:
    case BossType::BrummockTobb: DeadBossAttack(killer); break;
    case BossType::BrummockTobbHand:
    case BossType::Tizzara:
    case BossType::Grobbel:
    case BossType::Wuzzel: DeadNormal(); break;
    case BossType::None:
    case BossType::SlowMerla: break;
  }
}

void CharacterManager::DeadCaught(Ref<Object> carryPoint) {
  SetCaughtIdle();
  // Must come before the change of parent: KeyDrop uses the hider's position, and the item belongs
  // where the hider was caught, not at the carry point.
  HandBackLoad();
  Object& object = GetObject();
  object.SetParent(carryPoint);
  object.SetLocalScale(1);
  object.SetLocalPosition({});
  object.SetLocalRotation(0);
  audioControl->ShotAudioClipNoAdd(eSoundName::Helpme);
  ske_animation->sorting.order = 1;
}

void CharacterManager::DeadBossAttack(BossType killer) {
  HandBackLoad();
  animator->SetTrigger(killer == BossType::BrummockTobb ? DeadPunch_param : DeadBird_param);
}

void CharacterManager::DeadNormal() {
  HandBackLoad();
  // A trigger from earlier in this frame would set the fallen hider running again.
  animator->Update(0);
  ske_animation->Play(0, "fall", false);
  audioControl->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
}

void CharacterManager::HandBackLoad() {
  if (currentMode == Night::kBlood) SpawnMarlowickWhenDie();
  if (currentMode == Night::kItems) KeyDrop();
}

// Only spreads the news and calms the pet. It neither clears isDead nor restores the body, so an
// override has to do that, as the player's does before calling this.
void CharacterManager::Revive() {
  isGetBlood = false;
  PostEvent(this, EventID::PlayerRevive, id_Player);
  if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->CheckStateAlive(false, id_Player, 0);
  if (petControl) petControl->SetScare(false);
}

void CharacterManager::MoreTime() {
  isLose = false;
  // Losing has cancelled the recovery from a stun.
  isStunned = false;
  myBox->SetEnabled(true);
}

// --- Cabinets and stations ---

void CharacterManager::EnterCabinet() {
  SetSeen(false);
  nameDisplay->SetActive(false);
  isMove = false;
  // Kept apart from cabinet_Item, which the player's death clears before the cabinet has been
  // opened again. The caller makes sure that cabinet_Item is set.
  heldCabinet_ = cabinet_Item;
  heldCabinet_->Init(false);
  SetAnimation();
}

void CharacterManager::LeaveCabinet() {
  SetSeen(true);
  if (heldCabinet_) std::exchange(heldCabinet_, nullptr)->Init(true);
}

// Shadow, layer and opacity change together. The name isn't included: EnterCabinet hides it, and
// the player's own code shows it again.
void CharacterManager::SetSeen(bool seen) {
  shadow->SetActive(seen);
  GetObject().layer = seen ? kHuntedLayer : kUnseenLayer;
  ske_animation->color = Color{}.WithAlpha(seen ? 1 : 0);
}

void CharacterManager::TakeStation() {
  heldStation_ = mission;
  mission->worker = this;
}

// --- Boosters ---

void CharacterManager::Accelation_Skill() {
  percentAnimSpeed = kBoostedAnimationBonus;
  // Assigned, not added, so taking the booster twice gives no more speed. Any value but zero also
  // turns on the trail behind a run.
  plusSpeed = GameData::Instance()->statsCharacter.skillplayer.plusSpeedMove;
}

void CharacterManager::SpawnPet(int id) {
  if (!GameData::Instance()->petResourceData.GetPetResourceInfo(id)) return;
  // A hider has one pet at most: a second call gives the pet it already has the new id. A new one
  // appears within 0.5 of the hider, under the same parent, so it isn't mirrored or scaled along
  // with it.
  if (!petControl) {
    const Vec2 position = Position() + Random::InsideUnitCircle() * kPetSpawnRadius;
    petControl =
        PoolingManager::Instance()->GetObject<PetController>(ePrefabPool::Pet, {GetObject().Parent(), position});
  }
  petControl->SetDataPet(id);
  petControl->SetCanFollow(true);
  petControl->SetFollow(GetObject());
}

void CharacterManager::InstanceCharStraw() {
  const PoolPlacement here{.position = Position(), .scale = {kFigureScale, kFigureScale}};
  const auto straw = PoolingManager::Instance()->GetObject<CharacterStraw>(ePrefabPool::CharacterStraw, here);
  // The straw gets the hider's own skin and name, so that it looks like the one who dropped it.
  straw->InitData(id_Skin, nameDisplay->text, botHasSkin);
}
