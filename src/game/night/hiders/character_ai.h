#pragma once

#include "game/night/hiders/character_manager.h"

class BossManager;
class NavAgent;

// A companion. It roams, flees from the monsters that it sees, chatters, hides in cabinets and works the stations
// that it walks into. It carries home whatever it touches, goes looking for more late in the night, and in the race
// runs from room to room. It gets about by moving the marker that its agent follows.
class CharacterAI : public CharacterManager {
 public:
  // --- Set by the template ---
  Ref<NavAgent> agent;
  // Solid, so that doors stop it; used only in the race.
  Ref<Collider> boxCollision;
  // The chat bubble.
  Ref<Skeleton> textSkeleton;
  // What it notices around itself.
  Vec2 radiusDetect{15, 12};
  LayerMask layerComunicate;
  // How much slower than the player it is.
  float balanceSpeed = 2.5f;

  bool botUseStraw = false;
  // It is fleeing, and starts no second flight until it has arrived.
  bool runEscape = false;

  // A point to roam to: anywhere in the level or, in the race, in its room.
  Vec2 GetPosMove() const;
  // One on the far side of the companion from the monster.
  Vec2 GetPosEscape(Vec2 monster) const;
  // One close to an unfinished station, if there is any.
  // Nothing in the game calls this.
  Vec2 GetMaxPos() const;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

  void WinState() override;
  void LoseState() override;
  void StunnedState() override;
  void DeadState(BossType killer, Ref<Object> carryPoint) override;
  void MoreTime() override;

 private:
  void Init();
  void CheckDirFace();
  void MoveAI();
  Vec2 NextErrand() const;
  void FindTarget();
  void NoticeMonster(const BossManager& monster);
  void NoticeHider();
  void MaybeShowBubble();
  void CountBubbleLoop();
  void HeadFor(Vec2 goal);
  void SetWalking(bool walking);
  void Halt();
  void StopErrands();
  void ReachStation(Ref<MissionInGameController> station);
  void ReachCabinet(Ref<CabinetItem> cabinet);
  Routine DelayCompleteMission(MissionIngameName task);
  Routine DelayHideCabinetAI();
  Routine DelayStunned();

  int countShowText_ = 0;
  // The game times from which it may talk and drop a straw again.
  double timeTalk_ = 0;
  double timeDropStraw_ = 0;
  // Set while it may NOT hide, for five seconds after it did.
  bool isCanCabinet_ = false;
};
