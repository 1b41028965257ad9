#pragma once

#include "engine/scene/component.h"

class CharacterManager;
class LineRenderer;
class RopeWrapController;

// The head of a rope that a hider can shoot, to pull in an item or to work a switch or a machine from afar.
class RopeControl : public Component {
 public:
  Ref<CharacterManager> player;
  // Where a pulled item hangs.
  Ref<Object> hand;
  Ref<RopeWrapController> ropWrap;
  // What the head can hook.
  LayerMask layerShoot;
  bool isRopeShot = false;

  // Ignored while the rope is out.
  // Nothing in the game calls this.
  void ShootTheRope(Vec2 target);

 private:
  void Arrive();
  void Hook(Collider& hooked);
};

// The rope itself, on the head's object. It bends round the corners of walls while the head is out, and draws the head
// back along those bends.
class RopeWrapController : public Component {
 public:
  Ref<RopeControl> ropeControl;
  // The hand's end.
  Ref<Object> startPos;
  // From the hand over the bends, the newest first, to the head.
  Ref<LineRenderer> ropeLineRenderer;
  bool isRopeAnchored = false;

  int PivotsAdded() const { return static_cast<int>(pivotSwingList_.size()); }
  void RopeIsJustShot();
  // Nothing in the game calls this.
  void RopeIsReleased();
  void PullDragItem();

  void OnStart() override { Straighten(); }
  void OnUpdate() override { PlaceEnds(); }
  void OnFixedUpdate() override;

 private:
  void Straighten();
  void PlaceEnds();
  void WrapOrUnwrap();
  bool HandIsLeftOfBend() const;
  void ReelIn();

  // For each bend, the side on which the hand was when it formed.
  std::vector<bool> pivotSwingList_;
  // The head is past the last bend and on its way to the hand.
  bool isPullDragItem_ = false;
};
