#pragma once

#include "game/core/game_enums.h"
#include "game/core/pooling/base_pooling.h"

class SpriteRenderer;
class Text;
class TweenAnimation;

// How a side mode takes the pickups of its scene. Its manager sets this when it starts, and it lapses with the manager:
//
//   PerRun<SideModePickups>() = {{this, &Manager::CollectCoin}, {this, &Manager::CollectDiamond}, movingMap};
struct SideModePickups {
  // Empty where coins are worth nothing.
  Callback<int> onCoin;
  Callback<int> onDiamond;
  // What the glint of a pickup is put under.
  Ref<Object> effectParent;

  bool IsActive() const { return static_cast<bool>(onDiamond); }
};

// Something that lies in a level until a figure touches it or a magnet has drawn it in. It then rises and is gone. In
// the nights only the player is credited; a companion just takes it away.
class ItemIngameCollectBase : public Component {
 public:
  Ref<SpriteRenderer> spriteRender;
  Ref<Object> shadowFakeObj;
  Ref<Collider> myCollider;
  Ref<Text> valueText;
  // The share of the way to a magnet that it covers in a second.
  float followSpeed = 5;

  // Nothing in the game calls this.
  int ItemValue() const { return itemValue_; }
  void SetValue(int value);
  void SetFollow(bool isFollow, Ref<Object> trans);
  // `isRecive`: whether it is credited.
  void Collect(bool isRecive);
  void ActiveDisplayValueText();
  void InStanceVFXcoin();
  void SetOrderLayer(int order);
  // Hops to a random spot near that point.
  // Nothing in the game calls this.
  void EffectMoveItem(float x, float y);

  void OnEnable() override;
  void OnStart() override { SetupStart(); }
  void OnUpdate() override { Follow(); }
  void OnDisable() override { transFollow_ = nullptr; }
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void SetupStart();
  virtual void CollectPrivate();
  void CreditSideMode(const Callback<int>& credit, ePrefabPool glint);

 private:
  void Follow();

  int itemValue_ = 0;
  Ref<Object> transFollow_;
};

// Worth 5. There are none in a challenge.
class CoinIngameController : public ItemIngameCollectBase {};

// Worth 1 in the side modes, and nothing in the nights.
class DiamondIngameController : public ItemIngameCollectBase {
 protected:
  void SetupStart() override { SetValue(1); }
  void CollectPrivate() override;
};

// The floating label that announces a find.
class ItemCollectDisplayController : public BasePooling {
 public:
  std::vector<Ref<TweenAnimation>> listDotweenAnim;
  Ref<Text> valueItemText;
  Ref<SpriteRenderer> displaySprite;

  void SetItemDisplay(ItemResourceType itemType, std::string text);
  void SetValueItemText(std::string text);
  // Plays it, and retires it two seconds later.
  void ShowEffect();
};
