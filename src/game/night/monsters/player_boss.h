#pragma once

#include "game/night/monsters/boss_manager.h"

class AfterImage;
class PointLight;
class RigidBody;
class SingleJoystick;
class TweenAnimation;

// A carrier that the player steers, in the monster roles. The attack button grabs the nearest hider in reach, who is
// then to be carried to a hole pipe.
class PlayerBoss : public BossManager {
 public:
  Ref<RigidBody> rb2D;
  // Shows while somebody is in reach.
  Ref<TweenAnimation> warningAttack;
  Ref<PointLight> lightBodyNormal;
  Ref<AfterImage> ghost;
  // Added to the speed while it carries, and by the speed booster.
  float plusSpeed = 0;
  float skillSpeed = 0;

  // Applies the boosters taken for this level.
  void CheckDataSkill();

  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  void SetAttack() override;
  void GlobalLight_Skill() override;
  void Accelation_Skill() override;
  void WinState() override;
  void LoseState() override;
  void MoreTime() override;

 protected:
  explicit PlayerBoss(TypeCharacter role) : role_(role) {}
  void End_EventAttackExactly() override;
  void OnCatch() override;

 private:
  void Init();
  Routine WaitJoystick();
  void GetIndexJoystick();
  void CheckTargetAttack();
  void Move_rb2D();
  void HideHintAndTrail();

  TypeCharacter role_;
  Ref<SingleJoystick> joystick_;
  Vec2 move_arrow_;
};

class BossPlushkoControl : public PlayerBoss {
 public:
  BossPlushkoControl() : PlayerBoss(TypeCharacter::PlushkoMonster) {}
};

class BossSpindraControl : public PlayerBoss {
 public:
  BossSpindraControl() : PlayerBoss(TypeCharacter::SpindraMonster) {}
};

class BossCubbetControl : public PlayerBoss {
 public:
  BossCubbetControl() : PlayerBoss(TypeCharacter::CubbetMonster) {}
};
