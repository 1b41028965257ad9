/*
 * Builds the HUD that a lesson runs under and hands its parts to a TutorialPlayMenu through that
 * component's fields. BuildTutorialHud adds the menu first, and the helpers then hang the title,
 * the controls, the objective, the guide's talk and the ending on the same root. The bubbles of
 * all three lessons are built whichever night it is; only the title depends on the night. What has
 * to wait for its moment is built here and switched off through Hidden, so that the menu finds it
 * ready.
 */
#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/nights/hud.h"
#include "content/nights/lesson/tutorial.h"
#include "engine/anim/skeleton.h"
#include "game/characters/controls/single_joystick.h"
#include "game/night/hud/hud_slots.h"
#include "game/night/lesson/tutorial_play_menu.h"
#include "game/night/nights.h"

namespace {

using Action = ControlButtonPlayer::TYPE_BUTTONCONTROL;

struct Lesson {
  const char* title;
  // The menu's array that takes this lesson's bubbles. As a pointer to a member it lets one loop
  // in AddGuide fill a different array for each lesson.
  TutorialPlayMenu::Bubbles TutorialPlayMenu::*bubbles;
  // Entry i becomes bubble i of the menu's array, so the order here is the order there.
  std::array<const char*, 3> talk;
};

// By night.
constexpr Lesson kLessons[] = {
    {"LESSON: LOST CHICKS",
     &TutorialPlayMenu::talkBabyObj,
     {"Hello, little acorn! Six chicks are home, but one is still lost.",
      "Walk with the stick or the arrow keys. Touch the chick to pick it up.",
      "Ouch! That was the heron. Next time, run! Now carry the chick to the nest."}},
    {"LESSON: NIGHT SHIFT",
     &TutorialPlayMenu::talkMissionObj,
     {"The glasshouse needs looking after. Tonight's jobs are at the top.",
      "Walk to the water pump, then tap the green button to work it.",
      "Job done, but Tizzara heard you! Look around before you start a job."}},
    {"LESSON: RED DROPS",
     &TutorialPlayMenu::talkBloodHuntObj,
     {"The seedlings need beet juice. One more drop will fill the vat.",
      "Find Marlowick the beetroot, and bump into him to fill your tube.",
      "The stone toad leaps, so keep your distance! Now take the juice to the vat."}},
};

// A dark plate behind the lesson's title, so that it reads over whatever of the garden lies under it. It grows and
// fades in with the title.
class TitlePlate : public Component {
 public:
  explicit TitlePlate(Ref<Text> title) : title_(title) {}

  // The plate is a sibling of the title and inherits nothing from it, so it copies the scale and
  // the alpha each frame. Only the alpha is taken: the plate keeps its own colour.
  void OnLateUpdate() override {
    GetObject().SetLocalScale(title_->GetObject().LocalScale());
    Get<Image>()->color.a = title_->color.a;
  }

