#pragma once

#include <optional>

#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"
#include "game/services/analytics/analytic_id.h"

class Button;
class Image;
class PagedView;
class ParticleSystem;
class PopupAnimatorController;
class Skeleton;
class Text;

// What the skin shop and the pet shop share: pages of cells, a character that idles and dances beside them, and a
// first page whose wares are unlocked by watching a number of videos each.
class ShopPopup : public BaseUI {
 public:
  Ref<PagedView> snapRect2;
  Ref<Skeleton> character;
  Ref<Button> adsGetButton;
  Ref<Button> closeButton;
  // The videos watched towards what is previewed.
  Ref<Object> progressObject;
  Ref<Text> progressText;
  Ref<Image> progressValueFillImage;
  // Plays on a cell that unlocks; the second is its resting place.
  Ref<ParticleSystem> unlockParticle;
  Ref<Object> fisrtTransParticle;
  // Keeps fingers off the shop.
  Ref<Object> che;
  Ref<PopupAnimatorController> popupAnimatorController;

  // The dances left before the next rest.
  int timeanim = 2;
  std::string currentAnimationState;

  // The paged view calls it with each page that it comes to.
  virtual void OpenTabClick(int page) = 0;
  // Previews that skin or pet.
  virtual void OnSkinclick(int id) = 0;
  virtual void UnlockWithAds() = 0;
  virtual void CloseClick();
  virtual void CloseEvent();

  void UpdateProgress(bool active, float currentValue = 0, float maxValue = 0);
  // Dresses the character in the worn skin.
  void UpdateSkinShow();
  void RandomDanceAnim();
  void CheckAnim();
  // Does nothing, and drops the callback, if that animation is playing.
  void SetAnimation(const std::string& name, bool loop, float timeScale, Callback<> callBack);

  void OnEnable() override;
  void OnStart() override;

 protected:
  // What the shop sells.
  virtual SkinType Wares() const = 0;
  virtual void OnDanceChanged(bool dancing) = 0;

  int CountOwned(const std::vector<int>& ids) const;
  // Shows the video button if the thing is locked and the remote record says how many videos it takes.
  void OfferVideos(int id);
  // The bar goes with that button.
  void ShowVideoProgress(int id);
  // Counts a watched video. Returns whether that was the last one, after which the thing is unlocked and worn.
  bool CountVideo(int id, LocationTracking unlockLocation);
  void GiveCoinsForVideo(LocationTracking video, LocationTracking bonus, LocationTracking earned);
  // Opens the not-enough popup if the player can't.
  static bool CanAfford(ItemResourceType currency, int price);
  void PlayUnlockOn(const Component& cell);
  void AnnouncePurchase();

 private:
  std::optional<int> VideosNeeded(int id) const;
  int VideosWatched(int id) const;
  void CountIdle();

  int idlesLeft_ = 0;
};
