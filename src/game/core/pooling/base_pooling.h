#pragma once

#include "engine/scene/component.h"
#include "game/core/pooling/prefab_pool.h"

class ParticleSystem;

// The base of all that is taken from a pool. It parks itself again whenever it is deactivated, so whoever took it
// retires it simply by switching it off.
class BasePooling : public Component {
 public:
  ePrefabPool poolName = ePrefabPool::None;
  // The key's name. Where the two disagree, this wins.
  std::string poolNameString;
  // Which of the key's templates it was made from.
  int index = 0;
  // The holder under which the key's objects are made.
  Ref<Object> parrentTrans;

  // Runs after each hand-out, once the object is placed and active.
  virtual void Init() {}
  virtual void Disable() { SetActive(false); }
  // After that much game time, unless it is deactivated sooner.
  virtual void Disable(float time) { StartRoutine(DisableAfter(time)); }

  void SetParrentTrans(Ref<Object> trans) { parrentTrans = trans; }
  // Nothing in the game calls this.
  void ResetToParrent() { GetObject().SetParent(parrentTrans); }
  void CheckEnum();

  // A class that overrides this calls it too.
  void OnDisable() override;

 private:
  friend class PoolingManager;

  Routine DisableAfter(float time);

  bool queued_ = false;
  // Made ahead and not yet handed out.
  bool prepared_ = false;
  // Its particle systems, which take their seeds as it is first handed out, in the order they were made.
  std::vector<Ref<ParticleSystem>> unseeded_;
};
