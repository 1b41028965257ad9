/*
 * Sets the clock's scale, from the pause and continue events or for slow motion.
 */
#include "game/core/audio/time_manager.h"

#include "engine/scene/time.h"
#include "game/core/events.h"

void TimeManager::OnStart() {
  RegisterListener(this, EventID::PauseGame, &TimeManager::OnPauseGame);
  RegisterListener(this, EventID::ContinueGame, &TimeManager::OnContinueGame);
}

void TimeManager::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::PauseGame);
  EventDispatcher::RemoveListener(EventID::ContinueGame);
}

void TimeManager::SetTimeScale(float scale) { Time::SetScale(scale); }

void TimeManager::Slomotion(float slowdown) {
  constexpr float kNormalStep = 0.02f;
  SetTimeScale(slowdown);
  // A slowdown of 0.5 gives a step of 0.01, so physics still takes about 50 steps in each real
  // second.
  Time::SetFixedDelta(Time::Scale() * kNormalStep);
}
