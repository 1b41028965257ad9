/*
 * Runs the offers of a skin or a pet for a video, with the shared course in OfferPopup and the
 * choice of the thing in its two subclasses. The ad button leads through WatchVideo to a grant,
 * and the grant closes the popup, as the close button does. Both ways end in EventEndAnimClose,
 * which opens the shop on idSkin, or returns to the victory if there is nothing to wear. idSkin
 * therefore has to stay valid until the closing animation has ended.
 */
#include "game/meta/wardrobe/offer_popups.h"

#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/pets.h"
#include "game/characters/side/character_anim_state.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr char kCloseDelay[] = "DelayShowCloseButton";
constexpr float kSecondsBeforeClose = 3;
constexpr int kFirstLoops = 3;
constexpr int kFewestSecondLoops = 2;
constexpr int kMostSecondLoops = 5;

}  // namespace

void OfferPopup::OnEnable() {
  // An earned video leaves the block up while the popup closes, so each new showing has to lift
  // it.
  blockClickObj->SetActive(false);
  RestartRoutine(kCloseDelay, ShowAfter(closeButton->GetObject(), kSecondsBeforeClose));
  popupAnimatorController->OpenAnimator();
}

void OfferPopup::OnStart() {
  getAdsButton->onClick.Connect(this, &OfferPopup::GetAdsButtonClick);
  closeButton->onClick.Connect(this, &OfferPopup::CloseButtonClick);
  popupAnimatorController->SetEventEndAnimClosePopup({this, &OfferPopup::EventEndAnimClose});
}

void OfferPopup::CloseButtonClick() { popupAnimatorController->CloseAnimator(); }

void OfferPopup::EventEndAnimClose() {
  // This popup leaves before the shop is pushed, so it does not remain underneath.
  Pop();
  if (idSkin == kNothing) return ShowButton();
  CanvasManager::Instance()->Push(shop_, {idSkin});
}

void OfferPopup::ShowButton() { Wardrobe::ReturnToVictory(); }

// On success the block stays up and the close button is hidden, so `grant` itself has to see to it
// that the popup closes. It is captured by value because the answer can come after this call has
// returned.
void OfferPopup::WatchVideo(LocationTracking location, LocationTracking bonusLocation, Callback<> grant) {
  const auto answered = [this, grant](bool earned) {
    if (!earned) return blockClickObj->SetActive(false);
    // Otherwise the delay could bring the close button back after it is hidden below.
    StopRoutine(kCloseDelay);
    closeButton->SetActive(false);
    grant();
    Wardrobe::Cheer(eSoundName::SuccessReward);
  };
  blockClickObj->SetActive(true);
  API::Instance()->ShowRewardWithBonus({this, answered}, location, bonusLocation);
}

void OfferPopup::GrantOffer(SkinType type, LocationTracking location) {
  Wardrobe::UnlockAndWear(type, idSkin);
  TrackingManager::Instance()->TrackUnlockedAndWorn(type, idSkin, location);
  // Posted after the unlocking, so that listeners find the new thing already worn.
  PostEvent(this, EventID::UpdateSkin);
  CloseButtonClick();
}

void OfferPopup::Alternate(Ref<Skeleton> figure, const char* first, const char* second, Callback<> again) {
  const auto playSecond = [=] {
    // Drawn only when the second animation begins, so each round has its own number, from 2 to 5.
    // With a 4, the figure plays the first three times and the second four times.
    const int loops = Random::Range(kFewestSecondLoops, kMostSecondLoops + 1);
    MixSkinManager::Instance()->SetAnimationLoopCount(figure, second, loops, 1, again);
  };
  MixSkinManager::Instance()->SetAnimationLoopCount(figure, first, kFirstLoops, 1, {this, playSecond});
}

// --- The skin ---

void NewSkinPopup::OnEnable() {
  OfferPopup::OnEnable();
  valueItem = FirebaseRemote::Instance()->GetGameRemote().DiamondGetInGift;
  valueItemText->text = "+" + std::to_string(valueItem);
  GetSkin();
  SetupComponent();
}

void NewSkinPopup::GetSkin() {
  GameData& data = *GameData::Instance();
  // An offer that is still locked is kept for the next showing instead of drawing another.
  if (idSkin != kNothing && !data.CheckSkinUnlock(idSkin)) return;
  idSkin = kNothing;
  std::vector<int> skins = data.ListIdSkinLock();
  if (skins.empty()) return;
  // With 3, 5 and 9 locked and 3 and 5 already offered, only 9 is left to draw. Once 9 has been
  // offered too, the record is cleared and all three can come up again.
  std::erase_if(skins, [&](int id) { return data.IsSkinVictoryProgressDisplayed(id); });
  if (skins.empty()) {
    data.ClearSkinVictoryProgressDisplay();
    skins = data.ListIdSkinLock();
  }
  idSkin = Random::Pick(skins);
  data.SetSkinVictoryProgressDisplay(idSkin);
}

void NewSkinPopup::SetupComponent() {
  itemRewardObj->SetActive(idSkin == kNothing);
  skinRewardObj->SetActive(idSkin != kNothing);
  // There is no skin to show or animate, and kNothing must not be used as an id.
  if (idSkin == kNothing) return;
  SetSkin();
  SetAnimation();
}

void NewSkinPopup::SetSkin() { Wardrobe::ShowSkin(characterSkeleton, idSkin); }

// Passes itself on as `again`, so every round repeats the sound and picks a new dance.
void NewSkinPopup::SetAnimation() {
  AudioManager::Instance()->Shot(eSoundName::Wee);
  Alternate(characterSkeleton, Random::Pick(CharacterAnimState::Dance), CharacterAnimState::Idle,
            {this, &NewSkinPopup::SetAnimation});
}

void NewSkinPopup::GetAdsButtonClick() {
  using enum LocationTracking;
  if (idSkin == kNothing)
    return WatchVideo(get_diamond_new_skin, bonus_get_new_skin, {this, &NewSkinPopup::GrantDiamonds});
  WatchVideo(new_skin_popup, bonus_get_new_skin, {this, [this] { GrantOffer(SkinType::Skin, new_skin_popup); }});
}

void NewSkinPopup::GrantDiamonds() {
  if (valueItem <= 0) return CloseButtonClick();  // No effect would play, so none would call back.
  // The popup closes when the effect calls back, not at once.
  AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Diamond, valueItem,
                                                {.callBack = {this, &OfferPopup::CloseButtonClick}});
  TrackingManager::Instance()->TrackEarned(ItemResourceType::Diamond, valueItem, LocationTracking::get_new_skin);
}

// --- The pet ---

void NewPetPopup::Init(const ScreenArgs& initParams) {
  // The id comes from whoever opens the popup, so unlike the skin it is not drawn here. Without an
  // argument, at() throws.
  idSkin = initParams.at(0).As<int>();
  SetSkin();
  SetAnimation();
}

void NewPetPopup::SetSkin() { Wardrobe::ShowPet(petSkeleton, idSkin); }

void NewPetPopup::SetAnimation() {
  AudioManager::Instance()->Shot(eSoundName::PetVoice);
  // Drawn anew each round: three idles, then two to five loops of either the smile or the sad one.
  const char* mood = Random::Pick(std::array{PetAnimState::IdleSmile, PetAnimState::IdleSad});
  Alternate(petSkeleton, PetAnimState::Idle, mood, {this, &NewPetPopup::SetAnimation});
}

void NewPetPopup::GetAdsButtonClick() {
  using enum LocationTracking;
  WatchVideo(new_pet_popup, bonus_get_new_pet, {this, [this] { GrantOffer(SkinType::Pet, new_pet_popup); }});
}
