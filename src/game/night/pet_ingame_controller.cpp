/*
 * Places a pet in some levels and hands it over on touch. At the start it either picks one of the
 * locked pets and dresses as it, or switches itself off. A touch then gives the player that pet,
 * notes its id in GameController and plays the effects of the find.
 */
#include "game/night/pet_ingame_controller.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "game/characters/pets.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/run_state.h"
#include "game/core/screens/base_ui.h"
#include "game/night/game_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/tags.h"

namespace {

constexpr float kLevelPetChance = 0.1f;
constexpr float kFlashSeconds = 3;

}  // namespace

void PetIngameController::SetDataPet(int id) {
  idPet = id;
  DressPet(*animationControl, id);
  animationControl->SetAnimation(PetAnimState::Idle, true);
  // Its offer follows a win only in a level that has a pet, one in ten; only such a level makes it ready.
  if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->Prepare(eUIName::NewPetPopup);
}

void PetIngameController::OnStart() {
  const Ref<GameData> data = GameData::Instance();
  std::vector<int> locked = data->ListIdPetDiamondLock();
  // Ids without resource data are dropped before the pick, so the pick cannot land on one.
  std::erase_if(locked, [&](int id) { return !ContentTables::Get().petResourceData.GetPetResourceInfo(id); });
  // A roll above 0.9 brings the pet: 0.95 does, 0.5 does not. A challenge has none.
  const bool appears = Random::Value() > 1 - kLevelPetChance && !RunState::Shared().isPlayChallenge;
  if (!appears || locked.empty()) return SetActive(false);
  SetDataPet(Random::Pick(locked));
}

void PetIngameController::OnTriggerEnter(Collider& other) {
  const Ref<CharacterControl> player = other.Get<CharacterControl>();
  // Both the tag and a CharacterControl are required, so another figure with the same tag leaves
  // the pet in place.
  if (other.Tag() != Tags::kPlayer || !player) return;
  player->SpawnPet(idPet);
  Collect();
}

void PetIngameController::Collect() {
  if (GameController::IsInstanceValid()) GameController::Instance()->idPetCollectIngame = idPet;
  // With its colliders off the pet cannot be collected twice. Hiding the skeleton alone keeps this
  // object active while its voice plays.
  for (const Ref<Collider>& collider : listCollider) collider->SetEnabled(false);
  animationControl->spineSkeleton->SetActive(false);
  particle->Stop();
  audioControl->ShotAudioClip(eSoundName::PetVoice);
  PoolingManager::Instance()->GetObject(ePrefabPool::FlashStarVFX, {.position = Position()})->Disable(kFlashSeconds);
  AudioManager::Instance()->Shot(eSoundName::QuestReward);
  VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
}
