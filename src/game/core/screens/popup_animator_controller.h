#pragma once

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

class Animator;

// Plays a popup's open and close clips, keeps fingers off it meanwhile, and reports their starts and ends. The popup
// does the real work of a close, hiding itself included, when the close clip has ended.
class PopupAnimatorController : public Component {
 public:
  static constexpr const char* openBool = "open";
  static constexpr const char* closeBool = "close";

  Ref<Animator> animator;
  Ref<Object> blockClickObj;
  Ref<Object> mainContentRect;

  void OpenAnimator() { Restart(true); }
  void CloseAnimator() { Restart(false); }
  // Nothing in the game calls this.
  void SetEnableAnimator(bool enabled);
  void Shake(float duration, Vec2 strength, int vibratio, float randomness, Ease easeMove);

  // Nothing in the game calls this.
  void SetEventStartAnimOpenPopup(Callback<> callback) { eventStartAnimOpenPopup_ = std::move(callback); }
  void SetEventEndAnimOpenPopup(Callback<> callback) { eventEndAnimOpenPopup_ = std::move(callback); }
  void SetEventStartAnimClosePopup(Callback<> callback) { eventStartAnimClosePopup_ = std::move(callback); }
  void SetEventEndAnimClosePopup(Callback<> callback) { eventEndAnimClosePopup_ = std::move(callback); }

  // The clips' events.
  void StartEventAnimOpenPopup();
  void EndEventAnimOpenPopup();
  void StartEventAnimClosePopup();
  void EndEventAnimClosePopup();

  void OnDisable() override;

 private:
  void Restart(bool open);

  Callback<> eventStartAnimOpenPopup_;
  Callback<> eventEndAnimOpenPopup_;
  Callback<> eventStartAnimClosePopup_;
  Callback<> eventEndAnimClosePopup_;
};
