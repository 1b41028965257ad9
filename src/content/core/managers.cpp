/*
 * Puts the long-lived managers under one root object, most of them on a named child of their own,
 * and connects the scene loader's signals to the reward effects and the ad banner. The overlays
 * for loading and for toasts come last, on children of the same root.
 */
#include "content/core/managers.h"

#include "content/core/overlays.h"
#include "content/core/sound.h"
#include "content/core/tables.h"
#include "content/rewards/reward_effect.h"
#include "content/services/services.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"

void BuildManagers(Object& root) {
  root.Add<PersistentRoot>();
  AddServiceManagers(root);
  // Set before the managers below are added, so that their code can already read the tables.
  FillTables();
  BuildAudioManager(root.AddChild("AudioManager"));
  root.AddChild("VibrationManager").Add<VibrationManager>();
  root.AddChild("PoolingManager").Add<PoolingManager>();
  root.AddChild("MixSkinManager").Add<MixSkinManager>();
  auto& loader = root.AddChild("SceneLoadManager").Add<SceneLoadManager>();
  root.AddChild("LoadLevelManager").Add<LoadLevelManager>();
  auto& effects = BuildRewardEffect(root.AddChild("AddItemEffectManager"));
  loader.onSceneLeaving.Connect(&effects, &AddItemEffectManager::CancelEffects);
  loader.onSceneLoaded.Connect(&effects, &AddItemEffectManager::SetupFollowScene);
  loader.onSceneLoaded.Connect(&effects, &AddItemEffectManager::MakeIconsAhead);
  // The API instance is looked up when the signal fires, so it needn't exist yet at this point.
  loader.hideBanner.Connect(&loader, [] { API::Instance()->HideBanner(); });
  BuildCurtain(root.AddChild("LoadingTransitionFX"));
  BuildToast(root.AddChild("ToastMgr"));
}
