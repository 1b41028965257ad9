#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class CharacterManager;
class OffscreenIndicator;
class ParticleSystem;
class SpineAnimationController;
class SpriteRenderer;

// An item of the first night. A hider picks it up by touching it; it is inactive while it is carried.
class KeyLevel : public Component {
 public:
  Ref<SpineAnimationController> animationControl;
  // Both wear the item's icon.
  Ref<SpriteRenderer> iconDisplayer;
  Ref<OffscreenIndicator> waypoint;
  // Its place in the collection.
  int idIcon = 0;

  void Init(int id);
  void CheckWaypoint();
  void ShowWayPoint(bool show);

  void OnStart() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { CheckWaypoint(); }
};

// The gathering point, where items and blood are delivered. It shows what has been brought so far, and celebrates the
// win.
class TargetKeyLevel : public Component {
 public:
  // Points the carrier here.
  Ref<OffscreenIndicator> waystartpoint;
  // Plays at each delivery.
  Ref<ParticleSystem> collect;

  // The display of the items. Child i of each collection's parent is item i.
  Ref<Object> target;
  std::vector<Ref<Object>> listPartPar;

  // The display of the blood.
  Ref<Object> targetGatheringPointBrisco;
  Ref<SpriteRenderer> fillBriscoSpriteRender;
  float maxHeightFillBriscoRender = 0.6f;
  Sprite briscoIconSprite;
  Sprite briscoIconSpriteComplete;

  // The celebration. The icon's children stand for the items.
  Ref<Object> vfx_winstartpoint;
  Ref<SpriteRenderer> spr_iconwin;

  // Shows the HUD's collection, with nothing gathered yet.
  void SetupStart();
  // To the share of the night's target that has been delivered, or to a given share.
  void FillBriscoSpriteRender();
  void SetFillBriscoSpriteRender(float value);
  void ActiveWayPoint(bool active);
  void WinVFXStartPoint();
  // The lessons use the first collection.
  void ActivePartTutorial() { ShowCollection(0); }
  void ActivePiecePartTutorial(int id) { listPartPar.at(0)->Child(id).SetActive(true); }

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  void ShowCollection(int index);
  void TakeBlood();
  void TakeItem(int id);
  void CountDelivery(CharacterManager& carrier);

  int currCollect_ = 0;
  int bloodDelivered_ = 0;
};

// The level's end point, with the arrow that shows the way to it once it has been out of view.
class TargetMoveEndLevel : public Component {
 public:
  Ref<Object> wayarrow;

  void CheckWaypoint();

  void OnStart() override;
  void OnBecameInvisible() override { CheckWaypoint(); }
};
