/*
 * Gives skins and pets one set of calls, so that a caller passes a kind and an id without knowing
 * which tables or save fields lie behind them. SkinType::Pet goes to the pet side and every other
 * value to the skin side. GameData holds what is unlocked and worn, ContentTables the pictures and
 * figures; nothing is stored here.
 */
#include "game/meta/wardrobe/wardrobe.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/results/win_popup_controller.h"

namespace Wardrobe {

bool Owns(SkinType type, int id) {
  const GameData& data = *GameData::Instance();
  return type == SkinType::Pet ? data.CheckPetUnlock(id) : data.CheckSkinUnlock(id);
}

int Worn(SkinType type) {
  const GameData& data = *GameData::Instance();
  return type == SkinType::Pet ? data.PetIdSelected() : data.SkinSelectedID();
}

void Wear(SkinType type, int id) {
  GameData& data = *GameData::Instance();
  type == SkinType::Pet ? data.SetPetIdSelected(id) : data.SetSkinSelectedID(id);
}

void UnlockAndWear(SkinType type, int id) {
  GameData& data = *GameData::Instance();
  // The unlock goes first, so that what Wear selects is already unlocked.
  type == SkinType::Pet ? data.UnlockPet(id) : data.UnlockSkin(id);
  Wear(type, id);
}

void ShowIcon(Image& image, SkinType type, int id) {
  const ContentTables& tables = ContentTables::Get();
  image.sprite = type == SkinType::Pet ? tables.petResourceData.IconOf(id) : tables.skinResourceData.IconOf(id);
  // Set on each call, so an image switched off for an id without a sprite comes back with the next
  // id that has one.
  image.SetEnabled(static_cast<bool>(image.sprite));
}

void ShowSkin(Ref<Skeleton> figure, int id) {
  figure->hidden = !ContentTables::Get().skinResourceData.GetSkinResourceInfo(id);
  MixSkinManager::Instance()->SetSkinSkeleton(figure, {SkinName(CharacterSkinPath::SkinCharacterPath, id)});
}

void ShowPet(Ref<Skeleton> figure, int id) {
  const PetResourceInfo* pet = ContentTables::Get().petResourceData.GetPetResourceInfo(id);
  figure->hidden = !pet;
  // For an unknown id the figure keeps its previous skeleton, but hidden.
  if (pet) MixSkinManager::Instance()->SetSkeletonDataAsset(figure, pet->mainSkeletonDataAsset, {"default"});
}

void Cheer(eSoundName sound) {
  AudioManager::Instance()->Shot(sound);
  AudioManager::Instance()->Shot(eSoundName::Wee);
}

void ReturnToVictory() {
  // Without this check a call from a scene that has no victory popup would reach for a missing
  // instance.
  if (WinPopupController::IsInstanceValid()) WinPopupController::Instance()->CheckShowPopup();
}

}  // namespace Wardrobe
