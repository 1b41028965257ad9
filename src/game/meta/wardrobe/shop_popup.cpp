/*
 * Holds what both shops have in common: opening and closing, the character's routine, videos and
 * purchases. The character alternates between a random number of idles and of dances, each
 * finished loop calling back to count down. A watched video is saved by CountVideo, which either
 * refreshes the progress or unlocks the thing and previews it again. The derived shop says through
 * Wares() whether skins or pets are meant, and that picks the remote records, the saved progress
 * and the click event.
 */
#include "game/meta/wardrobe/shop_popup.h"

#include <fmt/core.h>

#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/side/character_anim_state.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/meta/wardrobe/wardrobe.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr int kFewestIdles = 5;
constexpr int kMostIdles = 10;
constexpr int kFewestDances = 3;
constexpr int kMostDances = 5;

}  // namespace

void ShopPopup::OnEnable() {
  timeanim = 0;
  // If Idle is still the current animation, SetAnimation leaves it running with its earlier
  // CountIdle callback, which then counts down the new number.
  RandomDanceAnim();
  // Also lifts a block that an interrupted roulette left behind.
  che->SetActive(false);
  popupAnimatorController->OpenAnimator();
}

void ShopPopup::OnStart() {
  RegisterListener(this, Wares() == SkinType::Pet ? EventID::PetClick : EventID::SkinClick, &ShopPopup::OnSkinclick);
  UpdateSkinShow();
  adsGetButton->onClick.Connect(this, &ShopPopup::UnlockWithAds);
  closeButton->onClick.Connect(this, &ShopPopup::CloseClick);
  // CloseClick merely starts the closing animation; the popup is popped by CloseEvent at its end.
  popupAnimatorController->SetEventEndAnimClosePopup({this, &ShopPopup::CloseEvent});
}

void ShopPopup::CloseClick() { popupAnimatorController->CloseAnimator(); }

void ShopPopup::CloseEvent() {
  unlockParticle->SetPosition(fisrtTransParticle->Position());
  // Precedes the test below, which in the skin shop asks about this very popup.
  Pop();
  // A pet shop that was opened from the skin shop leaves this to that one, or the victory would go on twice.
  if (!CanvasManager::Instance()->IsShowing(eUIName::SkinPopup)) Wardrobe::ReturnToVictory();
}

// --- The character ---

void ShopPopup::UpdateSkinShow() { Wardrobe::ShowSkin(character, Wardrobe::Worn(SkinType::Skin)); }

void ShopPopup::RandomDanceAnim() {
  // The upper end is exclusive, so this gives 5 to 10 idles.
  idlesLeft_ = Random::Range(kFewestIdles, kMostIdles + 1);
  SetAnimation(CharacterAnimState::Idle, true, 1, {this, &ShopPopup::CountIdle});
  OnDanceChanged(false);
}

void ShopPopup::CountIdle() {
  // From 5, four finished idles return here and the fifth starts a dance.
  if (--idlesLeft_ > 0) return;
  timeanim = Random::Range(kFewestDances, kMostDances + 1);
  SetAnimation(Random::Pick(CharacterAnimState::Dance), true, 1, {this, &ShopPopup::CheckAnim});
  OnDanceChanged(true);
}

void ShopPopup::CheckAnim() {
  // From 3, the third finished loop of the dance brings the rest.
  if (--timeanim <= 0) RandomDanceAnim();
}

void ShopPopup::SetAnimation(const std::string& name, bool loop, float timeScale, Callback<> callBack) {
  if (name == currentAnimationState) return;
  currentAnimationState = name;
  MixSkinManager::Instance()->SetAnimation(character, name, loop, timeScale, std::move(callBack));
}

// --- Videos ---

std::optional<int> ShopPopup::VideosNeeded(int id) const {
  const FirebaseRemote& remote = *FirebaseRemote::Instance();
  // No value means that the remote record has no entry for this id, and such a thing is not
  // offered for videos.
  return Wares() == SkinType::Pet ? remote.FindEntry(&PetConfig::ListProgressUnlock, id)
                                  : remote.FindEntry(&SkinConfig::SkinProgress, id);
}

