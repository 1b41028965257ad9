/*
 * Plugs each part of the game's content into the engine through that part's own register function.
 * The app calls it once the desktop platform is installed and before it loads the splash scene,
 * which has to be registered by then. New content needs its call here.
 */
#include "content/content.h"

#include "content/challenge/challenge.h"
#include "content/effects/effects.h"
#include "content/home/home.h"
#include "content/meta/booster_shop.h"
#include "content/meta/meta.h"
#include "content/meta/settings.h"
#include "content/nights/nights.h"
#include "content/results/results.h"
#include "content/rewards/reward_effect.h"
#include "content/sidemodes/maze/maze.h"
#include "content/sidemodes/rgl/rgl.h"
#include "content/sidemodes/run/run.h"
#include "content/tasks/tasks.h"

void RegisterContent() {
  RegisterSplash();
  RegisterHome();
  RegisterNights();
  effects::RegisterPools();
  RegisterRewardEffect();
  RegisterMeta();
  RegisterRunMode();
  RegisterChallenge();
  RegisterRedLight();
  RegisterMaze();
  RegisterResults();
  RegisterBoosterShops();
  RegisterSettings();
  RegisterTasks();
}
