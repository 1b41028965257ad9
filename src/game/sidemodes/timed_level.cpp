/*
 * Runs a whole-second countdown and hands out names and uniforms to the runners of the modes built
 * on it. StartCountdown shows the clock and starts a routine that lowers currentTimeCountdown,
 * while AddTime and SetMoreTime raise that same counter, so time added mid-run counts from the
 * next tick. At zero the routine ends and passes control to OnTimeRunOut; time added after that
 * does not tick until StartCountdown is called again.
 */
#include "game/sidemodes/timed_level.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/collections.h"
#include "game/core/helpers/saturating.h"
#include "game/core/helpers/text.h"
#include "game/core/run_state.h"
#include "game/services/remote/firebase_remote.h"
#include "game/sidemodes/timed_level_menu.h"

namespace {

constexpr int kFirstUniform = 28;
constexpr int kUniformCount = 9;

// Bonuses come from remote records, which may hold anything. None takes time away.
int WithBonus(int clock, int seconds) { return SaturatingSum(clock, std::max(seconds, 0)); }

}  // namespace

// The upper bound is exclusive, so the result runs from 28 to 36.
int TimedLevel::RandomUniform() { return Random::Range(kFirstUniform, kFirstUniform + kUniformCount); }

std::string TimedLevel::DrawName() {
  const std::vector<std::string>& all = RunState::Shared().ListNamePlayerRandom;
  std::vector<std::string> unused = all;
  std::erase_if(unused, [this](const std::string& name) { return Contains(listNamePlayer, name); });
  // The draw is recorded at once, so the next call already counts this name as taken.
  return listNamePlayer.emplace_back(Utils::GetRandom(unused.empty() ? all : unused));
}

int TimedLevel::MoreTimeSeconds() { return FirebaseRemote::Instance()->GetBoosterNormalConfig().MoreTimeBooster; }

void TimedLevel::AddTime(int seconds) { currentTimeCountdown = WithBonus(currentTimeCountdown, seconds); }

// Raises the limit together with the clock: with 55 as the limit, 12 left and a bonus of 30, they
// become 85 and 42.
void TimedLevel::SetMoreTime() {
  maxTimeCountdown = WithBonus(maxTimeCountdown, MoreTimeSeconds());
  AddTime(MoreTimeSeconds());
  if (!isTimeUp) ShowTime();
}

void TimedLevel::StartCountdown() {
  ShowTime();
  RestartRoutine("CountdownTimePlay", CountdownTimePlay());
}

Routine TimedLevel::CountdownTimePlay() {
  while (true) {
    co_await GameData::WaitFor1s();
    // The break comes before ShowTime, so the loop never shows zero. From 6, the next ticks show
    // 5, 4, 3, 2 and 1, each with a warning, and the one after ends the loop.
    if (--currentTimeCountdown <= 0) break;
    ShowTime();
    if (currentTimeCountdown <= kWarningSeconds) {
      Hud().EffectTimeUp();
      WarnOfTime();
    }
    OnSecondPassed();
  }
  OnTimeRunOut();
}

void TimedLevel::ShowTime() const {
  Hud().SetTimeCountdownText(AbbrevationUtility::AbbrevationTimeAuto(static_cast<float>(currentTimeCountdown)));
}

void TimedLevel::ShowTimeUp() const {
  Hud().EffectTimeUp();
  Hud().SetTimeCountdownText("TIME UP");
}

void TimedLevel::WarnOfTime() {
  AudioManager::Instance()->Shot(eSoundName::WarningTime);
  VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
}
