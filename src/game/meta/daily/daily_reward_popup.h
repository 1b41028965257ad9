#pragma once

#include <array>
#include <optional>

#include "game/core/screens/base_ui.h"

class Button;
class Image;
class ParticleSystem;
class PopupAnimatorController;
class Skeleton;
class Text;

// What one day of the calendar gives.
struct DailyReward {
  int coins = 0;
  int diamonds = 0;
  std::optional<int> skin;

  // Days count from 0. A skin that the player owns gives way to currency.
  static DailyReward Of(int day);
};

// The seven-day calendar. A claim is paid and saved at the tap; then the prize is shown, the day is ticked off and the
// popup closes by itself.
class DailyRewardPopup : public BaseUI {
 public:
  static constexpr int kDays = 7;
  template <class T>
  using PerDay = std::array<Ref<T>, kDays>;

  PerDay<Text> dayTxts;
  PerDay<Text> valueReward;
  Ref<Text> valueDiamondDay7;
  // The marks of the day that can be claimed, and of those that were.
  PerDay<Object> canGets;
  PerDay<Object> claimeds;
  // The shade and the tick that come down on a day as it is claimed.
  PerDay<Image> blackImages;
  PerDay<Image> iconChecks;
  PerDay<ParticleSystem> getRewardEff;
  Ref<Image> skinDay3, skinDay5, skinDay7;
  Ref<Object> coinDay3, coinDay5, coinDay7;

  Ref<Button> claim;
  // These two are wired, but nothing shows them.
  Ref<Button> claimX2;
  Ref<Button> noThanks;
  Ref<PopupAnimatorController> popupAnimator;

  // The panel of a skin that was won.
  Ref<Object> rewardSkinPopup;
  Ref<Skeleton> charReward;
  Ref<Button> claimSkinBtn;

  bool isClaimed = false;

  void ClickClaimButton();
  void ClickClaimX2Button();
  void ClickNoThanksButton() { ClickClaimButton(); }
  void ClaimSkinRewardClick();
  void CloseButtonClick();
  void EventEndAnimClosePopup() { Pop(); }
  Routine ShowNoThanksButton();

  void OnCreate() override;
  void OnEnable() override;

 private:
  void CheckCollectDaily();
  void ShowSkinDay(int day, Image& skin, Object& coins);
  void ShowLastDay();
  void ClaimReward(int x2);
  void TrackClaim(const DailyReward& reward, bool doubled) const;
  void EffReward(const DailyReward& reward);
  Routine WaitToShowSkinRewardePopup(int idSkin, float timeDelay);
  Routine CheckClaimedDaily(float time);

  // The day on offer at this showing. The saved one moves on at the claim.
  int day_ = 0;
};
