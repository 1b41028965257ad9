/*
 * Leaves for the home scene when the timer runs out or the player skips; only the timer's way
 * tracks `story_com_f`.
 */
#include "game/tasks/story/cutscene.h"

#include "engine/ui/button.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/services/analytics/game_flow_tracking.h"

void Cutscene::OnStart() {
  GameFlowTracking::TrackingFlow(FlowStep::story_start_f);
  skipButton->onClick.Connect(this, &Cutscene::SkipClick);
  StartRoutine(WaitShowAll());
}

Routine Cutscene::WaitShowAll() {
  co_await Seconds(kSeconds);
  GameFlowTracking::TrackingFlow(FlowStep::story_com_f);
  SceneLoadManager::Instance()->LoadSceneHome();
}

void Cutscene::SkipClick() {
  // Ends the timer, which could otherwise still track the story's end and load the home scene a
  // second time.
  StopAllRoutines();
  SceneLoadManager::Instance()->LoadSceneHome();
}

Routine Cutscene::SetRandomAudio() {
  while (true) {
    co_await Seconds(1);
    audioController->ShotAudioClipNoAdd(eSoundName::Wee);
  }
}
