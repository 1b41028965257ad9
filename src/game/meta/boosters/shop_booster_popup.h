#pragma once

#include "engine/assets/sprite.h"
#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"

class Button;
class Image;
class PopupAnimatorController;
class Text;

// One booster on offer. A video gives it to the running level, once.
class BoosterItemShopController : public Component {
 public:
  Ref<Text> titleText;
  Ref<Text> valueItemText;
  Ref<Image> skillIconImage;
  Ref<Button> tryButton;
  // The speed booster as each playable monster sees it, and the straw as hiders and monsters do.
  Sprite plushkoBoostSpeedSprite;
  Sprite spindraBoostSpeedSprite;
  Sprite cubbetBoostSpeedSprite;
  Sprite pimboStrawSkill;
  Sprite monsterStrawSkill;
  SkillNameType itemInfo = SkillNameType::None;

  void SetItemInfo(SkillNameType info);
  void UpdateItem();
  void UpdateItemWithTry(SkillNameType);
  void TryButtonClick();

  void OnStart() override;

 private:
  void SetUp();
  Sprite IconForRole(Sprite usual) const;
  void OnVideo(bool earned);
};

// The small shop that a mode shows before a level, and again from its HUD. Each mode's template lists its own boosters.
// In a night, the first close starts the clock.
class ShopBoosterPopup : public BaseUI {
 public:
  // One row for each booster.
  std::vector<SkillNameType> listSkillInfo;
  std::vector<Ref<BoosterItemShopController>> listItem;
  Ref<Button> closeButton;
  Ref<PopupAnimatorController> popupAnimator;

  void CloseButtonClick();
  void SetDataForItem();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine DelayTimeShowBoosterItem();
  void EventEndAnimClosePopup();

  bool isStartLevel_ = false;
  bool isIntroduced_ = false;
};