 private:
  Ref<Text> title_;
};

void AddTitle(TutorialPlayMenu& hud, const char* title) {
  constexpr Vec2 kAt{0, -84};
  constexpr float kHeight = 108, kPadding = 96;
  Object& plate = kit::Picture(hud.GetObject(), "titlePlate", "nights/hud/plate", {kAt, {}, kit::kTop}).GetObject();
  hud.titleText =
      kit::Heading(hud.GetObject(), "titleText", {.text = title, .at = kAt, .anchor = kit::kTop, .fontSize = 68});
  // The width follows from the text, so the title has to exist before the plate gets its size. A
  // title 700 wide gets a plate 796 wide.
  plate.SetSize({hud.titleText->PreferredSize().x + kPadding, kHeight});
  plate.Add<TitlePlate>(hud.titleText);
}

// Returns the object it switches off, so that a field can be set and its object hidden in one
// expression.
Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

void AddControls(TutorialPlayMenu& hud) {
  Object& root = hud.GetObject();
  Object& controls = kit::Cover(root, "controls");
  hud.singleJoyStick = nights::AddStick(controls, "singleJoyStick");
  Hidden(hud.singleJoyStick->GetObject());
  hud.attackHandButton = nights::AddActionButton(controls, "attackHandButton", Action::HANDSHOOT);
  hud.missionButton = nights::AddActionButton(controls, "missionButton", Action::MISSION);
  Object& button = hud.missionButton->GetObject();
  // The group starts disabled, so the button keeps its ordinary place in the drawing order until
  // the group is enabled.
  hud.missionButtonLayer = button.Add<SortingGroup>(Sorting("UI", 1));
  hud.missionButtonLayer->SetEnabled(false);
  // A child of the button, so it shows only while the button does.
  hud.handTouchMission = Hidden(kit::PointingHand(button, "handTouchMission", {40, -30}));
}

void BuildSmallSlot(Object& root) {
  // The night's own slot comes first: it brings the SlotItemsIngame that is fetched below, and its
  // size is then replaced by the smaller one.
  nights::BuildItemSlot(root);
  root.SetSize({70, 70});
  root.Get<SlotItemsIngame>()->sizeOriginal = {76, 76};
}

void AddObjective(TutorialPlayMenu& hud) {
  Object& holder = kit::Group(hud.GetObject(), "objective", {.at = {0, -204}, .anchor = kit::kTop});
  // Both displays below are laid out in the holder's units: the counter, 330 wide, covers 478.5 of
  // the HUD's.
  holder.SetLocalScale(1.45f);
  hud.itemCollectRect = Hidden(kit::Group(holder, "itemCollectRect"));
  hud.itemCollectRect->Add<LayoutGroup>(LayoutGroup::Options{.spacing = {38, 0}});
  hud.itemCollectRect->Add<Image>("nights/hud/plate");
  // Stored, not called: the row starts without slots.
  hud.slotTemplate = BuildSmallSlot;

  Object& counter =
      kit::Picture(holder, "itemDisplayMissionObj", "nights/hud/plate", {{0, -14}, {330, 120}}).GetObject();
  kit::Picture(counter, "icon", "nights/props/drop", {{-112, 2}, {64, 74}});
  hud.valueMachineDisplayText =
      kit::Label(counter, "valueMachineDisplayText", {.at = {34, 2}, .size = {220, 100}, .fontSize = 38});
  hud.itemDisplayMissionObj = Hidden(counter);
}

// The size to end at is read when the tween is made, so the caller's scale is kept: an object at
// scale 1 starts at 0.5, overshoots a little and settles at 1.
void SpringIn(Object& object) {
  object.Add<TweenAnimation>([](Object& shown) {
    const Vec2 size = shown.LocalScale();
    shown.SetLocalScale(size * 0.5f);
    return Tween::Scale(shown, size, 0.3f).Ease(Ease::OutBack);
  });
}

void AddGuide(TutorialPlayMenu& hud) {
  Object& corner = kit::Group(hud.GetObject(), "guide", {.anchor = kit::kBottom});
  hud.grobbelSkeleton = cast::Figure(corner, "grobbelSkeleton", cast::kGrobbel, {.at = {-700, 30}, .scale = 0.95f});
  SpringIn(Hidden(hud.grobbelSkeleton->GetObject()));
  // The nine bubbles share one spot and would cover each other if they did not all start hidden.
  for (const Lesson& lesson : kLessons) {
    for (size_t i = 0; i < lesson.talk.size(); ++i) {
      const kit::TextOptions words{.text = lesson.talk[i], .at = {220, 190}, .size = {1180, 220}, .fontSize = 60};
      // SpeechBubble returns its text. The bubble is the text's parent, and that is what must be
      // shown, hidden and scaled, or the tail would stay behind.
      Object& bubble = *kit::SpeechBubble(corner, "talk", words).GetObject().Parent();
      // The guide stands beside the bubble, not under it.
      Object& tail = *bubble.Find("tail");
      tail.SetAnchor(kit::kLeft);
      tail.SetLocalPosition({-13, 10});
      tail.SetLocalRotation(-90);
      SpringIn(bubble);
      (hud.*lesson.bubbles)[i] = Hidden(bubble);
    }
  }
}

void AddEnding(TutorialPlayMenu& hud) {
  // Without a picture and at alpha 0 it is unseen, yet it would still take the taps meant for the
  // controls. It therefore stays inactive until the menu wants it.
  Image& dimmer = kit::Cover(hud.GetObject(), "blockClickImage").Add<Image>(Sprite(), Color{0, 0, 0, 0});
  dimmer.blocksInput = true;
  hud.blockClickImage = dimmer;
  Hidden(dimmer.GetObject());
  Object& ending = kit::Cover(hud.GetObject(), "ending");
  hud.tutorialCompleteText =
      kit::Heading(ending, "tutorialCompleteText", {.text = "LESSON LEARNED!", .at = {0, 190}, .fontSize = 150});
  // The line and the confetti below are children of this object, so showing it brings up all three
  // together.
  Object& text = Hidden(hud.tutorialCompleteText->GetObject());
  kit::Label(text, "next", {.text = "Now for the real night...", .at = {0, -400}, .fontSize = 64, .color = kit::kGold});
  effects::ConfettiRain(text, "confetti").GetObject().SetLocalPosition({0, -190});
}

}  // namespace

void BuildTutorialHud(Object& root) {
  auto& hud = root.Add<TutorialPlayMenu>();
  const size_t night = Night::Current();
  // A night beyond the table gets the plain title instead of a read past its end: nights 0 to 2
  // have their own, night 3 reads "LESSON".
  const char* title = night < std::size(kLessons) ? kLessons[night].title : "LESSON";
  AddTitle(hud, title);
  AddControls(hud);
  AddObjective(hud);
  AddGuide(hud);
  AddEnding(hud);
}
