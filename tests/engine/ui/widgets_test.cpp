/*
 * Feeds touches and keys to widgets on a canvas and checks what they report. Elements are added
 * inactive, wired, and then switched on. Touches are given in canvas coordinates, turned into
 * screen coordinates and followed by a Step, so each phase gets its own frame. Handlers append to
 * the string heard, which Heard returns and empties.
 */
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace {

class Widgets : public EngineTest {
 protected:
  // An inactive, touchable element, to be switched on when it is wired.
  template <class T>
  T& Add(Vec2 at, Vec2 size, Ref<Object> parent = nullptr) {
    Object& object = (parent ? *parent : canvas.GetObject()).AddChild("element", at);
    object.SetActive(false);
    object.sizeDelta = size;
    object.Add<EmptyGraphic>().blocksInput = true;
    return object.Add<T>();
  }

  Button& AddButton(const std::string& name, Vec2 at, Ref<Object> parent = nullptr) {
    Button& button = Add<Button>(at, {200, 200}, parent);
    button.onPress.Connect(button, [this, name] { heard += name + ".down "; });
    button.onRelease.Connect(button, [this, name] { heard += name + ".up "; });
    button.onClick.Connect(button, [this, name] { heard += name + ".click "; });
    button.SetActive(true);
    return button;
  }

  void Feed(Touch::Phase phase, Vec2 at, int finger = 0) {
    Input::Current().FeedTouch({phase, finger, canvas.CanvasToScreen() * at});
    Step();
  }
  // The hold lies between the move and the release, which is what makes a swipe slow. Tap is a
  // drag over no distance.
  void Drag(Vec2 from, Vec2 to, float hold = 0) {
    Feed(Touch::Phase::Down, from);
    Feed(Touch::Phase::Move, to);
    RunFor(hold);
    Feed(Touch::Phase::Up, to);
  }
  void Tap(Vec2 at) { Drag(at, at); }
  std::string Heard() { return std::exchange(heard, {}); }

  Canvas& canvas = Spawn<Canvas>();
  std::string heard;
};

TEST_F(Widgets, OnlyTheTopmostButtonHearsAFingerAlsoWhilePaused) {
  Button& under = AddButton("under", {0, 0});
  Button& over = AddButton("over", {50, 0});
  Time::SetScale(0);
  // Both buttons are 200 wide, so 20 lies within each, and the one added later is on top.
  Tap({20, 0});
  EXPECT_EQ(Heard(), "over.down over.up over.click ");
  // -80 is outside over but still on under, which hears nothing of a finger that did not go down
  // on it.
  Drag({20, 0}, {-80, 0});
  EXPECT_EQ(Heard(), "over.down over.up ") << "a finger that slid off must not click";
  // A button that cannot be used still blocks the finger, so under hears nothing of this tap.
  over.SetInteractable(false);
  Tap({20, 0});
  under.SetActive(false);
  // A click from code works even on an inactive button.
  under.Click();
  EXPECT_EQ(Heard(), "under.click ");
}

TEST_F(Widgets, AButtonThatMovesFromUnderAStillFingerIsStillClicked) {
  Button& growing = AddButton("growing", {0, 0});
  Feed(Touch::Phase::Down, {80, 0});
  // The button now spans 200 to 400, away from the finger at 80. The click still counts, as the
  // finger itself did not move.
  growing.GetObject().SetLocalPosition({300, 0});
  Feed(Touch::Phase::Up, {80, 0});
  EXPECT_EQ(Heard(), "growing.down growing.up growing.click ");
}

TEST_F(Widgets, FingersAreIndependentAndLosingFocusClicksNothing) {
  AddButton("a", {-300, 0});
  AddButton("b", {300, 0});
  Feed(Touch::Phase::Down, {-300, 0}, 1);
  Tap({300, 0});
  // Ends the touch that finger 1 still holds on a: it gets its up, but no click.
  Input::Current().ReleaseAll();
  Step();
  EXPECT_EQ(Heard(), "a.down b.down b.up b.click a.up ");
}

TEST_F(Widgets, ASliderFollowsAFingerBeyondItselfAndReportsWritesFromCode) {
  Slider& slider = Add<Slider>({0, 0}, {400, 60});
  slider.maxValue = 100;
  std::vector<int> values;
  slider.onValueChanged.Connect(slider, [&](float value) { values.push_back(std::lround(value)); });
  slider.SetActive(true);
  // The slider spans -200 to 200, so -100 gives 25 and 100 gives 75, even with the finger 400
  // above it. The 500 written later is limited to 100 and reported too.
  Drag({-100, 0}, {100, 400});
  slider.SetValue(500);
  EXPECT_EQ(values, (std::vector{25, 75, 100}));
}

TEST_F(Widgets, PagesTurnForAQuickSwipeAndSpringBackFromASlowOne) {
  PagedView& view = Add<PagedView>({0, 0}, {800, 400});
  view.content = view.GetObject().AddChild("pages");
  for (int i = 0; i < 3; ++i) view.content->AddChild("page");
  AddButton("cell", {}, view.content->Child(1));
  view.startingPage = 1;
  view.onPageChanged.Connect(view, [&](int page) { heard += "page" + std::to_string(page) + " "; });
  view.SetActive(true);
  Step();
  // The same 200 units are dragged in both swipes, and only the hold differs. Neither clicks the
  // cell, since the drag takes the finger over.
  Drag({0, 0}, {-200, 0}, 0.5f);
  RunFor(1);
  // page1 is the report of the starting page; springing back adds none.
  EXPECT_EQ(Heard(), "page1 cell.down cell.up ");
  Drag({0, 0}, {-200, 0});
  RunFor(1);
  EXPECT_EQ(Heard(), "cell.down cell.up page2 ");
  // Page 2 is the last of three, which is the far end of the scroll range.
  EXPECT_FLOAT_EQ(view.Share(), 1);
}

TEST_F(Widgets, ATextFieldCountsCharactersAndKeepsTheKeysFromTheGame) {
  TextField& field = Add<TextField>({0, 0}, {400, 100});
  field.label = field.GetObject().Add<Text>();
  field.characterLimit = 3;
  field.onEndEdit.Connect(field, [&](const std::string& value) { heard += value; });
  field.SetActive(true);
  Input& input = Input::Current();
  Tap({0, 0});
  // The limit counts characters, not bytes: ë is two bytes in UTF-8, yet Zoë fits and the y is
  // dropped. Backspace removes the whole ë, and é takes its place.
  input.FeedText("Zoëy");
  input.FeedKey("Backspace", true);
  input.FeedText("é");
  input.FeedKey("D", true);
  Step();
  EXPECT_EQ(input.Axis("Horizontal"), 0);
  // Beyond the field's edge at 200, so the editing ends. The D is still held and now reaches the
  // game's axis.
  Tap({600, 0});
  EXPECT_EQ(Heard(), "Zoé");
  EXPECT_EQ(input.Axis("Horizontal"), 1);
}

TEST_F(Widgets, ATapSelectsTheLineAndOnlyReturnEndsTheEditingForTheGameToo) {
  TextField& field = Add<TextField>({0, 0}, {400, 100});
  field.label = field.GetObject().Add<Text>();
  field.SetValue("Player #4587");
  field.SetActive(true);
  Input& input = Input::Current();
  // Down and up arrive before one Step, so the press must be noticed even though the key is no
  // longer held.
  const auto press = [&](std::string key) {
    input.FeedKey(key, true);
    input.FeedKey(key, false);
    Step();
  };
  Tap({0, 0});
  EXPECT_TRUE(field.IsAllSelected());
  // Replaces the whole line, since the tap selected it.
  input.FeedText("Mo");
  Step();
  EXPECT_EQ(field.Value(), "Mo");
  press("Escape");
  // Escape is used up by the field, whereas Return below ends the editing and is seen by the game
  // as well.
  EXPECT_FALSE(field.IsEditing() || input.WasKeyPressed("Escape"));

  Tap({0, 0});
  press("Backspace");
  EXPECT_EQ(field.Value(), "");
  input.FeedText("Pip");
  Step();
  Tap({0, 0});  // A second tap: the caret goes to the end.
  press("Backspace");
  EXPECT_EQ(field.Value(), "Pi");
  press("Return");
  EXPECT_FALSE(field.IsEditing());
  EXPECT_TRUE(input.WasKeyPressed("Return"));
}

TEST_F(Widgets, AGridClosesUpOverInactiveChildren) {
  Object& grid = canvas.GetObject().AddChild("grid");
  for (int i = 0; i < 4; ++i) grid.AddChild("cell").sizeDelta = {100, 50};
  grid.Add<LayoutGroup>(LayoutGroup::Options{.columns = 2, .spacing = {20, 10}});
  grid.Child(1).SetActive(false);
  Step();
  // Cells 0, 2 and 3 fill the grid. Two columns lie (100 + 20) / 2 = 60 either side of the middle
  // and two rows (50 + 10) / 2 = 30, and the single cell of the last row is centered.
  EXPECT_VEC_NEAR(grid.Child(2).LocalPosition(), 60, 30, 1e-3);
  EXPECT_VEC_NEAR(grid.Child(3).LocalPosition(), 0, -30, 1e-3);
}

}  // namespace
