#pragma once

// The gifts of a challenge: several classes of one topic.

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class Button;
class Image;
class Text;

// The skin or pet that a finished challenge gives.
struct ChallengeGift {
  SkinType type;
  int id;

  // Promises another skin and another pet in place of any that the player has come to own.
  static void RenewPromises();
  // The promised skin while it is locked; failing that, the promised pet.
  static std::optional<ChallengeGift> Pending();

  // No picture for an id that the game does not know.
  Sprite Icon() const;
};

// One prize: a picture and an amount.
class GiftReceivedSlotController : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Text> valueText;

  void SetupUI(Sprite iconSprite, std::string value);
  void SetSizeIcon(float value_x, float value_y);
};

// The list of the challenge's prizes, which both its popups have: coins, the gift and diamonds.
class ChallengeGiftPanel : public Component {
 public:
  // Shows and hides `giftReceivedObj`.
  Ref<Button> giftButton;
  Ref<Object> giftReceivedObj;
  Ref<Object> giftReceivedSpawnObj;
  Template receivedSlotControlPrefab;
  std::vector<Ref<GiftReceivedSlotController>> listGiftReceivedSlotControl;

  void CheckGiftReceivedSlot();
  void GiftButtonClick() { giftReceivedObj->SetActive(!giftReceivedObj->IsActive()); }

  void OnStart() override;
};
