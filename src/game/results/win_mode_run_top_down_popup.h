#pragma once

#include "engine/assets/sprite.h"
#include "game/core/screens/base_ui.h"
#include "game/services/analytics/analytic_id.h"

class Button;
class Image;
class PopupAnimatorController;
class Text;

// One row of the finishing order.
class RankVictoryController : public Component {
 public:
  Ref<Text> rankTxt;
  Ref<Text> nameTxt;
  Ref<Text> rewardCoinTxt;
  Ref<Text> rewardDiamondTxt;
  Ref<Image> rankImg;
  Sprite playerRankSprite;
  Sprite aiRankSprite;
  Ref<Object> diamondReward;
  Ref<Object> coinReward;

  // `rewardType` is 0 for coins and 1 for diamonds; `bonusValue` is the coins that the player picked up.
  void Init(int rank, const std::string& name, int rewardType, int rewardValue, int bonusValue, bool isPlayer);
};

// The victory popup of the room race. It shows the finishing order and pays the prize of the player's rank, with the
// coins picked up on the way; a video doubles both.
class WinModeRunTopDownPopup : public BaseUI {
 public:
  Ref<PopupAnimatorController> popupAnimatorController;
  // From the top. The last row is the player's own.
  std::vector<Ref<RankVictoryController>> listRankVictory;
  // Shown for those ranks of the player.
  Ref<Object> rank4;
  Ref<Object> rank5To10;
  Ref<Button> x2RewardButton;
  Ref<Button> noThanksButton;
  Ref<Image> iconReward;
  Ref<Object> blockClickObj;

  void RewardCoinButtonClick();
  void NoThanksButtonClick();
  void Close();

  void OnEnable() override;
  void OnStart() override;

 private:
  void FillRanks();
  void OnVideo(bool earned);
  void Pay(int factor, LocationTracking location);

  bool isReward_ = false;
  int typeReward_ = 0;
  int valueReward_ = 0;
  int valueBonus_ = 0;
};
