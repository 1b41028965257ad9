/*
 * Runs two tasks that bring a random start to a random target. For the sliders, ChangeValue
 * recounts the matches, locks those that fit and closes the popup when all do. For the thermostat,
 * taps and holds meet in Step, which moves one degree at a time and closes on the target; the
 * self-play clicks the same buttons.
 */
#include "game/tasks/popups/value_tasks.h"

#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/events.h"

namespace {

// Counts to either side: a mark at 200 accepts 197 to 203.
constexpr float kTolerance = 3;
constexpr float kSlideSeconds = 0.5f;

constexpr float kRepeatSeconds = 0.2f;
constexpr int kColdBelow = 10;
constexpr int kCoolBelow = 25;

}  // namespace

void MonitorTreeManager::OnCreate() {
  // Comes before the sliders are connected, so that setting the start values doesn't run
  // ChangeValue.
  RadomList();
  for (const Ref<Slider>& slider : listSlide) slider->onValueChanged.Connect(this, [this](float) { ChangeValue(); });
}

void MonitorTreeManager::RadomList() {
  const auto randomValueInList = [] { return static_cast<float>(Random::Range(0, kHighestValue + 1)); };
  for (size_t i = 0; i < listSlide.size(); ++i) {
    listSlide[i]->SetValue(randomValueInList());
    Object& mark = listProgressNeededImage[i]->GetObject();
    // Draws the mark again until it is out of tolerance, so no slider starts out solved: at 100,
    // marks from 97 to 103 are refused.
    do {
      mark.SetLocalPosition({mark.LocalPosition().x, randomValueInList()});
    } while (Matches(i));
  }
}

float MonitorTreeManager::Target(size_t index) const {
  return listProgressNeededImage[index]->GetObject().LocalPosition().y;
}

bool MonitorTreeManager::Matches(size_t index) const {
  return std::abs(listSlide[index]->Value() - Target(index)) <= kTolerance;
}

void MonitorTreeManager::ChangeValue() {
  // Counted afresh each time, since sliders matched earlier are met again in the loop.
  progressNumber_ = 0;
  for (size_t i = 0; i < listSlide.size(); ++i) {
    if (!Matches(i)) continue;
    ++progressNumber_;
    listLiningColorImage[i]->color = listProgressNeededImage[i]->color = kGreen;
    listSlide[i]->interactable = false;
  }
  if (progressNumber_ == std::ssize(listSlide)) Close();
}

void MonitorTreeManager::DoValue(int x) {
  const Ref<Slider> slider = listSlide[x];
  Tween::Value(slider, slider->Value(), Target(x), kSlideSeconds, [slider](float value) { slider->SetValue(value); });
  ChangeValue();
}

Routine MonitorTreeManager::SelectBtn() {
  for (int i = 0; i < std::ssize(listSlide); ++i) {
    DoValue(i);
    co_await Seconds(kSlideSeconds);
  }
}

void TemperatureManager::OnCreate() {
  const int target = temperatureRandom_ = Random::Range(minTemperature, maxTemperature + 1);
  progressTemperatureRandom_ = DrawStart();
  temperatureText->text = std::to_string(target);
  progressTemperatureText->text = std::to_string(progressTemperatureRandom_);
  // The size of a literal includes its terminator, so 11 characters are skipped, the date and the
  // separator, and the next 5 are kept as HH:MM.
  timeText->text = "TIME  " + Time::Date().ToString().substr(std::size("YYYY-MM-DD"), std::size("HH:MM") - 1);
  // A target of 9 reads cold, 10 to 24 cool, and 25 or more hot.
  temperatureRatingText->text = target < kColdBelow ? "MODE COLD" : target < kCoolBelow ? "MODE COOL" : "MODE HOT";
}

// Near either end of the range nothing is left to draw from, and the start is as close as it ever gets.
int TemperatureManager::DrawStart() const {
  // A coin toss puts the start at least 6 below or 5 above the target, so it is never solved at
  // once. With a range of 10 to 40 and a target of 20, that is 10 to 14 or 25 to 35. For a target
  // of 12 the lower side leaves only 6, which is outside the range.
  const int target = temperatureRandom_;
  if (Random::Range(0, 2) == 0) {
    const int highest = target - 6;
    const int lowest = target - 20 < minTemperature ? minTemperature : target - 15;
    return Random::Range(std::min(lowest, highest), highest + 1);
  }
  const int lowest = target + 5;
  const int end = maxTemperature + 1 < target + 20 ? maxTemperature - 4 : target + 16;
  return Random::Range(lowest, std::max(end, lowest + 1));
}

void TemperatureManager::Step(int degrees) {
  if (!IsOnTarget()) {
    progressTemperatureRandom_ += degrees;
    progressTemperatureText->text = std::to_string(progressTemperatureRandom_);
    Shot(eSoundName::ClickMiniTaskBtn);
  }
  if (IsOnTarget()) Close();
}

void TemperatureManager::Click(int degrees) {
  PostEvent(this, EventID::DoneTutMiniTask);
  Step(degrees);
}

Routine TemperatureManager::Hold(int degrees) {
  // A reference to the member, so reaching the target by holding also ends later holds of that
  // button.
  bool& check = degrees < 0 ? check1_ : check2_;
  while (check) {
    // The wait comes first, so a press shorter than 0.2 s makes no step here.
    co_await RealSeconds(kRepeatSeconds);
    Step(degrees);
    check = !IsOnTarget();
  }
}

Routine TemperatureManager::SelectBtn() {
  // Taken once: from 15 to 20 it makes five clicks. If the player's taps get there sooner, Step
  // keeps the remaining clicks from moving the value on.
  const int difference = temperatureRandom_ - progressTemperatureRandom_;
  for (int click = 0; click < std::abs(difference); ++click) {
    co_await Seconds(kRepeatSeconds);
    (difference > 0 ? btnUp : btnDown)->Click();
  }
}