int ShopPopup::VideosWatched(int id) const {
  GameData& data = *GameData::Instance();
  const SkinAdsProgress* saved =
      Wares() == SkinType::Pet ? data.GetPetAdsProgressData(id) : data.GetSkinAdsProgressData(id);
  return saved ? saved->currentProgress : 0;
}

// The optional is tested for having a value, so an entry of 0 would still show the button.
void ShopPopup::OfferVideos(int id) { adsGetButton->SetActive(!Wardrobe::Owns(Wares(), id) && VideosNeeded(id)); }

void ShopPopup::ShowVideoProgress(int id) {
  OfferVideos(id);
  // Reads back the state that OfferVideos has just set, which keeps bar and button together. The
  // fallback 0 goes unused, as a missing entry hides both.
  UpdateProgress(adsGetButton->GetObject().IsActive(), VideosWatched(id), VideosNeeded(id).value_or(0));
}

void ShopPopup::UpdateProgress(bool active, float currentValue, float maxValue) {
  progressObject->SetActive(active);
  if (!active) return;
  // Two videos of five read "2/5" and fill 0.4 of the bar.
  progressText->text = fmt::format("{:g}/{:g}", currentValue, maxValue);
  progressValueFillImage->fillAmount = InverseLerp(0, maxValue, currentValue);
}

bool ShopPopup::CountVideo(int id, LocationTracking unlockLocation) {
  GameData& data = *GameData::Instance();
  // Saturates, so that a huge saved count can't wrap to a negative one.
  const SkinAdsProgress progress{id, SaturatingSum(VideosWatched(id), 1)};
  Wares() == SkinType::Pet ? data.SetPetAdsProgressData(progress) : data.SetSkinAdsProgressData(progress);
  const std::optional<int> needed = VideosNeeded(id);
  // If 3 are needed and 2 were saved, this video makes 3 and falls through to the unlock. Without
  // an entry the count is saved but nothing unlocks.
  if (!needed || progress.currentProgress < *needed) {
    ShowVideoProgress(id);
    return false;
  }
  Wardrobe::UnlockAndWear(Wares(), id);
  // Needs the unlock above, so that the cell shows as owned and the video button goes away.
  OnSkinclick(id);
  PostEvent(this, EventID::UpdateSkin);
  Wardrobe::Cheer(eSoundName::SuccessMarbles);
  TrackingManager::Instance()->TrackUnlockedAndWorn(Wares(), id, unlockLocation);
  return true;
}

void ShopPopup::GiveCoinsForVideo(LocationTracking video, LocationTracking bonus, LocationTracking earned) {
  // Runs after this method has returned, hence the copy of the location.
  const auto answered = [earned](bool watched) {
    if (!watched) return;
    const int coins = FirebaseRemote::Instance()->GetGameRemote().CoinGetInReward;
    AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Coin, coins);
    TrackingManager::Instance()->TrackEarned(ItemResourceType::Coin, coins, earned);
  };
  API::Instance()->ShowRewardWithBonus({this, answered}, video, bonus);
}

// --- Purchases ---

int ShopPopup::CountOwned(const std::vector<int>& ids) const {
  // This count picks the next price. An id listed twice counts twice.
  return static_cast<int>(std::ranges::count_if(ids, [this](int id) { return Wardrobe::Owns(Wares(), id); }));
}

bool ShopPopup::CanAfford(ItemResourceType currency, int price) {
  const bool coins = currency == ItemResourceType::Coin;
  // A balance equal to the price is enough. The popup is told whether coins or diamonds are short.
  if ((coins ? GameData::Instance()->Coin() : GameData::Instance()->Diamond()) >= price) return true;
  CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {coins});
  return false;
}

void ShopPopup::PlayUnlockOn(const Component& cell) {
  unlockParticle->SetPosition(cell.Position());
  unlockParticle->Play();
}

void ShopPopup::AnnouncePurchase() {
  // Callers pay and unlock first, so listeners find the new state.
  PostEvent(this, EventID::UpdateData);
  PostEvent(this, EventID::UpdateSkin);
}
