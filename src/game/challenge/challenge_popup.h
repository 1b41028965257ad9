#pragma once

#include "engine/assets/sprite.h"
#include "game/core/screens/base_ui.h"

class Button;
class ChallengeGiftPanel;
class Image;
class PopupAnimatorController;
class Text;
class TweenAnimation;

// One reel of the draw: a strip of the modes' pictures that spins past a window and settles on one of them.
class ChallengeModeSlotItemController : public Component {
 public:
  // Gives the size of the pictures, and is hidden once they are made.
  Ref<Image> displayModeImage;
  // The strip. It stacks its children, and its anchor is the window's bottom edge.
  Ref<Object> moveRect;
  // Names the mode once the reel has stopped.
  Ref<Text> modeNameText;
  // The drawn position in the list of modes.
  int indexSlot = 0;
  // Full passes before it settles, and their speed in units a second.
  int scrollMaxTurn = 5;
  float speedScroll = 2000;

  // From the bottom up, ending with the first again; and the strip's position that shows each.
  std::vector<Ref<Image>> listItemDisplayModeImage;
  std::vector<Vec2> listPosOfItemDisplayMode;

  void StartScroll();
  // Nothing in the game calls this.
  bool IsScrollDone() const { return isScrollDone_; }

  void OnStart() override { SpawnItemDisplayMode(); }
  void OnDisable() override;

 private:
  void SpawnItemDisplayMode();
  Image& AddPicture(Sprite sprite);
  void Pass();
  void Settle(float y);
  void Stop();

  int currentScrollTurn_ = 0;
  bool isScrollDone_ = false;
};

// Where a challenge begins. Each opening draws its modes afresh, one on each reel, and shows its prizes; then the
// player may pay the fee and start on the first.
class ChallengePopup : public SingletonUI<ChallengePopup> {
 public:
  Ref<Button> closeButton;
  Ref<Button> playButton;
  Ref<Object> blockClickObj;
  // The fee, in diamonds.
  Ref<Object> diamondValueGroupObj;
  Ref<Text> valueDiamondSpendText;
  Ref<PopupAnimatorController> animatorController;
  // One for each step of the challenge, in order.
  std::vector<Ref<ChallengeModeSlotItemController>> listChallengeModeSlotItemControl;
  // Shown once the reels have stopped.
  std::vector<Ref<TweenAnimation>> listAnimArrow;
  Ref<ChallengeGiftPanel> giftPanel;

  int diamondSpendChallenge = 0;
  // The mode indexes drawn so far, in the reels' order.
  std::vector<int> listIdModePlay;

  void StartScroll();
  void RemoveChallengeModeSlotItemControlScrolling(Ref<ChallengeModeSlotItemController> reel);
  void CloseButtonClick();
  void PlayButtonClick();

  void OnEnable() override;
  void OnStart() override;

 private:
  Routine Draw();
  void SetSpinning(bool spinning);

  std::vector<Ref<ChallengeModeSlotItemController>> listChallengeModeSlotItemControlScroling_;
  // The popup stays open until the scene goes, and must not charge again meanwhile.
  bool isPaid_ = false;
};
