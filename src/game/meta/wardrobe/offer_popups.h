#pragma once

// The offers after a victory: several classes of one topic.

#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"
#include "game/services/analytics/analytic_id.h"

class Button;
class PopupAnimatorController;
class Skeleton;
class Text;

// An offer after a victory: something to wear, for one video. Its close button comes late. Taken or not, it leads on
// to the shop that sells the thing, whose closing calls the victory popup back.
class OfferPopup : public BaseUI {
 public:
  static constexpr int kNothing = -1;

  Ref<Button> getAdsButton;
  Ref<Button> closeButton;
  Ref<Object> blockClickObj;
  Ref<PopupAnimatorController> popupAnimatorController;
  // The skin or pet on offer.
  int idSkin = kNothing;

  virtual void GetAdsButtonClick() = 0;
  void CloseButtonClick();
  void EventEndAnimClose();
  void ShowButton();

  void OnEnable() override;
  void OnStart() override;

 protected:
  explicit OfferPopup(eUIName shop) : shop_(shop) {}

  void WatchVideo(LocationTracking location, LocationTracking bonusLocation, Callback<> grant);
  void GrantOffer(SkinType type, LocationTracking location);
  // Plays `first` three times and `second` a few times, and then calls `again`.
  void Alternate(Ref<Skeleton> figure, const char* first, const char* second, Callback<> again);

 private:
  eUIName shop_;
};

// Offers a locked skin, if possible one that was not offered before; or, when all are owned, diamonds.
class NewSkinPopup : public OfferPopup {
 public:
  NewSkinPopup() : OfferPopup(eUIName::SkinPopup) {}

  Ref<Skeleton> characterSkeleton;
  Ref<Text> valueItemText;
  Ref<Object> skinRewardObj;
  Ref<Object> itemRewardObj;
  int valueItem = 0;

  void GetSkin();
  void SetupComponent();
  void SetSkin();
  void SetAnimation();
  void GetAdsButtonClick() override;

  void OnEnable() override;

 private:
  void GrantDiamonds();
};

// Offers the pet that was found in the level. Its one argument is the pet's id.
class NewPetPopup : public OfferPopup {
 public:
  NewPetPopup() : OfferPopup(eUIName::PetPopup) {}

  Ref<Skeleton> petSkeleton;

  void Init(const ScreenArgs& initParams) override;
  void SetSkin();
  void SetAnimation();
  void GetAdsButtonClick() override;
};
