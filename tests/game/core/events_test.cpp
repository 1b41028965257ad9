/*
 * Checks the event dispatcher with listeners that append their letters to one shared string, which
 * then shows who was called and in which order. The fixture registers a, b and c for the Lose
 * event; Post clears the string, posts that event and returns what was heard. The tests change the
 * registrations between posts or, through the then hook, in the middle of one.
 */
#include "game/core/events.h"

#include "game/core/game_enums.h"
#include "support/engine_test.h"

namespace {

class Ear : public Component {
 public:
  void Hear() {
    *heard += letter;
    // Runs after the letter is written, so a listener that throws here still shows up in the
    // string.
    if (then) then();
  }
  void HearTask(MissionIngameName task) { *heard += NameOf(task); }
  void HearAnything(Ref<Component> sender, EventParam param) {
    *heard += sender.As<Ear>()->letter + (param.HasValue() ? "+" : "-");
  }

  std::string letter;
  std::string* heard = nullptr;
  std::function<void()> then;
};

class EventsTest : public EngineTest {
 protected:
  Ear& Listen(std::string letter) {
    Ear& ear = Spawn<Ear>();
    ear.letter = std::move(letter);
    ear.heard = &heard;
    RegisterListener(&ear, EventID::Lose, &Ear::Hear);
    return ear;
  }
  std::string Post() {
    heard.clear();
    PostEvent(nullptr, EventID::Lose);
    return heard;
  }

  std::string heard;
  // Declared after heard, whose address each Ear keeps; the order of these three is the order in
  // which they register.
  Ear& a = Listen("a");
  Ear& b = Listen("b");
  Ear& c = Listen("c");
};

TEST_F(EventsTest, RemovesOneRegistrationOfOneMemberAtATime) {
  RegisterListener(&a, EventID::Lose, &Ear::Hear);
  RemoveListener(&b, EventID::Lose, &Ear::HearTask);
  // The second registration of a counts as one more, and removing HearTask from b leaves its Hear
  // alone. The removal below takes the earlier one of a, hence "bca".
  EXPECT_EQ(Post(), "abca");
  RemoveListener(&a, EventID::Lose, &Ear::Hear);
  EXPECT_EQ(Post(), "bca");
  // Without a listener, the call clears the whole event.
  EventDispatcher::RemoveListener(EventID::Lose);
  EXPECT_EQ(Post(), "");
}

TEST_F(EventsTest, DropsAListenerThatFailsAndGoesOn) {
  b.then = [] { throw std::runtime_error("slipped"); };
  EXPECT_EQ(Post(), "abc");
  // The exception is recorded as a failure instead of leaving PostEvent, and c is still reached.
  // From the next post on, b is no longer called.
  EXPECT_EQ(Failures::Take().size(), 1u);
  EXPECT_EQ(Post(), "ac");
}

TEST_F(EventsTest, ListenersMayChangeDuringAPostAndEndWithTheirOwner) {
  // While a is being called, it removes itself and b and adds d. The running post skips b but
  // doesn't call d yet, which gives "ac".
  a.then = [this] {
    RemoveListener(&a, EventID::Lose, &Ear::Hear);
    RemoveListener(&b, EventID::Lose, &Ear::Hear);
    Listen("d");
  };
  EXPECT_EQ(Post(), "ac");
  c.GetObject().Destroy();
  Step();
  EXPECT_EQ(Post(), "d");
}

TEST_F(EventsTest, DeliversTheSenderAndTheParameter) {
  RegisterListener(&a, EventID::MissionCompleled, &Ear::HearTask);
  RegisterListener(&b, EventID::PlayerRevive, &Ear::HearAnything);
  PostEvent(&c, EventID::MissionCompleled, MissionIngameName::FindBear);
  // A parameter of 0 is still a parameter, so b notes "c+"; the post without one gives "a-".
  // Nothing clears the string in between.
  PostEvent(&c, EventID::PlayerRevive, 0);
  PostEvent(&a, EventID::PlayerRevive);
  EXPECT_EQ(heard, "FindBearc+a-");
}

}  // namespace
