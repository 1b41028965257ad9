/*
 * Builds the shell that popups share and the clips that open and close it. AddShell stacks a
 * dimming layer, a body for the content and a click blocker, then wires the controller and
 * animator to them. BarePopup returns that shell as it is, while Popup sizes the body and adds a
 * panel, title and close button as its options ask. The clips fade the whole root but scale just
 * the body, and their events tell the controller when each one starts and ends.
 */
#include <algorithm>

#include "content/kit/kit.h"
#include "engine/anim/animator.h"
#include "game/core/screens/popup_animator_controller.h"

namespace kit {
namespace {

constexpr float kOpenSeconds = 0.32f;
constexpr float kCloseSeconds = 0.2f;

void AddClips(PopupAnimatorController& popup, CanvasGroup& fade, float smallest, float linger) {
  using Controller = PopupAnimatorController;
  // The lambda is used long after this call. Its capture refers to the CanvasGroup itself, which
  // sits on the same root as the animator.
  const auto alpha = [&fade](float value) { fade.alpha = value; };
  // With a linger of 0.5 the popup stays whole for 0.5 seconds, then fades and shrinks until 0.7,
  // when the end event fires.
  const float closed = linger + kCloseSeconds;
  Animator& animator = *popup.animator;
  animator.unscaled = true;
  // A popup that is shown without its open clip is simply there.
  animator.AddState("Rest").Curve(fade, alpha, {{0, 1}}).Scale(popup.mainContentRect, {{0, 1}});
  animator.AddState("Open")
      .When(Controller::openBool)
      .Curve(fade, alpha, {{0, 0}, {kOpenSeconds / 2, 1}})
      .Scale(popup.mainContentRect, {{0, smallest}, {kOpenSeconds, 1, Ease::OutBack}})
      .Event(0, {&popup, &Controller::StartEventAnimOpenPopup})
      .Event(kOpenSeconds, {&popup, &Controller::EndEventAnimOpenPopup});
  animator.AddState("Close")
      .When(Controller::closeBool)
      .Curve(fade, alpha, {{0, 1}, {linger, 1}, {closed, 0, Ease::InQuad}})
      .Scale(popup.mainContentRect, {{0, 1}, {linger, 1}, {closed, smallest, Ease::InBack}})
      .Event(0, {&popup, &Controller::StartEventAnimClosePopup})
      .Event(closed, {&popup, &Controller::EndEventAnimClosePopup});
}

PopupFrame AddShell(Object& root, float dim, float smallest, float linger = 0) {
  Blocker(root, "dim", dim);
  Object& body = Cover(root, "body");
  body.springsOpen = true;
  auto& popup = root.Add<PopupAnimatorController>();
  popup.mainContentRect = body;
  popup.animator = root.Add<Animator>();
  popup.blockClickObj = Blocker(root, "blockClickObj");
  popup.blockClickObj->Add<SortingGroup>(Sorting("UI", 1));  // Over whatever the builder adds to the root later.
  popup.blockClickObj->SetActive(false);
  // AddClips reads the popup's animator and mainContentRect, so both must be set before this.
  AddClips(popup, root.Add<CanvasGroup>(), smallest, linger);
  return {body, popup};
}

}  // namespace

PopupFrame BarePopup(Object& root, float dim) { return AddShell(root, dim, 0.9f); }

PopupFrame Popup(Object& root, const PopupOptions& options) {
  PopupFrame frame = AddShell(root, options.dim, 0.6f, options.linger);
  Object& body = frame.body;
  // The shell's body covers the root, as BarePopup leaves it. Here it becomes a centred box
  // instead.
  body.SetAnchor(kCenter);
  body.sizeDelta = options.size;
  Panel(body, "frame", {{0, -8}, options.size + Vec2{0, 16}}, options.dark);
  if (!options.dark) {
    Picture(body, "sprig", "ui/kit/sprig", {.at = {26, -26}, .anchor = kTopLeft}).GetObject().SetLocalRotation(10);
  }
  if (!options.title.empty()) {
    // The ribbon leaves 220 of the width free, up to a limit: a popup 1000 wide gets 780, one 1200
    // wide gets 860.
    const Vec2 size{std::min(options.size.x - 220, 860.f), 146};
    frame.title = Ribbon(body, "title", {options.title, {0, -18}, size, kTop, 0, options.color});
  }
  if (!options.closeButton.empty()) {
    frame.closeButton = CloseButton(body, options.closeButton, {.at = {-22, -22}, .anchor = kTopRight});
  }
  return frame;
}

}  // namespace kit
