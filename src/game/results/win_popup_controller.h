#pragma once

#include <array>

#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"
#include "game/services/analytics/analytic_id.h"

class Button;
class Image;
class ParticleSystem;
class PopupAnimatorController;
class Text;

// The simpler panel that can replace the victory popup's content at the very first win.
class WinNewPopup : public Component {
 public:
  Ref<Button> btnContinue;

  void OnInit(Callback<> actionContinue);
};

// The victory popup of every mode but the room race. It records the win, fills a third of the bar towards a new skin,
// and pays the prize: as it is, or, for a video, with its coins times the multiplier that a sliding arrow stops on.
class WinPopupController : public SingletonUI<WinPopupController> {
 public:
  static constexpr std::array kMultipliers{2, 3, 5, 3, 2};

  Ref<PopupAnimatorController> popupAnimatorController;
  Ref<Button> rewardCoinButton;
  // Takes its place every third game, with more diamonds on top.
  Ref<Button> rewardCoinButtonWithDiamond;
  Ref<Object> diamondGroup;
  Ref<Button> noThanksButton;
  Ref<Text> titleText;
  // The titles for a hider and for a monster.
  std::string winCharacter;
  std::string winBoss;
  Ref<Text> valueRewardCoinText;
  Ref<Text> valueRewardCoinText2;
  Ref<Text> valueDiamondBonusText;
  Ref<Text> valueCoinCollectedValueText;
  Ref<Text> valueDiamondCollectedValueText;
  Ref<Text> playerNameText;
  Ref<Object> blockClickObj;
  Ref<Object> arrowRect;
  // The edges of the multipliers' slots on the arrow's x, from left to right.
  std::array<float, kMultipliers.size() + 1> listLimitPosXSlotSlider{};
  std::array<Ref<Text>, kMultipliers.size()> listTextSlotSlider;
  Ref<Object> skinCompleteProgress;
  Ref<Image> skinCompleteFillProgress;
  Ref<Text> progressValueText;
  // Two for the opening, and one for whatever appears later.
  std::array<Ref<ParticleSystem>, 3> particleSystems;
  Ref<Object> objMainContent;
  Ref<WinNewPopup> winNewPopup;

  // Goes on to the offer of a pet found in the level or, without one, to the claim buttons. The offers and the shops
  // call it when they end.
  void CheckShowPopup();
  void NoThanksButtonClick();
  void RewardCoinButtonClick();
  void RewardCoinButtonWithDiamonClick();
  void CloseButtonClick();
  void StopSlider();

  void OnEnable() override;
  void OnStart() override;

  // Whether a win now fills the bar of wins that ends with a new skin's offer: known as a level starts, so that only
  // then does it make that offer ready.
  static bool WinFillsSkinBar();

 private:
  void WorkOutPrize();
  void RecordVictory();
  bool IsFirstWinLayout() const;
  int MultipliedCoins() const;
  void ShowMultipliedCoins();
  void MoveArrowSliderVFX();
  Routine WatchSlot();
  void HighlightSlot(int oldSlot);
  Routine ShowSkinProgress();
  Routine FillSkinProgress();
  void ActiveButton();
  void GrowIn(Button& button, Callback<> then);
  void DelayNoThanks();
  void ClaimByVideo(Ref<Button> pressed, int bonusDiamonds);
  void Pay(int coins, LocationTracking location);

  bool arrowMoveLeft_ = false;
  int indexSlotSlider_ = 0;
  int valueCoin_ = 0;
  int valueDiamond_ = 0;
  bool isReward_ = false;
};
