#pragma once

#include <memory>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/assets/sprite.h"
#include "game/core/audio/audio_names.h"
#include "game/core/game_enums.h"
#include "game/core/singleton.h"

class Canvas;
class ItemShowController;

enum class TypeEffect {
  Type1,  // Along a curve.
  Type2   // A short burst, then straight.
};

// How a stream of icons flies. What is left empty takes the operation's own default.
struct ItemEffect {
  // The most icons to fly.
  int amountItem = 10;
  float startScale = 1;
  float endScale = 1;
  float startAngle = 0;
  float endAngle = 0;
  float timeBetween = 0.1f;
  std::optional<float> timeMove;
  Ease easeMove = Ease::InOutQuad;
  std::optional<TypeEffect> typeEffect;
  // As each icon of a payment leaves; as each icon arrives; and when the whole effect is over.
  Callback<> callbackStartOne;
  Callback<> callBackOne;
  Callback<> callBack;
  // Whether icons end with a flourish.
  bool effectItemDone = true;
  // False leaves the saved balance to the caller; the shown one moves all the same.
  bool canSetData = true;
};

// Grants and charges coins and diamonds visibly. The saved balance changes at once; the shown one follows icon by icon
// as they fly to or from its counter. It runs in real time, and an effect outlives the popup that started it.
//
//   AddItemEffectManager::Instance()->ShowItemsUI(ItemResourceType::Coin, 200, {.callBack = {this, &Popup::Close}});
class AddItemEffectManager : public SingletonComponent<AddItemEffectManager> {
 public:
  Ref<Canvas> canvas;
  // The parents of the icons and of the banner.
  Ref<Object> canvasUI;
  Ref<Object> posRewardUI;
  // Where the counters stand.
  Ref<Object> posCoinUI;
  Ref<Object> posDiamondUI;

  // A banner shows the amount and icons fly from it to the counter. With a value of 0 or less these four do nothing,
  // and never call back.
  void ShowItemsUI(ItemResourceType itemType, int valueReward, ItemEffect effect = {});
  // Nothing in the game calls these.
  void ShowItemsUIWithStartPos(ItemResourceType itemType, Object& startPos, int valueReward, ItemEffect effect = {});
  void ShowItemsUIWithEndPos(ItemResourceType itemType, Object& endPosMove, int valueReward, ItemEffect effect = {});
  void ShowItemsUIWithPos(ItemResourceType itemType, Object& startPos, Object& endPosMove, int valueReward,
                          ItemEffect effect = {});
  // A payment, with a negative value: icons fly from the counter to what was bought.
  void ShowItemFromDefaultUIToEndUI(ItemResourceType itemType, Object& endUiObject, int valueReward,
                                    ItemEffect effect = {});
  // Icons in the world, in game time, that move no balance. `timeMove` is their speed.
  // Nothing in the game calls this.
  void ShowItemsSpriteToPos(ItemResourceType itemType, Vec2 startPos, Vec2 endPos, int amount, ItemEffect effect = {});

  // Adds to the saved balance only, unlike GameData::AddCurrency: the shown one is left to the icons in flight.
  void SetData(ItemResourceType itemType, int amount);
  Sprite SpriteItem(ItemResourceType type = ItemResourceType::Coin) const;
  static eSoundName GetNameAudio(ItemResourceType type = ItemResourceType::Coin);
  // Nothing in the game calls this.
  Vec2 GetEndPosTrans(ItemResourceType type = ItemResourceType::Coin) const { return CounterOf(type).Position(); }

  // Fits the effects' canvas to the present scene, above its screens.
  void SetupFollowScene();
  // Makes the icons and banners of a claim behind a scene's curtain, so that a frame of its claim only places them.
  void MakeIconsAhead();
  // Launches no more icons and calls nobody back. The scene loader retires those in flight.
  void CancelEffects() { StopAllRoutines(); }

  void OnStart() override { SetupFollowScene(); }

 private:
  struct Spread;
  struct Stream;
  using StreamPtr = std::shared_ptr<Stream>;

  Object& CounterOf(ItemResourceType type) const;
  StreamPtr MakeStream(ItemResourceType type, int value, ItemEffect effect, const Object& from, const Object& to,
                       Ref<Object> parent = nullptr) const;
  void Grant(StreamPtr stream, bool withBanner);
  Routine PlayWithBanner(StreamPtr stream);
  Routine Play(StreamPtr stream, bool thenCallBack);
  void Launch(const StreamPtr& stream);
  void Fly(const StreamPtr& stream, ItemShowController& icon);
  void SetDataStartEffectItemUI(Stream& stream, Vec2 position);
  void SetDataDoneEffectItemUI(Stream& stream, ItemShowController& icon);
  void MoveShownBalance(Stream& stream);
  Routine PlaySprites(ItemResourceType type, Vec2 start, Vec2 end, int amount, ItemEffect effect);
};
