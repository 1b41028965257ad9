#pragma once

#include "game/night/monsters/boss_manager.h"

class NavAgent;

// A monster that hunts by itself. It walks between random points, runs after the nearest hider in its detection box,
// and attacks one who is in its attack box. It gets about by moving the marker that its agent follows.
class RoamingBoss : public BossManager {
 public:
  Ref<NavAgent> agent;
  // Solid, so that doors stop it; used only in the race.
  Ref<Collider> boxCollision;
  // The room that it roams in the race.
  int currentRoomTarget = 1;
  Ref<Object> targetPursue;

  // Without a level, as in a lesson, it stays where it is.
  Vec2 GetPosMove() const;
  // A point of its room near a living hider.
  // Nothing in the game calls this.
  Vec2 GetPosPatrol() const;

  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(Collider& other) override;

  void SetAttack() override;
  void WinState() override;
  void LoseState() override;
  void MoreTime() override;

 protected:
  void End_EventAttackSlip() override;
  void ScanState() override;
  void EndScanEvent() override;

  // The last word on an attack that is starting: it may clear `targetAction`, and so miss.
  virtual void Aim() {}
  virtual float TurnScale() const;
  virtual float ArrivalDistance() const { return 1.2f; }
  void ResumeWalking();

 private:
  void Init();
  void CheckDirFace();
  void MoveAI();
  void CheckTargetAttack();
  void SetGait(STATEBOSS_MACHINE gait);
  bool HasReached(Vec2 point) const { return Distance(Position(), point) <= ArrivalDistance(); }
  void RoamOnIfArrived();

  int looksBeforeSettingOut_ = 0;
};

// Grabs its victim and runs with it to the nearest hole pipe.
class CarrierBoss : public RoamingBoss {
 public:
  float missChance;

 protected:
  CarrierBoss(float chanceToMiss, int room) : missChance(chanceToMiss) { currentRoomTarget = room; }
  void Aim() override;
  void End_EventAttackExactly() override;
};

class BossPlushko : public CarrierBoss {
 public:
  BossPlushko() : CarrierBoss(0.2f, 1) {}
  Takedown TakedownOf() const override { return CarriedByPlushko(); }
};

class BossSpindra : public CarrierBoss {
 public:
  BossSpindra() : CarrierBoss(0.35f, 2) {}
  Takedown TakedownOf() const override { return CarriedBySpindrella(); }
};

class BossCubbet : public CarrierBoss {
 public:
  BossCubbet() : CarrierBoss(0.35f, 3) {}
  Takedown TakedownOf() const override { return CarriedByCubbetwick(); }
};

// Kills its victim where it stands.
class StrikerBoss : public RoamingBoss {
 protected:
  explicit StrikerBoss(eSoundName chaseCry) : chaseCry_(chaseCry) {}
  bool Animate(STATE_ANIM_BOSS state) override;
  void AnimateAttack() override;
  void End_EventAttackExactly() override;
  // Kills the target if it is still within that reach, and forgets it. Returns whether it was.
  bool Strike(Vec2 reach);

 private:
  eSoundName chaseCry_;
};

class BossKorrinBird : public StrikerBoss {
 public:
  BossKorrinBird() : StrikerBoss(eSoundName::BossKorrinBirdAppear) {}
  void AttackState() override;
  Takedown TakedownOf() const override;
  std::optional<eSoundName> BlowSound() const override { return eSoundName::BossKorrinBirdAttackRunMode; }

 protected:
  float TurnScale() const override { return localScale; }
  float ArrivalDistance() const override { return rangeToAttack.y; }
};

class BossTizzara : public StrikerBoss {
 public:
  // The remote scale does not grow it.
  static constexpr Vec2 kReach{3, 2};

  BossTizzara() : StrikerBoss(eSoundName::BossTizzaraAppear) {}
  void AttackState() override;
  void LoseState() override;
  Takedown TakedownOf() const override { return Takedown::Falls(); }
  std::optional<eSoundName> BlowSound() const override { return eSoundName::BossTizzaraAttackRunMode; }
};

// Leaps at its target, who can't get away from then on.
class BossBrummockTobb : public StrikerBoss {
 public:
  BossBrummockTobb() : StrikerBoss(eSoundName::BossBrummockTobbAppear) {}
  // The animator calls it when the leap has landed.
  void EndJumpEvent();
  void AttackState() override;
  Takedown TakedownOf() const override;
  std::optional<eSoundName> BlowSound() const override { return eSoundName::BossPunch; }

 protected:
  void AnimateAttack() override;

 private:
  void CallOffAttack();
};
