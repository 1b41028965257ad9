/*
 * Steps one animator and compares the words its callbacks leave in a log, which shows both what
 * was reported and in what order. The fixture sets up Idle, the entry state, and Run; tests add
 * further states as they need them.
 */
#include "engine/anim/animator.h"

#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    animator.AddState("Idle").OnEnter(Note("idle"));
    animator.AddState("Run").OnEnter(Note("run"));
  }

  Callback<> Note(std::string word) {
    return {object, [this, word] { heard += word + " "; }};
  }
  // Empties the log, so the next check sees just what came after.
  std::string Heard() { return std::exchange(heard, {}); }

  Animator& animator = Spawn<Animator>();
  Object& object = animator.GetObject();
  std::string heard;
};

// Sets its trigger late in the frame; the animator still takes it up within the same step.
struct LateTrigger : Component {
  void OnLateUpdate() override { Get<Animator>()->SetTrigger("Run"); }
};

TEST_F(AnimatorTest, TriggersResolveInOrderWithinTheFrameEvenWhenPaused) {
  Time::SetScale(0);
  for (const char* trigger : {"Run", "Unknown", "Idle", "Run"}) animator.SetTrigger(trigger);
  EXPECT_EQ(Heard(), "");
  Step();
  // The first idle is the entry state. Run, though set twice, is entered once and after Idle;
  // Unknown matches no state and is passed over.
  EXPECT_EQ(Heard(), "idle idle run ");
  object.Add<LateTrigger>();
  Step();
  EXPECT_EQ(Heard(), "run ");
}

TEST_F(AnimatorTest, RebindAndAZeroUpdateReportTheEntryStateAtOnce) {
  animator.Play("Run");
  Step();
  animator.SetTrigger("Run");
  // Drops the pending Run trigger too: the step further down leaves the animator in Idle.
  animator.Rebind();
  animator.Update(0);
  EXPECT_EQ(Heard(), "run idle ");
  Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_THROW(animator.Play("Unknown"), std::out_of_range);
}

TEST_F(AnimatorTest, AClipDrivesItsCurvesAndFiresItsEvents) {
  animator.unscaled = true;
  Time::SetScale(0);
  animator.AddState("Open")
      .When("open")
      .Scale(object, {{0, 0}, {0.5f, 2, Ease::Linear}})
      .Event(0.5f, Note("end"))
      .Event(0, Note("start"));
  animator.SetBool("open", true);
  Step();
  EXPECT_EQ(object.LocalScale().x, 0);
  RunFor(0.25f);
  EXPECT_NEAR(object.LocalScale().x, 1, 1e-3f);
  EXPECT_TRUE(animator.IsPlaying());
  // Setting a bool to the value it has doesn't restart the clip, which still ends at 0.25 + 0.25 =
  // 0.5 seconds.
  animator.SetBool("open", true);
  RunFor(0.25f);
  EXPECT_EQ(object.LocalScale().x, 2);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(Heard(), "idle start end ");
}

TEST_F(AnimatorTest, ALoopRepeatsItsEventsAndFreezesWhileDisabled) {
  animator.AddState("Spin").When("spin").Looping().Event(0.5f, Note("turn"));
  animator.AddState("Rest").When("spin", false).OnEnter(Note("rest"));
  animator.SetBool("spin", true);
  EXPECT_TRUE(animator.IsPlaying());
  RunFor(1.25f);
  EXPECT_FALSE(animator.IsPlaying());  // A loop is steady motion, not a clip on its way to an end.
  animator.SetEnabled(false);
  RunFor(2);
  animator.SetEnabled(true);
  // Turns fall at 0.5, 1 and 1.5 seconds of running time. 1.25 + 0.3 = 1.55 reaches the third, as
  // the 2 disabled seconds don't count.
  RunFor(0.3f);
  animator.SetBool("spin", false);
  RunFor(1);
  EXPECT_EQ(Heard(), "idle turn turn turn rest ");
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectEndsTheClipAndNothingFiresWhileInactive) {
  // Both events are due at 0.1 seconds; the first hides the object, so the second must not fire.
  animator.AddState("Close").Event(0.1f, {object, [this] { object.SetActive(false); }}).Event(0.1f, Note("late"));
  animator.Play("Close");
  RunFor(0.5f);
  animator.Rebind();
  animator.Update(0);
  EXPECT_EQ(Heard(), "");
  object.SetActive(true);
  Step();
  EXPECT_EQ(Heard(), "idle ");
}

}  // namespace
