/*
 * Plays the game from outside by running it a fixed frame at a time, feeding it touches and keys
 * and reading its object tree. Time moves on only through Step, so waits, taps and drags are all
 * loops or sequences around it. Down, Move, Up and Key merely queue input; the caller has to step
 * for the game to act on it. Finger 0 is the default and also holds the stick, while taps use the
 * last finger. Failed waits and impossible requests throw DriverError.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/window_events.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/loading/loading_transition_fx.h"
#include "game/core/screens/base_ui.h"
#include "game/core/screens/toast_mgr.h"
#include "game/night/hiders/character_manager.h"
#include "platform/desktop/desktop.h"

namespace {

constexpr int kMostFingers = 10;
constexpr int kMostScrolls = 12;
constexpr float kSecondsToEarnReward = 3.2f;
constexpr float kSecondsToAnswerAd = 0.7f;

// The active objects of that name with something to press on them.
std::vector<Ref<Object>> PressTargets(std::optional<std::string_view> name = std::nullopt) {
  std::vector<Ref<Object>> targets;
  // Goes depth first, parents before children, and skips all that lies under an inactive object.
  // The lambda is handed itself because it can't name itself.
  const auto gather = [&](const auto& self, Object& object) -> void {
    if (!object.IsActiveInScene()) return;
    if (!name || object.name == *name) {
      const auto presses = [](const auto& c) { return c->IsRunning() && dynamic_cast<PressTarget*>(c.get()); };
      if (std::ranges::any_of(object.Components(), presses)) targets.push_back(object);
    }
    for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
  };
  gather(gather, World::Current().PersistentRoot());
  gather(gather, World::Current().SceneRoot());
  return targets;
}

bool IsTappable(const Ref<Object>& object) {
  const Ref<Button> button = object->Get<Button>();
  // Something without a Button counts as long as a touch can reach it.
  return (!button || button->IsInteractable()) && PointerRouter::IsReachable(*object);
}

bool IsVisible(const Text& text) {
  const Object& object = text.GetObject();
  // A zero determinant means that the object is scaled flat. Being on screen is judged by the
  // centre alone.
  return text.IsRunning() && text.color.a > 0 && !text.text.empty() && object.LocalToWorld().Determinant() != 0 &&
         Rect{{}, Engine::Current().ScreenSize()}.Contains(Driver::PixelOf(object));
}

}  // namespace

Driver::Driver(const AppOptions& options, bool watch, bool audio)
    : app_(options), watch_(watch), audio_(audio), fingers_(kMostFingers) {
  if (watch) display_ = std::make_unique<Display>(DisplayOptions{App::kTitle, options.width, options.height});
  if (audio) Audio::OpenDevice();
  // Hooks that a caller assigns after construction miss this first frame.
  Step();
}

// Defined here, where Display is a complete type, as destroying display_ needs it.
Driver::~Driver() = default;

void Driver::Step() {
  if (beforeFrame) beforeFrame();
  app_.Step(kFrame);
  if (afterFrame) afterFrame();
  // Without a window or sound nothing sleeps, so the game runs as fast as it can.
  if (!watch_) {
    if (audio_) KeepPace();
    return;
  }
  PumpWindowEvents(*display_);
  if (Engine::Current().WantsToQuit()) throw DriverError("the window was closed");
  display_->Present();
  KeepPace();
}

void Driver::KeepPace() {
  const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  // A late frame moves the schedule on instead of being caught up by a rush. With frames of 0.02 s
  // and the last due at 10.00, a call at 10.01 sleeps until 10.02; a call at 10.50 sets the
  // schedule to 10.50 and doesn't sleep.
  nextFrameAt_ = std::max(nextFrameAt_ + kFrame, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

void Driver::Wait(float seconds) {
  // Rounds to the nearest frame, so less than half a frame, or a negative time, runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame, so one that already holds costs no time, and
  // with 0 seconds it is still tested once.
  for (const double end = Time::RealNow() + seconds; !condition(); Step()) {
    if (Time::RealNow() >= end) return false;
  }
  return true;
}

void Driver::Require(const std::function<bool()>& condition, float seconds, const std::string& what) {
  if (RunUntil(condition, seconds)) return;
  throw DriverError(
      fmt::format("no {} after {} s; in {} with [{}]", what, seconds, Scene(), fmt::join(Screens(), " ")));
}

void Driver::UntilScene(const std::string& name, float seconds) {
  Require([&] { return IsInScene(name); }, seconds, "scene " + name);
}

void Driver::UntilLoaded(const std::string& name, float seconds) {
  // Asks for the scene's name alone, whereas UntilScene also waits for the loading transition to
  // open.
  Require([&] { return Scene() == name; }, seconds, "scene " + name + " loaded");
}

void Driver::UntilScreen(const std::string& name, float seconds) {
  Require([&] { return IsShowing(name); }, seconds, "screen " + name);
}

void Driver::UntilButton(const std::string& name, float seconds) {
  // This condition acts as well as looks: while the button is out of reach, each test may drag a
  // list and run frames.
  Require([&] { return CanTap(name) || (ScrollTowards(name) && CanTap(name)); }, seconds, "tappable " + name);
}

void Driver::UntilText(const std::string& text, float seconds) {
  Require([&] { return HasText(text); }, seconds, "text \"" + text + "\"");
}

// Drags the list that hides the named object, if there is one and it is not covered itself.
bool Driver::ScrollTowards(const std::string& name) {
  for (const Ref<Object>& target : PressTargets(name)) {
    const Ref<ScrollView> view = target->GetInParents<ScrollView>();
    if (!view) continue;
    const Object& window = view->GetObject();
    const Vec2 middle = PixelOf(window);
    const Ref<Object> hit = PointerRouter::HitAt(middle);
    // The middle of the list must belong to the list or something in it; otherwise another object
    // covers it and would take the drag.
    if (!hit || (hit.Get() != &window && !hit->IsUnder(window))) continue;
    // Keeps just the axis along which the list scrolls.
    const Vec2 away = (PixelOf(*target) - middle) * (view->vertical ? Vec2{0, 1} : Vec2{1, 0});
    // The finger goes the opposite way to bring the target to the middle: a target at +300 is
    // fetched by a drag of -300. A longer way is cut to the screen's height and left to another
    // call.
    Drag(middle, middle - ClampLength(away, Engine::Current().ScreenSize().y));
    Wait(0.5f);
    return true;
  }
  return false;
}

void Driver::Tap(const std::string& name) {
  // ScrollTowards reports a drag made, not progress, so the count keeps a list that won't reveal
  // the button from looping for ever.
  for (int i = 0; i < kMostScrolls && !CanTap(name) && ScrollTowards(name);) ++i;
  const Ref<Object> button = FindButton(name);
  if (!button) throw DriverError(name + " can't be tapped");
  Tap(PixelOf(*button));
}

void Driver::Tap(Vec2 pixel) {
  constexpr int kTappingFinger = kMostFingers - 1;  // Leaves the others free to hold a stick meanwhile.
  Down(pixel, kTappingFinger);
  // Press and release fall in separate frames, so the game sees the finger down for one.
  Step();
  Up(kTappingFinger);
  Step();
}

bool Driver::TapTagged(std::string_view tag) {
  for (const Ref<Object>& target : PressTargets()) {
    if (target->tag != tag || !IsTappable(target)) continue;
    Tap(PixelOf(*target));
    return true;
  }
  return false;
}

void Driver::TapWhenReady(const std::string& name, float seconds) {
  UntilButton(name, seconds);
  Tap(name);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  constexpr float kRest = 0.15f;  // Before letting go, so that a list is placed rather than flung.
  // At least two, which also keeps the division below away from zero. The loop includes both ends:
  // with 2 frames the finger is at the start, halfway and exactly at the end.
  const int frames = std::max(2, static_cast<int>(seconds / kFrame));
  Down(from);
  for (int i = 0; i <= frames; ++i) {
    Move(Lerp(from, to, float(i) / frames));
    Step();
  }
  Wait(kRest);
  Up();
  Step();
}

void Driver::Down(Vec2 pixel, int finger) {
  if (finger < 0 || finger >= kMostFingers) throw DriverError(fmt::format("there is no finger {}", finger));
  // A finger has a pixel here exactly while it is down. Move and Up rely on that to ignore a
  // finger that isn't, so calling Up once too often does no harm.
  fingers_[finger] = pixel;
  Input::Current().FeedTouch({Touch::Phase::Down, finger, pixel});
}

void Driver::Move(Vec2 pixel, int finger) {
  if (finger < 0 || finger >= kMostFingers || !fingers_[finger]) return;
  fingers_[finger] = pixel;
  Input::Current().FeedTouch({Touch::Phase::Move, finger, pixel});
}

void Driver::Up(int finger) {
  if (finger < 0 || finger >= kMostFingers || !fingers_[finger]) return;
  // Releases at the last pixel fed and clears the entry in one go.
  Input::Current().FeedTouch({Touch::Phase::Up, finger, *std::exchange(fingers_[finger], std::nullopt)});
}

void Driver::Tilt(const Object& stick, Vec2 direction) {
  if (direction == Vec2{}) return Up();
  // Half the size from the centre is the stick's edge: for a size of 200 by 200, direction (1, 0)
  // becomes (100, 0) in its own space. A unit direction therefore means full tilt.
  const Vec2 pixel = Camera::WorldToScreen(stick.LocalToWorld() * (direction * stick.Size() / 2));
  fingers_[0] ? Move(pixel) : Down(pixel);
}

void Driver::Key(const std::string& name, bool down) {
  if (!IsKeyName(name)) throw DriverError("there is no key named " + name);
  Input::Current().FeedKey(name, down);
}

void Driver::PressKey(const std::string& name) {
  // One frame with the key down, then one with it up.
  for (bool down : {true, false}) {
    Key(name, down);
    Step();
  }
}

void Driver::Type(const std::string& text) {
  Input::Current().FeedText(text);
  Step();
}

void Driver::WatchAd() {
  UntilButton("closeAd");
  // The button can be tapped before this wait is over, so the wait has to stand between finding it
  // and tapping it.
  Wait(kSecondsToEarnReward);
  Tap("closeAd");
  Wait(kSecondsToAnswerAd);
}

void Driver::StartMode(int mode) {
  // Noted before the tap, because the wait below recognises the new scene by its name being
  // different.
  const std::string home = Scene();
  TapWhenReady("modeCard" + std::to_string(mode));
  Require([&] { return Scene() != home && IsInScene(Scene()); }, kPatience, "scene behind the card");
}

void Driver::SetFocus(bool focused) {
  // Comes first, so that the releases are fed while the game still has focus.
  if (!focused) Input::Current().ReleaseAll();
  Engine::Current().SetFocus(focused);
}

void Driver::SetOnline(bool online) { Desktop().online = online; }
void Driver::SetDate(DateTime date) { Time::SetDate(date); }

std::string Driver::Scene() const { return World::Current().SceneName(); }

bool Driver::IsInScene(const std::string& name) const {
  // Where no transition exists there is nothing to wait for, and the name decides.
  return Scene() == name && (!LoadingTransitionFX::IsInstanceValid() || LoadingTransitionFX::Instance()->IsOpen());
}

std::vector<std::string> Driver::Screens() const {
  std::vector<std::string> names;
  if (!CanvasManager::IsInstanceValid()) return names;
  for (const Ref<BaseUI>& screen : CanvasManager::Instance()->Showing()) names.push_back(NameOf(screen->uiName));
  return names;
}

bool Driver::IsShowing(const std::string& screen) const { return std::ranges::count(Screens(), screen) > 0; }

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : World::Current().FindAll<Text>()) {
    if (IsVisible(*text)) texts.push_back(text->text);
  }
  return texts;
}

bool Driver::HasText(const std::string& text) const {
  // Part of a shown text is enough, and case matters.
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<Ref<Object>> Driver::Buttons() const {
  std::vector<Ref<Object>> buttons = PressTargets();
  std::erase_if(buttons, std::not_fn(IsTappable));
  return buttons;
}

Ref<Object> Driver::FindButton(const std::string& name) const {
  const std::vector<Ref<Object>> named = PressTargets(name);
  // Several objects may share a name; the first in tree order that can be tapped wins. Null means
  // that none can, even if some exist.
  const auto found = std::ranges::find_if(named, IsTappable);
  return found == named.end() ? nullptr : *found;
}

std::vector<Ref<Object>> Driver::Actors() const {
  std::vector<Ref<Object>> actors;
  const auto gather = [&](const auto& self, Object& object) -> void {
    // Returning here also leaves out everything below a canvas, which keeps the interface out of
    // the actors.
    if (!object.IsActiveInScene() || object.Get<Canvas>()) return;
    // The nursery's walkers carry no tag: nothing there tells them apart by one.
    if ((object.tag != "Untagged" && object.tag != "Wall") || object.Get<CharacterManager>()) actors.push_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
  };
  gather(gather, World::Current().SceneRoot());
  gather(gather, World::Current().PersistentRoot());
  return actors;
}

std::vector<std::string> Driver::Toasts() const {
  if (!ToastMgr::IsInstanceValid()) return {};
  const Ref<ToastMgr> toast = ToastMgr::Instance();
  // The toast object outlives its message, so the animation state tells whether the text is on
  // show.
  if (toast->animator->CurrentState() != ToastMgr::toastPlayNameAnim) return {};
  return {toast->toastText->text};
}

std::optional<Vec2> Driver::CameraPosition() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->GetObject().Position();
}

Vec2 Driver::PixelOf(const Object& element) { return PointerRouter::CenterPixel(element); }

void Driver::Shot(const std::string& file) {
  const Vec2 size = Engine::Current().ScreenSize();
  // Without a window, the first shot makes an offscreen display that later shots use again, so it
  // keeps the size of the first.
  if (!display_) {
    display_ =
        std::make_unique<Display>(DisplayOptions{.width = int(size.x), .height = int(size.y), .offscreen = true});
  }
  if (!display_->SaveScreenshot(file)) throw DriverError("can't write " + file);
}
