/*
 * Lets the player swipe a card down a reader and then drops a bottle. BeverageCardItem limits the
 * drag and judges the release, and the popup counts down checkCount_: while swipes remain the card
 * slides back and is armed again, and the last one leads to CheckSuccess. From there a chain of
 * tweens shakes the bottle, lets it fall and closes the popup. The self-play slides the card
 * itself and goes straight to CheckSuccess.
 */
#include "game/tasks/popups/beverage_task.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/text.h"
#include "game/core/events.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kRattleDelay = 0.5f;
constexpr float kRattleSeconds = 1;
constexpr Vec2 kRattleStrength{30, 0};
constexpr float kFallSpeed = 1000;

}  // namespace

void BeverageCardItem::Grasped() { PostEvent(this, EventID::DoneTutMiniTask); }

Vec2 BeverageCardItem::Constrain(Vec2 wanted) const {
  // Keeps x and stops y at the end mark: with the end at -200, a wanted y of -260 becomes -200.
  // There is no upper limit.
  return {GetObject().LocalPosition().x, std::max(wanted.y, popup->cardEndPos->LocalPosition().y)};
}

void BeverageCardItem::Dropped() {
  // Locks the card while it slides back; RearmCard unlocks it on arrival if swipes are still
  // needed.
  canCheck = false;
  if (GetObject().LocalPosition().y <= popup->cardEndPos->LocalPosition().y) {
    popup->Swiped();
  } else {
    popup->ResetCardPos(true);
  }
}

void BeverageTaskPopup::OnCreate() {
  for (int i = 0; i < bottlePar->ChildCount(); ++i) listBottle_.push_back(bottlePar->Child(i));
  completeTxtOriginPos_ = completeTxt->LocalPosition();
}

void BeverageTaskPopup::Opening() {
  checkCount_ = 1;
  warning->SetActive(false);
  SetupStart();
}

void BeverageTaskPopup::SetupStart() {
  card->ResetCard();
  ShowNoti(BeverageCardCheckStatus::SwipeSuccess, checkCount_);
}

void BeverageTaskPopup::ShowNoti(BeverageCardCheckStatus status, int swipeCount) {
  if (status == BeverageCardCheckStatus::Win) {
    notiTxt->text = "ACCEPTED. THANK YOU.";
  } else {
    notiTxt->text = fmt::format("SWIPE CARD {} TIMES", swipeCount);
    Shot(eSoundName::SliderCardComplete);
  }
}

void BeverageTaskPopup::Swiped() {
  // With a count of 1 the first full swipe already wins; with 3, the first two would send the card
  // back.
  if (--checkCount_ > 0) {
    ResetCardPos(false);
  } else {
    CheckSuccess();
  }
}

void BeverageTaskPopup::ResetCardPos(bool showNoti) {
  warning->SetActive(showNoti);
  if (showNoti) Shot(eSoundName::SliderCardFail);
  ShowNoti(BeverageCardCheckStatus::SwipeSuccess, checkCount_);
  Tween::LocalMoveY(card->GetObject(), cardStartPos->LocalPosition().y, kSlideSeconds)
      .Ease(Ease::Linear)
      .OnComplete({this, &BeverageTaskPopup::RearmCard});
}

void BeverageTaskPopup::RearmCard() {
  if (checkCount_ > 0) card->ResetCard();
}

Ref<Object> BeverageTaskPopup::GetBottle() const { return Random::Pick(listBottle_); }

void BeverageTaskPopup::CheckSuccess() {
  ResetCardPos(false);
  // Must follow ResetCardPos, which writes the swipe prompt into the same text.
  ShowNoti(BeverageCardCheckStatus::Win, checkCount_);
  const Ref<Object> bottle = bottleRand_ = GetBottle();
  // Read before the change of parent, since ResetBottleRand restores this position under
  // bottlePar.
  bottleOriginPos_ = bottle->LocalPosition();
  bottle->SetParent(fakeBottlePos);
  const auto fall = [this, bottle] {
    // The third argument is a speed here, not a duration: a fall of 500 units takes half a second.
    Tween::LocalMoveY(bottle, bottleFallPos->LocalPosition().y, kFallSpeed)
        .SpeedBased()
        .OnComplete({this, &TaskPopup::Close});
  };
  Tween::ShakePosition(bottle, kRattleStrength, kRattleSeconds).Delay(kRattleDelay).OnComplete({this, fall});
}

void BeverageTaskPopup::ResetBottleRand() {
  if (bottleRand_) {
    // The tween has to go first, or it would keep moving the bottle after it is put back and could
    // still close the popup.
    Tween::Kill(bottleRand_);
    bottleRand_->SetParent(bottlePar);
    bottleRand_->SetLocalPosition(bottleOriginPos_);
  }
  completeTxt->SetLocalPosition(completeTxtOriginPos_);
}

Routine BeverageTaskPopup::SelectBtn() {
  const Tween swipe = Tween::LocalMove(card->GetObject(), cardEndPos->LocalPosition(), kSlideSeconds);
  co_await Until([swipe] { return !swipe.IsActive(); });
  CheckSuccess();
}
