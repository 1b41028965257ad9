#pragma once

#include "engine/scene/callback.h"
#include "game/core/audio/audio_names.h"
#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"

class PopupAnimatorController;

// What a task popup asks of the level that opened it. The level sets it when it is made; it lapses with the level.
struct TaskPopupLevel {
  // Sets its argument when the level is lost already: a task finished after that counts for nothing.
  Callback<bool&> askLost;
};

// The frame of the nineteen task mini-games that a station opens. It opens and closes the popup, reports the finished
// task with MissionCompleled, and gets out of the way when the night is lost. There is no cancelling: to close is to
// succeed. Most tasks also play themselves from 1 s after the opening, whether or not the player joins in.
//
// A popup serves one level, and is opened a second time only after a revive. Tasks measure in canvas units, so that
// they play the same under any camera.
class TaskPopup : public BaseUI {
 public:
  static constexpr const char* kSelfPlay = "SelectBtn";

  Ref<PopupAnimatorController> popupAnimatorController;
  // Optional: points at the first control, at the first opening only.
  Ref<Object> handTut;
  // For the looks: the close animation begins.
  Signal<> onDone;

  MissionIngameName Task() const { return task_; }
  // The task is done. Each call reports it again and starts the close animation afresh.
  void Close();
  void ShowTut(bool show);

  void EventEndAnimOpen();
  void EventStartAnimClose();
  void EventEndAnimClose();

  void OnEnable() final;
  void OnStart() final;

 protected:
  // The tints of a part at rest, and of one that is right.
  static constexpr Color kWhite{};
  static constexpr Color kGreen = Color::Hex(0x7dff5a);

  // When the task is reported. A late report isn't held back by a lost level.
  enum class Report { AtClose, AfterAnimation };

  explicit TaskPopup(MissionIngameName task, Report report = Report::AtClose) : task_(task), report_(report) {}

  // What a task adds to the frame, in the order they are called.
  virtual void Opening() {}
  virtual void Opened() {}
  // Started 1 s after each opening.
  virtual Routine SelectBtn() { co_return; }
  virtual void Reported() {}
  virtual void Interrupted() {}
  // True once no move is left. A loss can come between the last move and its report; the next opening then closes.
  virtual bool IsSolved() const { return false; }

  static void Shot(eSoundName sound);

 private:
  Routine PlayItself();
  void HideHand() { ShowTut(false); }
  void OnLose();

  MissionIngameName task_;
  Report report_;
  bool showTut_ = true;
};
