#pragma once

#include "game/core/screens/base_ui.h"

class Button;
class ChallengeGiftPanel;
class Image;
class PopupAnimatorController;
class Skeleton;
class Text;
struct ChallengeGift;

// One step of the challenge: its mode's picture, and a tick once it is won.
class ChallengeModeWinDisplayItemController : public Component {
 public:
  enum class StatusChallengeItem { PreviousPassed, CurrentPassed, HaveNotPassed };

  // The part that wobbles.
  Ref<Object> childObject;
  Ref<Image> tickImage;
  Ref<Image> displayModeImage;

  void UpdateUI(StatusChallengeItem status, int idMode);

 private:
  void Wobble();
  void StampTick();
};

// The victory popup of every mode during a challenge. It ticks off the step just won and leads on to the next; after
// the last it opens the gift box and pays the prizes.
class WinChallengeModePopup : public SingletonUI<WinChallengeModePopup> {
 public:
  Ref<Button> nextButton;
  Ref<Button> homeButton;
  Ref<PopupAnimatorController> animatorController;
  Ref<ChallengeGiftPanel> giftPanel;
  Ref<Skeleton> giftSkeleton;

  // The bar, whose width grows.
  Ref<Image> fillImage;
  // For each step: its picture, its marker on the bar, and the bar's width once it is won.
  std::vector<Ref<ChallengeModeWinDisplayItemController>> listChallengeModeWinItemDisplay;
  std::vector<Ref<Image>> listArrowFillImage;
  std::vector<float> listMinestoneXModeDisplay;

  Ref<Object> finishRewardPopup;
  Ref<Object> finishRewardContent;
  Ref<Text> coinRewardTxt;
  Ref<Text> diamondRewardTxt;
  // The cell of the skin or pet, and its figure.
  Ref<Object> skinReward;
  Ref<Skeleton> skinRewardGraphic;
  Ref<Button> claimRewardButton;

  // The step just won.
  int previousModeChallenge = -1;

  void CheckShowButtonEndAnim();
  void ShowRewardPopup();
  void ClaimRewardButtonClick();
  void NextButtonClick();
  void HomeButtonClick();

  void OnEnable() override;
  void OnStart() override;

 private:
  void CheckUIEnable();
  void GrowBar();
  void ReachMilestone();
  // These two give their prize at the first call only.
  void GrantGift();
  void PayCurrency();
  void ShowGift(const ChallengeGift& gift);
  void Leave();

  bool isGiftGranted_ = false;
  bool isCurrencyPaid_ = false;
};
