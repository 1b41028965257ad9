#pragma once

#include "engine/render/graphic.h"

// While it is enabled, a graphic of the world leaves fading copies of itself behind as it moves. The copies finish
// fading on their own.
class AfterImage : public Component {
 public:
  explicit AfterImage(Ref<Graphic> source = nullptr) : source(source) {}

  void OnLateUpdate() override;

  // If empty, the first graphic on or under this object.
  Ref<Graphic> source;
  // In seconds.
  float interval = 0.07f;
  float lifetime = 0.3f;
  Color color = Color::Hex(0x9fe8ff, 0.5f);

 private:
  void LeaveCopy();

  float sinceLast_ = 0;
  Vec2 lastPlace_;
};
