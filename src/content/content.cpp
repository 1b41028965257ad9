#include "content/content.h"

#include "content/effects/effects.h"
#include "content/home/home.h"
#include "content/meta/reward_effect.h"

void RegisterContent() {
  RegisterSplash();
  RegisterHome();
  effects::RegisterPools();
  RegisterRewardEffect();
}
