/*
 * Holds the scroll position as one number, `offset_`, which runs from 0 at the start of the
 * content to Range() at its end. Drags change it directly, while the wheel only adds speed; the
 * late update then coasts or measures the speed of the drag, and Place moves the content.
 * PagedView adds a current page and turns drags, wheel and buttons into page changes.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 4;
// After a tenth of a second about a quarter of the distance is left, as exp(-1.4) is 0.25.
constexpr float kSpring = 14;
// Past its ends the content follows the finger by this share.
constexpr float kOverscrollGive = 0.35f;
// With friction of 4 per second, one notch coasts about 900 / 4 = 225 units.
constexpr float kSpeedPerNotch = 900;
constexpr float kRestDistance = 0.1f;

// A drag that is this quick and this long turns the page, however little of the next one shows.
constexpr float kLongestSwipeSeconds = 0.3f;
constexpr float kShortestSwipe = 100;

}  // namespace

// Content that is smaller than the view has a range of 0, so it always springs back to its start.
float ScrollView::Range() const { return std::max(0.f, Along(content->Size() - GetObject().Size())); }

void ScrollView::SetShare(float share) {
  offset_ = Clamp01(share) * Range();
  speed_ = 0;
  Place();
}

void ScrollView::OnBeginDrag(const Pointer&) {
  dragging_ = true;
  speed_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // With y up, a finger moving up raises a vertical offset, and one moving left raises a
  // horizontal one.
  const float moved = Along(pointer.DeltaIn(GetObject())) * (vertical ? 1 : -1);
  offset_ += offset_ < 0 || offset_ > Range() ? moved * kOverscrollGive : moved;
}

void ScrollView::OnEndDrag(const Pointer&) { dragging_ = false; }
void ScrollView::OnWheel(float notches) { speed_ += notches * kSpeedPerNotch; }

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!dragging_) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Averages with the earlier speed to smooth out uneven frames: 10 units in 0.02 seconds is
    // 500, which lifts a speed of 0 to 250.
    speed_ = Lerp(speed_, (offset_ - offsetLastFrame_) / seconds, 0.5f);
  }
  offsetLastFrame_ = offset_;
  Place();
}

void ScrollView::Coast(float seconds) {
  offset_ += speed_ * seconds;
  const float inside = Clamp(offset_, 0.f, Range());
  // Past an end the speed fades at 28 instead of 4, so a flung list soon gives way to the spring.
  speed_ *= std::exp(-(inside == offset_ ? kFriction : 2 * kSpring) * seconds);
  EaseTo(inside, seconds);
}

void ScrollView::EaseTo(float offset, float seconds) {
  // Blends by what remains of the gap, so the pace does not depend on the frame rate. The snap
  // below ends a decay that would otherwise never quite arrive.
  offset_ = Lerp(offset, offset_, std::exp(-kSpring * seconds));
  if (std::abs(offset_ - offset) < kRestDistance) offset_ = offset;
}

void ScrollView::Place() {
  content->pivot = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
  content->SetAnchor(content->pivot);
  // Content that is narrower than the view sits in its middle.
  const float slack = std::max(0.f, GetObject().Size().x - content->Size().x);
  content->SetLocalPosition(vertical ? Vec2{0, offset_} : Vec2{slack / 2 - offset_, 0});
}

void PagedView::OnStart() {
  const int pages = content->ChildCount();
  content->SetSize({pages * PageWidth(), GetObject().Size().y});
  // Pages are placed around the content's middle: three of width 400 stand at -400, 0 and 400.
  for (int i = 0; i < pages; ++i) content->Child(i).SetLocalPosition({(i - (pages - 1) / 2.f) * PageWidth(), 0});
  if (previousButton) previousButton->onClick.Connect(this, [this] { GoToPage(page_ - 1); });
  if (nextButton) nextButton->onClick.Connect(this, [this] { GoToPage(page_ + 1); });
  // Not through GoToPage, which would skip the buttons and the signal if the page were already
  // `page_`. Setting the offset too opens the view there without a slide.
  ShowPage(Clamp(startingPage, 0, pages - 1));
  offset_ = page_ * PageWidth();
}

void PagedView::GoToPage(int page) {
  page = Clamp(page, 0, content->ChildCount() - 1);
  if (page != page_) ShowPage(page);
}

void PagedView::ShowPage(int page) {
  page_ = page;
  if (previousButton) previousButton->SetActive(page > 0);
  if (nextButton) nextButton->SetActive(page < content->ChildCount() - 1);
  onPageChanged.Emit(page);
}

void PagedView::OnBeginDrag(const Pointer& pointer) {
  ScrollView::OnBeginDrag(pointer);
  dragStartOffset_ = offset_;
  dragStartTime_ = Time::RealNow();
}

void PagedView::OnEndDrag(const Pointer& pointer) {
  ScrollView::OnEndDrag(pointer);
  const float moved = offset_ - dragStartOffset_;
  const bool isSwipe = Time::RealNow() - dragStartTime_ < kLongestSwipeSeconds && std::abs(moved) > kShortestSwipe &&
                       std::abs(moved) < PageWidth();
  // With pages 1000 wide, a quick drag from 2000 to 2150 goes on to page 3, while a slow one
  // rounds back to page 2.
  GoToPage(isSwipe ? page_ + (moved > 0 ? 1 : -1) : static_cast<int>(std::lround(offset_ / PageWidth())));
}

void PagedView::OnWheel(float notches) {
  // GoToPage changes `page_` at once, so further notches are ignored until the view is within 100
  // units of the new page.
  const bool atRest = std::abs(offset_ - page_ * PageWidth()) < kShortestSwipe;
  if (atRest) GoToPage(page_ + (notches > 0 ? 1 : -1));
}
