#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "game/core/screens/base_ui.h"

class Button;
class Image;
class ItemSelectModeController;
class ParticleSystem;
class ScrollView;
class Skeleton;

// The home screen: the mode cards in the remote order, the ways to the shops, and the row of rescue nodes, one of which
// lights up when the player comes back from a first win in its mode.
class HomeMenu : public SingletonUI<HomeMenu> {
 public:
  // One for each of the modes 0 to 5.
  static constexpr int kNodeCount = 6;

  Ref<Button> skinShopButton;
  Ref<Button> petShopButton;
  Ref<Button> spinButton;
  Ref<Button> challengeModeButton;
  Ref<Button> childrenModeButton;
  Ref<Button> howToRescueButton;
  std::array<Ref<Skeleton>, 2> skinShopBtnGraphic;
  std::vector<Ref<ItemSelectModeController>> listItemSelectModeControl;
  Ref<ScrollView> scrollMenuItem;
  Ref<Object> blockClickObj;
  Ref<Skeleton> ske_anim_children;
  Ref<Object> objChildrenBtn;
  Ref<ParticleSystem> popParticle;
  Ref<ParticleSystem> starParticle;
  // Its root carries an Image.
  Template imgNodeMovePrefab;
  // By mode index.
  std::array<Ref<Image>, kNodeCount> lstImgIconNode;
  std::array<Sprite, kNodeCount> lstSpriteUndone;
  std::array<Sprite, kNodeCount> lstSpriteDone;

  void OpenSKinPopup();
  void OpenPetPopup();
  void OpenSpinPopup();
  void OpenSettingPopup();
  void ChallengeModeButtonClick();
  void HowToRescueButtonClick();
  void ChildrenModeButtonClick();
  // Presses the first card.
  void StartFirstGame();
  // A card holds the screen while its fee is paid.
  void SetActiveBlockClick(bool value);
  // Shows the way to the nursery once a child lives there.
  void CheckShowBtnChildren();
  // Draws the nodes as they are saved.
  void SetImgIconNode();

  // The hooks of a timed diamond offer and of the nursery's set-up, neither of which needs anything here.
  // Nothing in the game calls these.
  void CheckDiamondAdsEvent() {}
  void CheckTimeRemainingDiamondAdsEvent() {}
  void DiamondAdsEventButtonClick() {}
  void InitChildren() {}

  void OnCreate() override;
  void OnStart() override;

 private:
  void SetupCards();
  void ScrollToLastPlayed();
  Routine CycleSkins(int button);
  void CheckChildrenPopup();
  void SetSilblingNode();
  Routine MoveVFXChild();
  Routine FlyToNode(int mode);
  Routine Celebrate();

  bool isHeldByCard_ = false;
  std::vector<int> orderModes_;
  // The skins that neither figure of the skin-shop button is wearing.
  std::vector<int> indexSkin_;
};
