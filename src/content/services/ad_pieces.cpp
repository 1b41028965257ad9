/*
 * Builds the pieces that other screens use for video ads: an offer card, a bonus tag for a video
 * button, and a spacer that makes room for a banner. Each function adds a controller component and
 * fills in its fields; the offer card also passes its own button through AddBonusLabel.
 */
#include "content/services/services.h"
#include "game/services/ads/canvas_detech_banner.h"
#include "platform/ads.h"

AdRewardButton& AddAdRewardButton(Object& parent, AdRewardButton::ItemType type, Vec2 at) {
  const bool coins = type == AdRewardButton::ItemType::AdsCoin;
  Object& card = kit::Cell(parent, coins ? "coinOffer" : "diamondOffer", {at, {380, 460}}).GetObject();
  kit::Shine(card, {0, 110}, 250, coins ? kit::kGold : kit::kBlue);
  kit::Icon(card, coins ? "coins" : "diamonds", {0, 116}, 190);

  auto& offer = card.Add<AdRewardButton>();
  // The type picks which amount field gets the one heading. The other field is left as it was, so
  // code that reads them must go by itemType.
  offer.itemType = type;
  (coins ? offer.txtAmountCoin : offer.txtAmountDiamond) =
      kit::Heading(card, "amount", {.at = {0, -18}, .size = {320, 84}});
  offer.button = kit::VideoButton(card, coins ? "coinAdsButton" : "diamondAdsButton",
                                  {.label = "FREE", .at = {0, -148}, .size = {320, 116}});
  AddBonusLabel(*offer.button);
  return offer;
}

void AddBonusLabel(Button& videoButton) {
  Object& face = kit::Face(videoButton);
  Object& tag = kit::Plate(face, "bonus", {{-34, 4}, {112, 54}, kit::kTopRight}, Color::Hex(kit::kNight)).GetObject();
  tag.SetLocalRotation(-6);
  kit::Icon(tag, "diamond", {28, 0}, 46);

  // On the face, which stays active when the tag hides.
  auto& label = face.Add<BonusCurencyAdsController>();
  label.parrentObj = tag;
  label.valueBonusText = kit::Label(tag, "valueBonusText", {.at = {-22, 0}, .size = {56, 48}, .fontSize = 36});
}

CanvasDetechBanner& KeepClearOfBanner(Object& element) {
  auto& spacer = element.Add<CanvasDetechBanner>();
  spacer.useForAnchor = true;
  // Both positions start from where the element stands now, so place it before the call: at y 40
  // it gets 40 and 40 + kBannerHeight.
  spacer.anchorPosNormal = element.LocalPosition();
  spacer.anchorPosBanner = element.LocalPosition() + Vec2{0, kBannerHeight};
  return spacer;
}
