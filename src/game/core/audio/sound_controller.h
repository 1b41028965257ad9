#pragma once

#include "engine/ui/image.h"

// Flips a sound button between its two pictures. It changes no setting.
class SoundController : public Component {
 public:
  // The button's image; the template binds its click to OnClickSound.
  Ref<Image> SoundBTN;
  Sprite SoundOn;
  Sprite SoundOff;

  // Nothing in the game calls this.
  void OnClickSound() { SoundBTN->sprite = SoundBTN->sprite == SoundOn ? SoundOff : SoundOn; }
};
