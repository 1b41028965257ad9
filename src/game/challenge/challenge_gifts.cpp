/*
 * Chooses the gift that a challenge promises and fills the list of its prizes. RenewPromises
 * stores the ids of a locked skin and a locked pet in GameData, and Pending reads them back, the
 * skin before the pet. The panel shows that gift between the coins and the diamonds, so the
 * promises have to be renewed before CheckGiftReceivedSlot for the list to show the new ones.
 */
#include "game/challenge/challenge_gifts.h"

#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr int kNoGift = -1;
constexpr size_t kSlotCount = 3;
constexpr float kCurrencyIconSize = 55;
constexpr float kSkinIconSize = 100;
constexpr float kPetIconSize = 80;

// A promise lapses by itself once the player owns the skin, so nobody has to clear the stored id.
bool IsSkinPending(const GameData& data) {
  return data.IdSkinGetChallenge() != kNoGift && !data.CheckSkinUnlock(data.IdSkinGetChallenge());
}

bool IsPetPending(const GameData& data) {
  return data.IdPetGetChallenge() != kNoGift && !data.CheckPetUnlock(data.IdPetGetChallenge());
}

void ShowCurrency(GiftReceivedSlotController& slot, ItemResourceType type, int amount) {
  slot.SetupUI(ContentTables::Get().itemResourceData.IconOf(type), std::to_string(amount));
  slot.SetSizeIcon(kCurrencyIconSize, kCurrencyIconSize);
}

void ShowGift(GiftReceivedSlotController& slot) {
  const std::optional<ChallengeGift> gift = ChallengeGift::Pending();
  // Set on each call in both directions, since the same slot is used again when a later challenge
  // has a gift.
  slot.SetActive(gift.has_value());
  if (!gift) return;
  const float size = gift->type == SkinType::Skin ? kSkinIconSize : kPetIconSize;
  slot.SetupUI(gift->Icon(), {});
  slot.SetSizeIcon(size, size);
}

}  // namespace

void ChallengeGift::RenewPromises() {
  GameData& data = *GameData::Instance();
  const std::vector<int> skins = data.ListIdSkinLock();
  // A promise that still holds is kept, so reopening the popup doesn't change the gift. With no
  // locked skin left, the old id stays stored, and Pending passes over it because that skin is
  // owned.
  if (!IsSkinPending(data) && !skins.empty()) data.SetIdSkinGetChallenge(Random::Pick(skins));
  const std::vector<int> pets = data.ListIdPetDiamondLock();
  if (!IsPetPending(data) && !pets.empty()) data.SetIdPetGetChallenge(Random::Pick(pets));
}

std::optional<ChallengeGift> ChallengeGift::Pending() {
  const GameData& data = *GameData::Instance();
  if (IsSkinPending(data)) return ChallengeGift{SkinType::Skin, data.IdSkinGetChallenge()};
  if (IsPetPending(data)) return ChallengeGift{SkinType::Pet, data.IdPetGetChallenge()};
  return std::nullopt;
}

Sprite ChallengeGift::Icon() const {
  const ContentTables& tables = ContentTables::Get();
  return type == SkinType::Skin ? tables.skinResourceData.IconOf(id) : tables.petResourceData.IconOf(id);
}

void GiftReceivedSlotController::SetupUI(Sprite iconSprite, std::string value) {
  // Without a sprite an image would be a plain square.
  iconImage->SetEnabled(static_cast<bool>(iconSprite));
  iconImage->sprite = std::move(iconSprite);
  valueText->text = std::move(value);
}

void GiftReceivedSlotController::SetSizeIcon(float value_x, float value_y) {
  iconImage->GetObject().SetSize({value_x, value_y});
}

void ChallengeGiftPanel::OnStart() { giftButton->onClick.Connect(this, &ChallengeGiftPanel::GiftButtonClick); }

void ChallengeGiftPanel::CheckGiftReceivedSlot() {
  auto& slots = listGiftReceivedSlotControl;
  // The slots are made on the first call and kept; later calls only fill them again.
  while (slots.size() < kSlotCount) {
    Object& slot = Instantiate("giftSlot", receivedSlotControlPrefab, giftReceivedSpawnObj);
    slots.push_back(slot.Get<GiftReceivedSlotController>());
  }
  // Read on each call, so the amounts are those that the remote settings hold at that time.
  const ChallengeRemote& prizes = FirebaseRemote::Instance()->GetChallengeRemote();
  ShowCurrency(*slots[0], ItemResourceType::Coin, prizes.CoinReward);
  ShowGift(*slots[1]);
  ShowCurrency(*slots[2], ItemResourceType::Diamond, prizes.DiamondReward);
}
