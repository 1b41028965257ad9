#pragma once

#include "game/core/singleton.h"

class Animator;
class Image;
class Skeleton;

// The curtain that hides a change of scene. It runs in real time, and swallows all touches from the moment it is asked
// to close until it is open again.
class LoadingTransitionFX : public SingletonComponent<LoadingTransitionFX> {
 public:
  enum class TransitionType {
    Type1,  // Plain.
    Type2   // With a progress bar and a runner.
  };

  static constexpr const char* nameAnimIdle = "LoadingTransitionIdle";
  static constexpr const char* nameAnimInType1 = "LoadingTransitionInType1";
  static constexpr const char* nameAnimOutType1 = "LoadingTransitionOutType1";
  static constexpr const char* nameAnimInType2 = "LoadingTransitionInType2";
  static constexpr const char* nameAnimOutType2 = "LoadingTransitionOutType2";

  Ref<Animator> animator;
  Ref<Image> fillProgressImage;
  Ref<Skeleton> mainSkeleton;
  Ref<Object> blocker;

  // Nothing in the game calls this.
  void TransitionType1(Callback<> callBackEndAnimIn) { ActiveLoading(TransitionType::Type1, callBackEndAnimIn); }
  void TransitionType2(float percent, float speed, Callback<> callBackEndFill, Callback<> callBackEndAnimIn);
  void ActiveLoading(TransitionType type, Callback<> callBack);
  // `speed` is in whole bars a second. A fill that is replaced never calls back.
  void FillLoading(float percent, float speed, Callback<> callBack);
  void DisableLoading(Callback<> callBack);
  bool IsOpen() const { return !blocker->IsActive(); }

  // The clips' last events.
  void EndLoadingInAnimEvent() { callBackEndAnimInEvent_.CallOnce(); }
  void EndLoadingOutAnimEvent();

 private:
  void EmptyBar();
  void DressRunner();

  TransitionType transitionType_ = TransitionType::Type1;
  bool opening_ = false;
  Callback<> callBackEndAnimInEvent_;
  Callback<> callBackEndAnimOutEvent_;
};
