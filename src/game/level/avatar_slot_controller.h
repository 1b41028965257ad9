#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;
class TweenAnimation;

// A hider's portrait, with what it carries, and a cross once it is out.
class AvatarSlotController : public Component {
 public:
  Ref<Image> avatar;
  Ref<Image> border;
  Sprite alive;
  Sprite unalive;
  Ref<Object> xIconObj;
  Ref<Text> txtItemCollectValue;
  // Plays when the hider is caught.
  Ref<TweenAnimation> dotween;

  int idChar = 0;
  int totalValue = 0;
  // Whether it counts what its hider carries: in the nights where hiders carry things home.
  bool showsCarried = false;

  void InitData(int id, int idSkin, bool botHasSkin);
  // `value` is added to the carried count of a hider who is not out.
  void UpdateState(bool isOut, int value);

 private:
  void ShowCount(bool show);
};
