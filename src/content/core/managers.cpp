#include "content/core/managers.h"

#include "content/core/overlays.h"
#include "content/core/sound.h"
#include "content/core/tables.h"
#include "content/meta/reward_effect.h"
#include "content/services/services.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/core/pooling/pooling_manager.h"

void BuildManagers(Object& root) {
  root.Add<PersistentRoot>();
  FillTables(AddServiceManagers(root));
  BuildAudioManager(root.AddChild("AudioManager"));
  root.AddChild("VibrationManager").Add<VibrationManager>();
  root.AddChild("PoolingManager").Add<PoolingManager>();
  root.AddChild("MixSkinManager").Add<MixSkinManager>();
  root.AddChild("SceneLoadManager").Add<SceneLoadManager>();
  root.AddChild("LoadLevelManager").Add<LoadLevelManager>();
  BuildRewardEffect(root.AddChild("AddItemEffectManager"));
  BuildCurtain(root.AddChild("LoadingTransitionFX"));
  BuildToast(root.AddChild("ToastMgr"));
}
