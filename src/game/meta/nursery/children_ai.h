#pragma once

#include "game/night/hiders/character_manager.h"

class NavAgent;

// Somebody in the nursery, a child or the player's own character. It walks to a random free point, rests, and after
// each rest sets off again with even odds.
class ChildrenAI : public CharacterManager {
 public:
  enum class STATECHARACTER_MACHINE { IDLE, MOVEAI };

  Ref<NavAgent> agent;
  Ref<Collider> boxCollision;
  std::vector<std::string> lstAnimIdle;
  std::vector<std::string> lstAnimRun;
  // How much slower than a hider it walks.
  float balanceSpeed = 2.5f;

  STATECHARACTER_MACHINE state_machine = STATECHARACTER_MACHINE::IDLE;
  Vec2 posMove;
  bool isCanMove = true;
  // Sets off after a rest for certain.
  bool isAutoMove = false;
  bool isDance = false;
  float timeIdle = 0;
  // Called at its first arrival only.
  Callback<> callbackStopMove;

  void StartChildren();
  void Init();
  void MovePathAI();
  void SetPosTarget(Vec2 point);
  Vec2 GetPosMove() const;
  void SetSkin(int skin);
  void SetSkin(const std::string& path);
  void CheckDirFace();
  void MoveAI();
  void StopAI();
  // Cuts its rest short.
  void SetTime();
  void SetAnimation() override;

  // The two halves of a scripted walk. It stays until it is sent, and then sets off in the next frame.
  void Stay();
  void SendTo(Vec2 point);

  void OnStart() override {}
  void OnUpdate() override;

 private:
  void Rest();
  void Play(const std::string& animation);

  std::string strAnim_;
  bool isRunEndPoint_ = false;
};
