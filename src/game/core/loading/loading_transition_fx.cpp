/*
 * Drives the loading curtain: one call plays a closing clip, a tween fills the bar, and another
 * call plays the opening clip. The clips report their end through the two EndLoading events, which
 * fire the stored callbacks. The type stored on closing decides which clip opens the curtain
 * again.
 */
#include "game/core/loading/loading_transition_fx.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"

namespace {

constexpr const char* kRunAnimations[] = {"run", "run2", "run3"};

}  // namespace

void LoadingTransitionFX::TransitionType2(float percent, float speed, Callback<> callBackEndFill,
                                          Callback<> callBackEndAnimIn) {
  // Closing and filling start together, so callBackEndFill may come before or after
  // callBackEndAnimIn.
  ActiveLoading(TransitionType::Type2, callBackEndAnimIn);
  FillLoading(percent, speed, callBackEndFill);
}

void LoadingTransitionFX::ActiveLoading(TransitionType type, Callback<> callBack) {
  callBackEndAnimInEvent_ = callBack;
  transitionType_ = type;
  // Cleared here so that EndLoadingOutAnimEvent, if its callback closes the curtain anew, leaves
  // the blocker on and the closing clip playing.
  opening_ = false;
  blocker->SetActive(true);
  if (type == TransitionType::Type2) {
    EmptyBar();
    DressRunner();
  }
  animator->Play(type == TransitionType::Type2 ? nameAnimInType2 : nameAnimInType1);
}

void LoadingTransitionFX::FillLoading(float percent, float speed, Callback<> callBack) {
  // Two tweens on one image would both write its fill, so the earlier one is stopped first.
  Tween::Kill(fillProgressImage);
  Tween::Fill(fillProgressImage, percent, speed).SpeedBased().Ease(Ease::InOutQuad).Unscaled().OnComplete(callBack);
}

void LoadingTransitionFX::DisableLoading(Callback<> callBack) {
  callBackEndAnimOutEvent_ = callBack;
  opening_ = true;
  // Also stops a fill still under way, which would otherwise go on filling the bar as the curtain
  // opens.
  if (transitionType_ == TransitionType::Type2) EmptyBar();
  animator->Play(transitionType_ == TransitionType::Type2 ? nameAnimOutType2 : nameAnimOutType1);
}

void LoadingTransitionFX::EndLoadingOutAnimEvent() {
  callBackEndAnimOutEvent_.CallOnce();
  if (!opening_) return;  // The callback closed the curtain again.
  blocker->SetActive(false);
  animator->Play(nameAnimIdle);
}

void LoadingTransitionFX::EmptyBar() {
  // Killed before the reset, or a running tween would overwrite the 0.
  Tween::Kill(fillProgressImage);
  fillProgressImage->fillAmount = 0;
}

void LoadingTransitionFX::DressRunner() {
  const int skin = Random::Pick(GameData::ListIdSkin);
  const Ref<MixSkinManager> skins = MixSkinManager::Instance();
  skins->SetSkinSkeleton(*mainSkeleton, {SkinName(CharacterSkinPath::SkinCharacterPath, skin)});
  skins->SetAnimation(*mainSkeleton, Random::Pick(kRunAnimations), true);
}
