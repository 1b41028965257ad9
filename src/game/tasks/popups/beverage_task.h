#pragma once

// One task: its popup and its card.

#include <vector>

#include "game/tasks/popups/dragged_piece.h"
#include "game/tasks/popups/task_popup.h"

class BeverageTaskPopup;
class Text;

// The card, which slides up and down as far as the bottom of the reader.
class BeverageCardItem : public DraggedPiece {
 public:
  Ref<BeverageTaskPopup> popup;

  void ResetCard() { canCheck = true; }

 private:
  void Grasped() override;
  Vec2 Constrain(Vec2 wanted) const override;
  void Dropped() override;
};

// Swipe a card down the reader, and a drink falls out of the machine. The card and the ends of its swipe are siblings,
// and so are the two holders of bottles and the place they fall to.
class BeverageTaskPopup : public TaskPopup {
 public:
  enum class BeverageCardCheckStatus { SwipeSuccess, Win };

  BeverageTaskPopup() : TaskPopup(MissionIngameName::Beverage) {}

  Ref<BeverageCardItem> card;
  Ref<Object> cardStartPos;
  Ref<Object> cardEndPos;
  Ref<Object> bottlePar;
  Ref<Object> fakeBottlePos;
  Ref<Object> bottleFallPos;
  Ref<Text> notiTxt;
  Ref<Object> warning;
  Ref<Object> completeTxt;

  void SetupStart();
  void ShowNoti(BeverageCardCheckStatus status, int swipeCount);
  // The card went all the way down.
  void Swiped();
  void ResetCardPos(bool showNoti);
  // Nothing in the game calls this.
  void CheckFail() { ResetCardPos(false); }
  void CheckSuccess();
  Ref<Object> GetBottle() const;
  void ResetBottleRand();

  void OnCreate() override;

 private:
  void Opening() override;
  void Interrupted() override { ResetBottleRand(); }
  Routine SelectBtn() override;
  void RearmCard();

  // Swipes still needed.
  int checkCount_ = 0;
  std::vector<Ref<Object>> listBottle_;
  Ref<Object> bottleRand_;
  Vec2 bottleOriginPos_;
  Vec2 completeTxtOriginPos_;
};
