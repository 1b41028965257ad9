/*
 * Fills the cells of both shops from the remote page lists and reacts to taps on them. On creation
 * a cell looks up its id by page and position, then draws its frame, icon and marks. A tap wears
 * the thing if it is owned and posts an event with the id, which the shop answers by previewing it
 * and marking all its cells anew.
 */
#include "game/meta/wardrobe/shop_cells.h"

#include "engine/ui/image.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/skin_records.h"
#include "game/core/events.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr Vec2 kPetIconSize{220, 310};
constexpr Vec2 kNoPetIconSize{150, 150};

}  // namespace

std::vector<int> SkinsOfTab(int tab) {
  const SkinConfig& config = FirebaseRemote::Instance()->GetSkinConfig();
  switch (tab) {
    case 1: return config.ListSkinRandompage1;
    case 2: return config.ListSkinRandompage2;
    case 3: return config.ListSkinRandompage3;
    default: return {};
  }
}

std::vector<int> PetsOfTab(int tab) {
  const PetConfig& config = FirebaseRemote::Instance()->GetPetConfig();
  switch (tab) {
    case 1: return config.ListSkinProgress;
    case 2: return config.ListSkinUnlockWithDiamond;
    default: return {};
  }
}

bool ShopCell::IsOwned() const { return Wardrobe::Owns(type_, Id()); }

void ShopCell::SellectClick() {
  using AnalyticID::GameSkinState;
  const bool isPet = type_ == SkinType::Pet;
  const LocationTracking shop = isPet ? LocationTracking::pet_shop : LocationTracking::skin_popup;
  if (IsOwned()) {
    Wardrobe::Wear(type_, Id());
    TrackingManager::Instance()->TrackGameSkin(type_, Id(), GameSkinState::select, shop);
  }
  // Follows Wear, so that the worn marks already count this tap.
  ShowMarks(true);
  AudioManager::Instance()->Shot(eSoundName::ButtonClick);
  TrackingManager::Instance()->TrackGameSkin(type_, Id(), GameSkinState::preview, shop);
  // The kind of event must match the one that ShopPopup::OnStart listens for. The shop's answer
  // also takes the highlight off the cell previewed before.
  PostEvent(this, isPet ? EventID::PetClick : EventID::SkinClick, Id());
}

void ShopCell::ShowMarks(bool highlighted) {
  const bool isWorn = Wardrobe::Worn(type_) == Id();
  selet->SetActive(highlighted);
  iconLock->SetActive(!IsOwned());
  selected->SetActive(isWorn);
  iconSelected->SetActive(isWorn);
  // A locked cell keeps the background it has.
  if (IsOwned()) bgIcon->sprite = OwnedBackground();
}

// With the list 4, 7, 9, idItem 1 gives 7 and idItem 5 gives 9. idItem must not be negative, or
// at() throws.
int ShopCell::EntryOf(const std::vector<int>& list, int ifEmpty) const {
  if (list.empty()) return ifEmpty;
  return idItem < std::ssize(list) ? list.at(idItem) : list.back();
}

void ShopCell::ShowFrame(int tab, bool shown) {
  const std::array frames{legendFrame, diamondFrame, coinFrame};
  // Tabs count from 1 and rows from 0. If there is no such row, the frame keeps its sprite.
  if (const Sprite* sprite = RowAt(frames, tab - 1)) frame->sprite = *sprite;
  frame->SetActive(shown);
}

void ItemSkinShop::Init() {
  // The id has to be set first, since ShowMarks asks by it what is owned and worn.
  InitSkin();
  ShowMarks(false);
}

void ItemSkinShop::InitSkin() {
  idSkin = EntryOf(SkinsOfTab(skinTab), 0);
  // Id 0, which an empty list also gives, goes without a frame.
  ShowFrame(skinTab, idSkin != 0);
  if (icon) Wardrobe::ShowIcon(*icon, SkinType::Skin, idSkin);
}

void ItemPetPopup::Init() {
  InitPet();
  ShowMarks(false);
}

void ItemPetPopup::InitPet() {
  idPet = EntryOf(PetsOfTab(petTab), PetResourceData::kNoPet);
  const bool isPet = idPet != PetResourceData::kNoPet;
  ShowFrame(petTab, isPet);
  if (isPet) {
    Wardrobe::ShowIcon(*icon, SkinType::Pet, idPet);
  } else {
    icon->sprite = iconNull;
  }
  icon->GetObject().SetSize(isPet ? kPetIconSize : kNoPetIconSize);
}
