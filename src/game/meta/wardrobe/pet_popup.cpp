/*
 * Runs the pet shop. Opening a page or tapping a cell ends in OnSkinclick, which marks the cells,
 * picks the button and progress bar to show, and dresses the preview. It leaves the choice in
 * selectedPet, where both ways of unlocking find it. Diamonds unlock at once, while a video goes
 * through the shared CountVideo and unlocks on the last one needed. The diamond price depends on
 * how many diamond pets are owned, so each preview reads it afresh.
 */
#include "game/meta/wardrobe/pet_popup.h"

#include <span>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/characters/pets.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"
#include "game/meta/wardrobe/shop_cells.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

const PetConfig& Config() { return FirebaseRemote::Instance()->GetPetConfig(); }

}  // namespace

// Until a first preview selectedPet holds its initial 0, which nobody chose, hence the flag.
void PetPopup::OnEnable() {
  // The pet under preview may have been won while the shop was closed, and must not be sold again.
  if (hasPreviewed_) OnSkinclick(selectedPet);
  // Comes last because it restarts the idling, and through OnDanceChanged(false) takes the pet
  // from the smile of the preview back to Idle.
  ShopPopup::OnEnable();
}

void PetPopup::OnStart() {
  ShopPopup::OnStart();
  diamondButton->onClick.Connect(this, &PetPopup::UnlockWithDiamond);
}

void PetPopup::Init(const ScreenArgs& args) {
  IndexPageHasPet(args.empty() ? Wardrobe::Worn(SkinType::Pet) : args[0].As<int>());
}

void PetPopup::OnDanceChanged(bool dancing) {
  MixSkinManager::Instance()->SetAnimation(pet, dancing ? PetAnimState::IdleSmile : PetAnimState::Idle, true);
  if (dancing) AudioManager::Instance()->Shot(eSoundName::Wee);
}

// --- Pages and the preview ---

void PetPopup::IndexPageHasPet(int idPet) {
  // Pages count from 0 here. A pet in both lists ends on page 1, and one in neither keeps the page
  // set before.
  if (Contains(Config().ListSkinProgress, idPet)) indexPageHasPet = 0;
  if (Contains(Config().ListSkinUnlockWithDiamond, idPet)) indexPageHasPet = 1;
  snapRect2->startingPage = indexPageHasPet;
}

void PetPopup::OpenTabClick(int tab) {
  UpdateProgress(false);
  const std::span cells(itemPets);
  // itemPets must hold more than kVideoPageCells cells, or front() below would read an empty page.
  // With 12 cells, tab 0 gets indices 0 to 7 and tab 1 gets 8 to 11.
  const std::span page = tab == 0 ? cells.first(kVideoPageCells) : cells.subspan(kVideoPageCells);
  const int worn = Wardrobe::Worn(SkinType::Pet);
  const bool isHasSkinSelected = std::ranges::any_of(page, [&](const auto& cell) { return cell->idPet == worn; });
  OnSkinclick(isHasSkinSelected ? worn : page.front()->idPet);
}

void PetPopup::OnSkinclick(int id) {
  hasPreviewed_ = true;
  selectedPet = id;
  for (const auto& cell : itemPets) {
    cell->CheckSellectPet(id);
    // The page of the matching cell decides about the bar. An id that no cell shows leaves the bar
    // as it was.
    if (cell->idPet == id) cell->petTab == 1 ? ShowVideoProgress(id) : UpdateProgress(false);
  }
  // Has the last word on the video button, which ShowVideoProgress may just have set.
  CheckBtn(id);
  UpdateSkinShow();
  petShow->SetActive(id != PetResourceData::kNoPet);
  Wardrobe::ShowPet(pet, id);
  MixSkinManager::Instance()->SetAnimation(pet, PetAnimState::IdleSmile, true);
}

void PetPopup::CheckBtn(int id) {
  GetDiamondUnlock();
  const bool forDiamonds = Contains(Config().ListSkinUnlockWithDiamond, id);
  diamondButton->SetActive(forDiamonds && diamondUnlockPet && !Wardrobe::Owns(SkinType::Pet, id));
  forDiamonds ? adsGetButton->SetActive(false) : OfferVideos(id);
}

void PetPopup::GetDiamondUnlock() {
  const int owned = CountOwned(Config().ListSkinUnlockWithDiamond);
  // Owning two of the listed pets asks for the price at 2. Without a price the label keeps its old
  // text, but CheckBtn hides the button.
  diamondUnlockPet = FirebaseRemote::Instance()->FindPrice(&PetConfig::ListDiamondUnlock, owned);
  if (diamondUnlockPet) txtDiamondUnlock->text = std::to_string(*diamondUnlockPet);
}

// --- Unlocking ---

void PetPopup::UnlockWithDiamond() {
  constexpr auto kDiamond = ItemResourceType::Diamond;
  if (!diamondUnlockPet || !CanAfford(kDiamond, *diamondUnlockPet)) return;
  GameData::Instance()->AddCurrency(kDiamond, -*diamondUnlockPet);
  // Must come before OnSkinclick, which replaces diamondUnlockPet with the price of the next pet.
  TrackingManager::Instance()->TrackSpent(kDiamond, *diamondUnlockPet, LocationTracking::pet_shop,
                                          {{"pet", selectedPet}});
  // Unlocking precedes the new preview so that the marks, the button and the owned count take in
  // the purchase.
  Wardrobe::UnlockAndWear(SkinType::Pet, selectedPet);
  PlayUnlock(selectedPet);
  OnSkinclick(selectedPet);
  AnnouncePurchase();
  Wardrobe::Cheer(eSoundName::SuccessMarbles);
}

void PetPopup::UnlockWithAds() {
  // The id is copied now, as the preview may have moved to another pet by the time the video is
  // answered.
  const auto answered = [this, id = selectedPet](bool earned) {
    if (!earned) return;
    API::GrantAdBonus(LocationTracking::bonus_pet_ads_pet_shop);
    if (CountVideo(id, LocationTracking::unlock_by_ads_pet_shop)) PlayUnlock(id);
  };
  API::Instance()->ShowReward({this, answered}, LocationTracking::unlock_pet_ads_pet_shop, {{"pet", selectedPet}});
}

void PetPopup::CoinAdsClick() {
  using enum LocationTracking;
  GiveCoinsForVideo(coin_ads_pet_shop, bonus_coin_ads_pet_shop, pet_shop);
}

void PetPopup::PlayUnlock(int idPet) {
  // Cells past the end of the remote list repeat its last pet; the first match gets the effect.
  const auto cell = std::ranges::find_if(itemPets, [&](const auto& each) { return each->idPet == idPet; });
  if (cell != itemPets.end()) PlayUnlockOn(**cell);
}
