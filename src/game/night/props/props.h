#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class AudioObjectController;
class Skeleton;
class SpriteRenderer;
class Text;

// The hole down which a carrying monster drops its victim. It closes again five seconds after the last drop.
class HolepipeControl : public Component {
 public:
  enum class STATE_HOLEPIPE { CLOSE, OPEN };

  Ref<SpriteRenderer> holepipe;
  Sprite openState;
  Sprite closeState;
  Ref<AudioObjectController> audioController;
  // Shows a monster that the player steers where to take its victim.
  Ref<Object> wayholepoint;
  STATE_HOLEPIPE state_holepipe = STATE_HOLEPIPE::CLOSE;

  void OpenHolepipe() { RestartRoutine("Open", OpenForAWhile()); }
  void HideMarker() { wayholepoint->SetActive(false); }

  void OnStart() override;
  void OnBecameInvisible() override;

 private:
  Routine OpenForAWhile();
  void SetOpen(bool open);
};

// A cabinet for one hider. While it is occupied it is shut and its trigger is off.
class CabinetItem : public Component {
 public:
  Ref<SpriteRenderer> sprDisplay;
  Sprite openCabinet;
  Sprite closeCabinet;
  Ref<Collider> mybox;
  Ref<AudioObjectController> audioControl;
  // Somebody is inside.
  bool stateCabinet = false;

  // True opens it, false closes it.
  void Init(bool state);
};

// A straw figure dressed like the hider who dropped it. The monsters take it for one, until they have caught it.
class CharacterStraw : public Component {
 public:
  Ref<Skeleton> ske_animation;
  Ref<Text> txtName;
  Ref<Collider> myBox;

  void InitData(int idSkin, std::string name, bool botHasSkin);
  void Caughted();
  void FallOff() { SetActive(false); }

  // Catches the object if it is a straw decoy, and says whether it was.
  static bool Catch(const Object& object);

 private:
  Routine FallApart();
};

// Shuffles its children among their places when it is created.
class RandomChild : public Component {
 public:
  void OnCreate() override;
};
