#pragma once

#include <array>

#include "game/core/screens/base_ui.h"
#include "game/meta/spin/picker_wheel.h"
#include "game/services/analytics/analytic_id.h"

class Animator;
class Button;
class ParticleSystem;
class PopupAnimatorController;
class Skeleton;

// The lucky spin. One spin is free every few hours and any other costs a video. Coins and diamonds that are won can be
// doubled for another video; a skin is put on at once.
class SpinPopup : public SingletonUI<SpinPopup> {
 public:
  Ref<PopupAnimatorController> popupAnimatorController;
  Ref<PickerWheel> wheel;
  // Has the bool "IsSpin".
  Ref<Animator> pickerWheelAnim;
  Ref<Image> spinLight;
  std::array<Sprite, 2> spinLights;
  Ref<ParticleSystem> spinDoneParticleSystem;
  Ref<Button> spinButton;
  Ref<Button> spinAdsButton;
  Ref<Button> closeButton;
  Ref<Object> lockClickSpiningPanel;
  // The onlookers: the player, somebody else and a pet.
  Ref<Skeleton> playerSke;
  Ref<Skeleton> charSkeleton;
  Ref<Skeleton> petSkeleton;

  // The reward panel. Its prize and its buttons pop in one after the other.
  Ref<Object> rewardPanel;
  Ref<Object> rewardPanelChild;
  Ref<Object> listBtnRewardPanelChild;
  Ref<Object> rewardItem;
  Ref<Object> rewardSkin;
  Ref<Skeleton> rewardSkinSkeleton;
  Ref<Image> rewardItemIconImage;
  Ref<Text> rewardItemValueText;
  Ref<Button> getItRewardButton;
  Ref<Button> getX2RewardButton;
  Ref<Button> noThanksButton;
  Ref<Image> iconRewardNoThanks;
  Ref<Text> noThanksText;
  Ref<Text> noThanksValueText;

  std::vector<RewardConfig> itemSpinDataInfo;
  // What was drawn.
  RewardConfig itemReward;
  int pieceIndex = 0;
  // Seconds to the next free spin.
  float timeRemaining = 0;
  bool isFreeSpin = false;

  void GetData();
  void SetData() { wheel->SetData(itemSpinDataInfo); }
  void ResetIdSkinSpin();
  void CheckTimeSpin();
  void RestartTimeSpin();
  void SpinButtonClick(bool isAds);
  void CloseButtonClick();

  void RewardSpin(int index);
  void GetItRewardButtonClick() { TakeReward(1, LocationTracking::reward_spin); }
  void NoThanksButtonClick() { GetItRewardButtonClick(); }
  void GetX2RewardButtonClick();
  void FXShowRewardPanel();
  void FXCloseRewardPanel();
  // Nothing in the game calls this.
  void CheckShowNoThanksRemote();

  void SetSkin();
  void RandomSetSkin();
  void SetAnimSkinShow(bool idle);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFreeSpin(bool isFree);
  void ShowSpinButton();
  Routine Countdown();
  void LockControls(bool locked);
  void Spin(bool isAds);
  void ShowSpinning(bool spinning);
  Routine BlinkLights();
  Routine RevealPrize();
  void ShowItemReward();
  void ShowSkinReward();
  void TakeReward(int factor, LocationTracking location);
};
