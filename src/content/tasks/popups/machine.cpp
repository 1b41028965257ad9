/*
 * Draws what the task popups share: the frame, the glasshouse stage, the stamp that marks a
 * finished task, and the small controls that go on a stage. A popup's builder calls FrameTask
 * first and then fills the stage it returns with the other helpers. Whatever must follow changing
 * state goes through EveryFrame, which hangs a callback on an object; the frame fits itself to the
 * screen in the same way.
 */
#include "content/tasks/popups/machine.h"

#include "content/effects/effects.h"
#include "engine/render/particle_system.h"
#include "game/night/objectives/stations.h"
#include "game/tasks/popups/task_popup.h"
#include "platform/ads.h"

namespace machine {
namespace {

constexpr float kLingerSeconds = 0.45f;
constexpr Vec2 kFrameSize{1320, 860};
// The frame with its ribbon, its shadow and some air at the sides.
constexpr Rect kFrameExtent{{-730, -452}, {730, 490}};
// What the night's clock takes from the top of the screen.
constexpr float kClockHeight = 124;

class Follower : public Component {
 public:
  explicit Follower(std::function<void()> show) : show_(std::move(show)) {}

  void OnLateUpdate() override { show_(); }

 private:
  std::function<void()> show_;
};

// The night runs on behind a task, so the frame fills the room between the night's clock and the banner.
void FitBetweenClockAndBanner(Object& body) {
  // The holder takes over the body's place among its siblings, so the index is read before the
  // body moves inside. The fit then drives the holder's scale and position, and the body keeps its
  // own.
  Object& screen = *body.Parent();
  Object& holder = kit::Group(screen, "fit");
  holder.SetSiblingIndex(body.SiblingIndex());
  body.SetParent(holder);
  EveryFrame(holder, [&screen, &holder] {
    Rect room = screen.LocalRect();
    room.min.y += kBannerHeight;
    room.max.y -= kClockHeight;
    // The smaller ratio wins, so the extent fits both ways. It measures 1460 by 942, so a room of
    // 1460 by 471 gives a scale of 0.5. Its centre lies 19 above the frame's, hence the shift by
    // the scaled centre.
    const float scale = std::min(room.Size().x / kFrameExtent.Size().x, room.Size().y / kFrameExtent.Size().y);
    holder.SetLocalScale(scale);
    holder.SetLocalPosition(room.Center() - kFrameExtent.Center() * scale);
  });
}

void DrawGlasshouse(Object& stage) {
  kit::Cover(stage, "panes").Add<Image>(Part("pane")).type = Image::Type::Tiled;
  kit::Picture(stage, "light", "ui/kit/glow", {.size = {1100, 660}}).color = Color::Hex(0xffe9a3, 0.3f);
  effects::Motes(stage, "motes", kStageSize * 0.8f);
  kit::Picture(stage, "rim", Part("rim"), {.size = kStageSize + Vec2{16, 16}});
  Pin(stage, Part("ivy"), {-560, 330});
  Pin(stage, Part("ivy"), {560, 330}, 0.8f);
  kit::Picture(stage, "bench", Part("plank"), {{0, kBench - 26}, {kStageSize.x + 30, 64}});
}

void AddStamp(TaskPopup& task, Object& body) {
  const Vec2 at{590, 370};
  ParticleSystem& burst = effects::StarBurst(body, "burst", at);
  Object& stamp = kit::Picture(body, "stamp", {"ui/kit/round", {kit::kCream}}, {at, {210, 220}}).GetObject();
  kit::Icon(stamp, "check", {0, 12}, 150);
  stamp.SetLocalRotation(-10);
  stamp.Add<TweenAnimation>([](Object& object) {
    object.SetLocalScale(0.2f);
    return Tween::Scale(object, 1, 0.25f).Ease(Ease::OutBack).Unscaled();
  });
  stamp.SetActive(false);
  task.onDone.Connect(stamp, [&stamp, &burst] {
    // The test must come before SetActive: a repeated signal then finds the stamp active and plays
    // no second burst.
    if (!stamp.IsActive()) burst.Play();
    stamp.SetActive(true);
  });
}

}  // namespace

Object& FrameTask(TaskPopup& task, std::string title, std::string instruction) {
  const kit::PopupFrame frame = kit::Popup(
      task.GetObject(),
      {.title = std::move(title), .size = kFrameSize, .color = kTeal, .linger = kLingerSeconds, .dim = 0.45f});
  FitBetweenClockAndBanner(frame.body);
  task.GetObject().Add<MissionPopupController>();
  task.popupAnimatorController = frame.animator;
  Object& stage = kit::Group(frame.body, "stage", {{0, 12}, kStageSize});
  DrawGlasshouse(stage);
  kit::Paragraph(frame.body, "instruction", {.text = std::move(instruction), .at = {0, -361}, .size = {1180, 56}});
  // The stamp is a later sibling of the stage, so it lies over whatever a builder adds to the
  // stage afterwards.
  AddStamp(task, frame.body);
  return stage;
}

Sprite Part(std::string_view name, kit::Rgb color) { return {"tasks/parts/" + std::string(name), {color}}; }

Sprite Art(std::string_view name, kit::Rgb color) { return {"tasks/machines/" + std::string(name), {color}}; }

Image& Put(Object& parent, const Sprite& sprite, Vec2 at, float scale) {
  // The factor goes into the picture's size and not into the object's scale, which callers can
  // still set or animate on top.
  return kit::Picture(parent, std::string(sprite.Name()), sprite, {at, sprite.Size() * scale});
}

Object& Pin(Object& parent, const Sprite& sprite, Vec2 at, float scale) {
  Object& object = Put(parent, sprite, at, scale).GetObject();
  const Rect bounds = sprite.Bounds();
  // The pivot is the sprite's origin as a fraction of its bounds. Bounds from (-30, 0) to (70,
  // 200) give (0.3, 0): 30 of 100 across, at the very bottom. Width and height are divisors, so
  // neither may be zero.
  object.pivot = {-bounds.min.x / bounds.Size().x, -bounds.min.y / bounds.Size().y};
  return object;
}

Object& Casing(Object& parent, Vec2 at, Vec2 size, kit::Rgb color) {
  return kit::Picture(parent, "casing", Part("casing", color), {at, size}).GetObject();
}

Object& Inset(Object& parent, Vec2 at, Vec2 size, kit::Rgb color) {
  return kit::Picture(parent, "inset", Part("screen", color), {at, size}).GetObject();
}

Text& Display(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size, float fontSize) {
  return kit::Label(Inset(parent, at, size, kGlass), std::move(name),
                    {.text = std::move(text), .size = size - Vec2{36, 12}, .fontSize = fontSize, .color = 0xc6ff8a});
}

Button& PictureButton(Object& parent, std::string name, const Sprite& sprite, Vec2 at) {
  Button& button = kit::BareButton(parent, std::move(name), {at, sprite.Size()});
  Put(kit::Face(button), sprite);
  return button;
}

void DownArrows(Object& parent, Vec2 at) { AddBob(Put(parent, Part("chevrons"), at).GetObject(), {0, -24}, 0.8f); }

Object& Hint(TaskPopup& task, Object& parent, Vec2 at) {
  task.handTut = kit::PointingHand(parent, "handTut", at);
  task.handTut->SetLocalScale(0.65f);
  return *task.handTut;
}

// Each call adds one more follower, so one owner can carry several callbacks. What `show` captures
// by reference must live as long as the owner.
void EveryFrame(Object& owner, std::function<void()> show) { owner.Add<Follower>(std::move(show)); }

}  // namespace machine
