#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

// A shop button that pays coins or diamonds for watching a video.
class AdRewardButton : public Component {
 public:
  enum class ItemType { AdsCoin = 4, AdsDiamond };

  ItemType itemType = ItemType::AdsCoin;
  Ref<Button> button;
  // Only the one of its own kind is written, and it may be empty.
  Ref<Text> txtAmountCoin;
  Ref<Text> txtAmountDiamond;

  void OnEnable() override;
  void OnStart() override;
  void ClickBuy();

 private:
  bool PaysCoins() const { return itemType == ItemType::AdsCoin; }
  int Amount() const;
  void OnVideo(bool earned);
};

// The label on a video button that shows the bonus diamonds, if there are any.
class BonusCurencyAdsController : public Component {
 public:
  Ref<Text> valueBonusText;
  Ref<Object> parrentObj;

  void OnEnable() override { SetupStart(); }
  void SetupStart();
};
