/*
 * Builds the two popups that offer a skin, a gift or a pet for watching a video. Each builder
 * first presents the prize in the frame's body, and then AddControls adds what the offers share:
 * analytics, the glasshouse, the video button, the counters and the way out.
 */
#include "content/cast/cast.h"
#include "content/meta/currency_bar.h"
#include "content/meta/meta.h"
#include "content/meta/showcase.h"
#include "content/services/services.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "game/meta/wardrobe/offer_popups.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

// Call it after the prize has been built, so that the video button is drawn above it. AddHall may
// come this late, because it moves the glasshouse to the back.
void AddControls(OfferPopup& offer, const kit::PopupFrame& frame, AnalyticID::ScreenID screen) {
  Object& root = offer.GetObject();
  root.Add<ScreenAnalytics>(screen);
  AddHall(root);
  offer.popupAnimatorController = frame.animator;
  offer.getAdsButton = kit::VideoButton(frame.body, "getAdsButton",
                                        {.label = "GET IT", .at = kPresentationButtonAt, .size = {460, 136}});
  AddBonusLabel(*offer.getAdsButton);
  AddPulse(offer.getAdsButton->GetObject(), 1.05f, 1.2f);
  AddCurrencyBar(root, {.tappable = false});
  offer.closeButton = kit::CloseButton(root, "closeButton", {.at = kCornerButtonAt, .anchor = kit::kTopRight});
  AddPopIn(offer.closeButton->GetObject());
  // Added last, so that it covers the close button and the counters too.
  offer.blockClickObj = kit::Blocker(root, "videoBlocker");
}

}  // namespace

void BuildNewSkinPopup(Object& root) {
  const auto frame = kit::BarePopup(root, kPresentationDim);
  auto& offer = root.Add<NewSkinPopup>();
  // Two full presentations fill the same body, one for a skin and one for diamonds. Both are left
  // active here, and the popup chooses which to show.
  offer.skinRewardObj = kit::Cover(frame.body, "skinRewardObj");
  offer.characterSkeleton =
      AddModel(AddPresentation(*offer.skinRewardObj, "NEW SKIN!", kit::kRed), "characterSkeleton", 1.15f);

  offer.itemRewardObj = kit::Cover(frame.body, "itemRewardObj");
  Object& spot = AddPresentation(*offer.itemRewardObj, "A GIFT FOR YOU!", kit::kBlue);
  AddPulse(kit::Icon(spot, "diamonds", {0, 120}, 400).GetObject(), 1.05f, 1.6f);
  offer.valueItemText = kit::Heading(spot, "valueItemText", {.at = {0, 330}, .fontSize = 120});
  AddControls(offer, frame, AnalyticID::ScreenID::newSkinPopup);
}

void BuildNewPetPopup(Object& root) {
  const auto frame = kit::BarePopup(root, kPresentationDim);
  auto& offer = root.Add<NewPetPopup>();
  offer.petSkeleton = AddPetModel(AddPresentation(frame.body, "NEW PET!", kit::kGreen), "petSkeleton", 2);
  AddControls(offer, frame, AnalyticID::ScreenID::new_pet_popup);
}
