#pragma once

// Small interface components: several classes of one topic.

#include "engine/anim/tween.h"
#include "engine/render/graphic.h"
#include "engine/ui/pointer.h"

class Text;

// Small single-purpose components that templates put on interface objects.

// A label that follows a balance or the level.
class TextData : public Component {
 public:
  enum class TextType { Coin, Diamond, Level };

  explicit TextData(TextType type) : textType(type) {}

  TextType textType;
  // Default: the text on its own object.
  Ref<Text> txtOut;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateText();
};

// The press effect: `face` sinks, with a click, and springs back at the release.
class ButtonScaler : public Component, public PressTarget {
 public:
  explicit ButtonScaler(Ref<Object> pressedFace) : face(pressedFace) {}

  Ref<Object> face;
  bool silent = false;

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void OnDisable() override;

 private:
  Tween tween_;
};

// Reports a press at once, where a button waits for the release.
class PressHandler : public Component, public PressTarget {
 public:
  Signal<> OnPress;

  void OnPointerDown(const Pointer&) override { OnPress.Emit(); }
};

// A key taps the button on its object. Like a finger it can't reach one that is covered, so it presses only the
// foremost popup's, and none that is blocked.
class KeyButton : public Component {
 public:
  // By SDL's name.
  explicit KeyButton(std::string key) : key_(std::move(key)) {}

  void OnUpdate() override;

 private:
  std::string key_;
};

// The back key, on a popup's way out.
class AndroidBackButton : public KeyButton {
 public:
  AndroidBackButton();
};

// Makes the whole rectangle of the object's graphic take taps.
class ButtonClickableArea : public Component {
 public:
  void OnCreate() override { Get<Graphic>()->blocksInput = true; }
};

// Turns its object at `axis` x `speed` degrees a second.
class RotateImg : public Component {
 public:
  float axis = 1;
  float speed = 1;

  void OnUpdate() override;
};

// Turns its object by the same angle in every frame, however long.
class rotate : public Component {
 public:
  float ZSpeed = 2;

  void OnUpdate() override { GetObject().SetRotation(GetObject().Rotation() + ZSpeed); }
};

// Lets a shadow caster sleep while this object's graphic is out of view.
class OcclusionShadowCaster : public Component {
 public:
  Ref<Component> shadow;

  // Takes the shadow caster of the parent object.
  // Nothing in the game calls this.
  void LoadShadowComponent();

  void OnBecameVisible() override { shadow->SetEnabled(true); }
  void OnBecameInvisible() override { shadow->SetEnabled(false); }
};

// Gives all active sprites on and under its object one material.
class ChangeMaterials : public Component {
 public:
  Material targetMaterial;

  // Nothing in the game calls this.
  void ChangeMaterial();
};

// Hides the object now and shows it after that much game time: how a popup holds back its way out.
Routine ShowAfter(Ref<Object> object, float seconds);
