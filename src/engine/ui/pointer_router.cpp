/*
 * Follows each finger from its landing to its lift in `fingers_`, keeping the objects that got its
 * press and its drag. Route passes a touch to Down, Move or Lift, which tell those objects through
 * Send. Targets are searched from the graphic that was hit upwards, and once chosen they stay the
 * finger's own, wherever it goes. Presses from code use Send directly and leave no finger behind.
 */
#include "engine/ui/pointer_router.h"

#include "engine/render/camera.h"
#include "engine/render/scenery.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace {

// A finger that strays less than this share of the screen's height is still tapping.
constexpr float kDragThreshold = 0.01f;

// Components that are not running are passed over, so a disabled target lets the search go on to
// its parents.
template <class Target>
Ref<Object> FindTarget(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsRunning() && dynamic_cast<Target*>(component.get())) return object;
    }
  }
  return nullptr;
}

template <class Target, class Param, class Arg>
void Send(Ref<Object> object, void (Target::*handler)(Param), const Arg& argument) {
  // By index: a handler may add components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    Target* target = dynamic_cast<Target*>(&component);
    if (target && component.IsRunning()) Callback<>(component, [&] { (target->*handler)(argument); })();
  }
}

Pointer MakePointer(int finger, Vec2 pixel, Vec2 previousPixel) {
  return {finger, Camera::ScreenToWorld(pixel), Camera::ScreenToWorld(previousPixel)};
}

}  // namespace

Ref<Object> PointerRouter::HitAt(Vec2 pixel) {
  Scenery scenery{.canvasesOnly = true};
  scenery.Gather();
  const Ref<Graphic> hit = scenery.HitTest(pixel);
  return hit ? Ref<Object>(hit->GetObject()) : nullptr;
}

Ref<Object> PointerRouter::PressTargetAt(Vec2 pixel) { return FindTarget<PressTarget>(HitAt(pixel)); }

Vec2 PointerRouter::CenterPixel(const Object& object) {
  const Vec2 center = object.LocalRect().Center();
  const Ref<Canvas> canvas = Canvas::Of(object);
  return canvas ? canvas->LocalToScreen(object) * center : Camera::WorldToScreen(object.LocalToWorld() * center);
}

// The press must go to this very object: one that covers its middle, or a child that takes the
// press itself, makes it unreachable.
bool PointerRouter::IsReachable(const Object& object) {
  const Vec2 pixel = CenterPixel(object);
  return Rect{{}, Engine::Current().ScreenSize()}.Contains(pixel) && PressTargetAt(pixel).Get() == &object;
}

void PointerRouter::SendDown(Object& object) {
  Send(object, &PressTarget::OnPointerDown, Pointer{0, object.Position(), object.Position()});
}

void PointerRouter::SendUp(Object& object) {
  Send(object, &PressTarget::OnPointerUp, Pointer{0, object.Position(), object.Position()});
}

void PointerRouter::Route(const Touch& touch) {
  const auto known = fingers_.find(touch.finger);
  if (known != fingers_.end()) {
    // An Up at a new pixel is a move first, so a drag gets its last stretch before it ends.
    if (touch.phase != Touch::Phase::Down && touch.pixel != known->second.pixel) Move(known->second, touch.pixel);
    // The finger leaves the map before any handler hears of the lift. A second Down of a known
    // finger ends the old press here without a click, then starts anew below.
    if (touch.phase != Touch::Phase::Move) Lift(fingers_.extract(known).mapped(), touch.phase == Touch::Phase::Up);
  }
  if (touch.phase == Touch::Phase::Down) Down(touch);
}

void PointerRouter::Down(const Touch& touch) {
  const Ref<Object> hit = HitAt(touch.pixel);
  onAnyDown.Emit(hit);
  Finger& finger = fingers_[touch.finger];
  // The targets are searched after onAnyDown, so what its listeners enable or disable already
  // counts.
  finger = {touch.finger, touch.pixel, touch.pixel, FindTarget<PressTarget>(hit), FindTarget<DragTarget>(hit)};
  Send(finger.pressed, &PressTarget::OnPointerDown, MakePointer(touch.finger, touch.pixel, touch.pixel));
}

void PointerRouter::Move(Finger& finger, Vec2 pixel) {
  // The pixel is stored even when nothing is dragged, because Lift judges the click by it.
  const Pointer pointer = MakePointer(finger.id, pixel, std::exchange(finger.pixel, pixel));
  if (!finger.dragged || !finger.dragged->IsActiveInScene()) {
    // The drag is given up for good; Send does nothing for an empty object, so no end follows
    // either.
    finger.dragged = nullptr;
    return;
  }
  if (!finger.dragging) {
    // On a screen 1080 pixels high the finger must stray 10.8 pixels from where it landed.
    if (Distance(pixel, finger.downPixel) < kDragThreshold * Engine::Current().ScreenSize().y) return;
    finger.dragging = true;
    // Scrolling a list lets go of the button that the finger landed on.
    if (finger.pressed != finger.dragged) Send(std::exchange(finger.pressed, {}), &PressTarget::OnPointerUp, pointer);
    // The drag begins where the finger landed, not where it passed the threshold.
    Send(finger.dragged, &DragTarget::OnBeginDrag, MakePointer(finger.id, finger.downPixel, finger.downPixel));
  }
  finger.draggedInFrame = Time::Frame();
  Send(finger.dragged, &DragTarget::OnDrag, pointer);
}

void PointerRouter::Lift(Finger finger, bool mayClick) {
  const Pointer pointer = MakePointer(finger.id, finger.pixel, finger.pixel);
  // A finger that never moved meant what it pressed, also if that grew or slid away beneath it meanwhile.
  const bool stayed = finger.pixel == finger.downPixel;
  // Settled before the release is sent, as its handler may move or hide the element. A press that
  // was let go for a drag is empty by now and cannot click.
  const bool isClick = mayClick && finger.pressed && (stayed || PressTargetAt(finger.pixel) == finger.pressed);
  Send(finger.pressed, &PressTarget::OnPointerUp, pointer);
  if (isClick) Send(finger.pressed, &PressTarget::OnPointerClick, pointer);
  if (finger.dragging) Send(finger.dragged, &DragTarget::OnEndDrag, pointer);
}

void PointerRouter::Scroll(Vec2 pixel, float notches) {
  Send(FindTarget<DragTarget>(HitAt(pixel)), &DragTarget::OnWheel, notches);
}

void PointerRouter::CancelAll() {
  // The map is emptied first, so handlers that route new touches do not disturb this loop.
  for (const auto& [id, finger] : std::exchange(fingers_, {})) Lift(finger, false);
}

void PointerRouter::DragRestingFingers() {
  for (auto& [id, finger] : fingers_) {
    // A move to the same pixel has no delta but a fresh world position. Fingers that already
    // dragged in this frame are left out.
    if (finger.dragging && finger.draggedInFrame != Time::Frame()) Move(finger, finger.pixel);
  }
}
