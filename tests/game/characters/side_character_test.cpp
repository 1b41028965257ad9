/*
 * Builds a side-view character and checks its states, hits, label and controls. Runner replaces
 * two hooks of CharacterBase with counters, so a test can see how often a state was entered or a
 * jump released. Movement is read back as velocity, which follows from the stats given to the
 * builder.
 */
#include "engine/input/input.h"
#include "game/characters/side/character_base.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/characters/side/control_character.h"
#include "support/engine_test.h"

namespace {

struct Runner : CharacterBase {
  void MoveState() override { ++entries; }
  void JumpRelease() override { ++releases; }
  int entries = 0;
  int releases = 0;
};

class SideCharacter : public EngineTest {
 protected:
  // Members are initialized before this body runs, so the runner already exists and gets its first
  // frame here.
  SideCharacter() { Step(); }

  Runner& runner = *Instantiate("runner", [](Object& root) {
                      root.Add<RigidBody>();
                      root.Add<CharacterMovementBase>();
                      auto& made = root.Add<Runner>();
                      // Set inside the builder, so the stats are in place before the first hook
                      // runs.
                      made.SetCharacterStats({.maxHealth = 3, .moveSpeed = 4, .jumpForce = 5, .inviolableTime = 0.5f});
                      made.AutoReferences();
                    }).Get<Runner>();
};

TEST_F(SideCharacter, AStateIsEnteredAgainOnlyOnRequest) {
  runner.ChangeState(CharacterState::Move);
  runner.ChangeState(CharacterState::Move);
  EXPECT_EQ(runner.entries, 1);
  runner.ChangeState(CharacterState::Move, true);
  EXPECT_EQ(runner.entries, 2);
}

TEST_F(SideCharacter, AHitBuysAMomentOfSafetyAndTheLastOneStopsIt) {
  runner.Hit(1);
  runner.Hit(1);
  // The second hit falls within the 0.5 seconds of safety and costs nothing: 3 - 1 = 2.
  EXPECT_EQ(runner.currentHealth, 2);
  RunFor(0.6f);
  runner.Hit(3);
  // A hit of 3 on a health of 2 stops at 0. The dead runner then ignores both Move and Jump.
  EXPECT_EQ(runner.currentHealth, 0);
  EXPECT_TRUE(runner.IsDead());
  runner.Move({1, 0});
  runner.Jump();
  EXPECT_EQ(runner.CurrentVelocity(), Vec2{});
}

TEST_F(SideCharacter, ALabelsBoosterDrainsFromItsLatestStartAndThenPulses) {
  auto& label = Spawn<CharacterCanvasController>();
  Object& icon = label.GetObject().AddChild("skillImage");
  label.skillImage = icon.Add<Image>();
  label.skillProgress = icon.AddChild("skillProgress").Add<Image>();
  label.CountdownSkillEffect(1);
  RunFor(0.5f);
  label.CountdownSkillEffect(2);
  RunFor(1);
  // The second start replaced the first, so 1 of its 2 seconds is left. The first countdown would
  // have run out by now.
  EXPECT_NEAR(label.skillProgress->fillAmount, 0.5f, 0.03f);
  RunFor(1.4f);
  // 0.4 seconds after the end the icon is swollen, and half a second later it is back at its own
  // size.
  EXPECT_NEAR(icon.LocalScale().x, 1.2f, 0.02f);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
}

TEST_F(SideCharacter, ArrowsSteerAlongTheirAxisAndTheKeyJumps) {
  auto& control = Spawn<ControlCharacter>();
  control.characterControl = runner;
  control.controlType = ControlCharacter::ControlType::ArrowButton;
  control.buttonControlType = ControlCharacter::ButtonControlType::TwoWaysHorizontal;
  control.buttonControlObject = control.GetObject().AddChild("arrows");
  control.buttonControlObject->Add<AxisButton>(Vec2{-1, 0}).OnPointerDown({});
  Input::Current().FeedKey("Space", true);
  Step(3);
  // The held arrow gives -1 * moveSpeed 4 along x, and Space gives jumpForce 5 along y.
  EXPECT_EQ(runner.CurrentVelocity(), (Vec2{-4, 5}));
  Input::Current().FeedKey("Space", false);
  Step(3);
  EXPECT_EQ(runner.releases, 1);

  control.SetCanControl(false);
  Input::Current().FeedKey("Space", true);
  Step();
  EXPECT_EQ(runner.CurrentVelocity().y, 5);
}

}  // namespace
