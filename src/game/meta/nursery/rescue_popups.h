#pragma once

// The popups of a rescue: several classes of one topic.

#include "game/core/audio/audio_names.h"
#include "game/core/screens/base_ui.h"

class Button;
class PopupAnimatorController;
class Skeleton;

// A popup that shows a child, who calls out now and then.
class ChildPopup : public BaseUI {
 public:
  Ref<PopupAnimatorController> popupAnimatorController;
  Ref<Button> btnClose;
  Ref<Skeleton> ske_anim;

  // At each showing.
  virtual void OnInit() = 0;
  virtual void CloseClick();
  virtual void EventEndAnimClosePopup() { Pop(); }
  void RunSoundChildren();

  void OnCreate() override;
  void OnEnable() override { OnInit(); }
  void OnDisable() override;

 protected:
  explicit ChildPopup(eSoundName voice) : voice_(voice) {}

  // Returns the number of the skin.
  int ShowRandomChild();
  void StartCalling();

 private:
  eSoundName voice_;
};

// Showing it rescues a child and empties home's row of nodes; closing it goes to the nursery, where the child arrives.
class ChildrenPopup : public ChildPopup {
 public:
  ChildrenPopup() : ChildPopup(eSoundName::ChildrenLaugh) {}

  void OnInit() override;
  void CloseClick() override;
  void EventEndAnimClosePopup() override;
  void ChildrenModeButtonClick();
  void ClearSlide();
  // Nothing in the game calls this.
  void ValueTo(float start, float end, float duration, Callback<float> callback, Callback<> callbackEnd);
};

// Explains how children are rescued. Its child calls for help, except in the nursery, where all are safe.
class HowToRescuePopup : public ChildPopup {
 public:
  HowToRescuePopup() : ChildPopup(eSoundName::ChildrenHelp) {}

  void OnInit() override;
};
