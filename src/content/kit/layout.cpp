/*
 * Creates the bare objects that screens are laid out with. Group places a child by point, anchor
 * and size, Grid, Row and Column put a LayoutGroup on such a child, and Cover stretches one over
 * its parent. Blocker builds on Cover to stop input. LevelScreens gathers names in the form that
 * SceneCanvas takes as its prepared screens.
 */
#include "content/kit/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/core/run_state.h"
#include "game/core/screens/base_ui.h"
#include "game/results/win_popup_controller.h"

namespace kit {

Object& Group(Object& parent, std::string name, const Place& place) {
  Object& group = parent.AddChild(std::move(name), place.at);
  group.SetAnchor(place.anchor);
  group.sizeDelta = place.size;
  return group;
}

Object& Cover(Object& parent, std::string name) {
  Object& cover = parent.AddChild(std::move(name));
  cover.Stretch();
  return cover;
}

Object& Grid(Object& parent, std::string name, const Place& place, int columns, Vec2 spacing) {
  Object& grid = Group(parent, std::move(name), place);
  grid.Add<LayoutGroup>(LayoutGroup::Options{.columns = columns, .spacing = spacing});
  return grid;
}

Object& Row(Object& parent, std::string name, const Place& place, float spacing) {
  return Grid(parent, std::move(name), place, LayoutGroup::kRow, {spacing, 0});
}

Object& Column(Object& parent, std::string name, const Place& place, float spacing) {
  return Grid(parent, std::move(name), place, LayoutGroup::kColumn, {0, spacing});
}

Object& Blocker(Object& parent, std::string name, float dim) {
  Object& blocker = Cover(parent, std::move(name));
  // With no dimming there is nothing to draw, but a Graphic must still exist, since the line after
  // this branch gets one to set blocksInput on.
  if (dim > 0) {
    blocker.Add<Image>(Sprite(), Color::Hex(0x120c24, dim));
  } else {
    blocker.Add<EmptyGraphic>();
  }
  blocker.Get<Graphic>()->blocksInput = true;
  return blocker;
}

Object& ScrollContent(ScrollView& view) {
  Object& window = view.GetObject();
  window.Add<RectMask>();
  window.Add<EmptyGraphic>().blocksInput = true;
  // Callers fill this child and not the window, so the mask stays on the window while the content
  // can be longer and move behind it.
  view.content = window.AddChild("content");
  return *view.content;
}

Object& SceneCanvas(Object& scene, std::vector<eUIName> prepared) {
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.Add<CanvasPrefManager>();
  canvas.Add<CanvasManager>().preparedScreens = std::move(prepared);
  return canvas;
}

// Both conditions are read during the call, so the run state must already describe the level that
// is about to start.
std::vector<eUIName> LevelScreens(std::vector<eUIName> more) {
  using enum eUIName;
  more.insert(more.end(), {VictoryPopup, LosePopup, RevivePopup, MoreTimePopup, SettingPopup});
  // Only a challenge ends with its own victory, whose prizes' shine is the largest picture a level would hold.
  if (RunState::Shared().isPlayChallenge) more.push_back(VictoryChallengePopup);
  // A new skin is offered after one win in a few, and which one is known now.
  if (WinPopupController::WinFillsSkinBar()) more.push_back(NewSkinPopup);
  return more;
}

}  // namespace kit
