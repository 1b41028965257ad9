/*
 * Runs one red-light race: picks its timing by the number of wins, starts the doll, the HUD and
 * the clock, and keeps the lists that decide the outcome. Taking the player off
 * listCharacterNotVictoryAlive ends the race: a finish posts Victory, a death posts Lose or asks
 * for a revive. SetupStart must come before PlayGame, because the clock and the choice of song
 * work from levelInfo. Once the clock has run out, isTimeUp stays set until a revive or extra time
 * clears it.
 */
#include "game/sidemodes/rgl/rgl_level_controller.h"

#include <fmt/core.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "game/sidemodes/game_manager.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_menu.h"

namespace {

constexpr int kMoreTimeSeconds = 15;
// Half the width and height of the target area: rockets land within 12 units across and 7 up and
// down, centred on transPointRocket.
constexpr Vec2 kRocketSpread{6, 3.5f};
constexpr Vec2 kRocketScale{0.5f, 0.5f};

}  // namespace

void RglLevelController::SetupStart() {
  levelPlayInfoData = &GameData::Instance()->GetLevelPlayInfoDataWithOrder(GameData::Instance()->CurrentNight());
  const int last = static_cast<int>(levelRglData.allLevelInfo.size()) - 1;
  // With five entries, 3 wins take index 3, and 7 wins are clamped to index 4.
  levelInfo = levelRglData.allLevelInfo.at(Clamp(levelPlayInfoData->victoryCount, 0, last));
  isTimeUp = false;
  maxTimeCountdown = currentTimeCountdown = levelInfo.timeMaxPlay;
  GetListNameCharacter();
  objTraps = World::Current().Find("Traps");
}

void RglLevelController::GetListNameCharacter() {
  for (const Runner& runner : listAllCharacterAlive) {
    if (runner != characterControl) runner->SetNameCharacter(DrawName());
  }
}

void RglLevelController::PlayGame() {
  bossSlowMerlaController->BossStart();
  RglMenu::Instance()->EffectShowTimeCountdown();
  RglMenu::Instance()->EffectShowCharacterAlive();
  ShowAliveCount();
  if (isRocket) Repeat("Rocket", 1, 2, [this] { Rocket(); });
  StartCountdown();
}

void RglLevelController::Rocket() {
  // Only a draw of 0 launches a rocket, so some of the repeated calls pass without one.
  if (Random::Range(0, 2) != 0) return;
  const Vec2 aside{Random::Range(-kRocketSpread.x, kRocketSpread.x), Random::Range(-kRocketSpread.y, kRocketSpread.y)};
  PoolingManager::Instance()->GetObject(
      ePrefabPool::RocketRgl,
      {.parent = GetObject(), .position = transPointRocket->Position() + aside, .scale = kRocketScale});
}

TimedLevelMenu& RglLevelController::Hud() const { return *RglMenu::Instance(); }

void RglLevelController::OnTimeRunOut() {
  isTimeUp = true;
  // If the player is already dead, only the flag is set. Revive then finds it and restarts the
  // clock with a bonus.
  if (characterControl->IsDead()) return;
  ShowTimeUp();
  DenyMoreTime();
}

void RglLevelController::SetPatrol(bool value) {
  isPatroling_ = value;
  // Ends a tint still under way, so that two tweens never pull the same colour in different
  // directions.
  Tween::Kill(scanSpriteRender);
  Tween::Tint(scanSpriteRender, value ? colorPatrol : colorSafe, 0.5f).Ease(Ease::Linear);
}

void RglLevelController::MoveCharacter() {
  for (const Runner& runner : listCharacterNotVictoryAlive) {
    if (runner != characterControl) runner->StartRun();
  }
}

void RglLevelController::StopCharacter() {
  for (const Runner& runner : listCharacterNotVictoryAlive) {
    if (runner != characterControl) runner->StopRun();
  }
}

void RglLevelController::MovePlayer() { characterControl->StartRun(); }

void RglLevelController::StopPlayer() { characterControl->StopRun(); }

void RglLevelController::PlayAudioPatrol(bool isPlay) {
  if (!isPlay) return AudioManager::Instance()->StopSFX();
  // Stored before it plays, because DurationOfAudioPartrol reads the length from here. Asked any
  // earlier, it would give the length of the last turn's song.
  currentAudio = GetCurrentAudioClipToPatrol();
  AudioManager::Instance()->Shot(currentAudio);
}

AudioClip RglLevelController::GetCurrentAudioClipToPatrol() const {
  if (levelInfo.levelType == LevelTypeRedGreenLight::Random) {
    return AudioClip::Named(Random::Pick(levelRglData.listSoundOfTurnRandom));
  }
  // Needs at least one step, sorted by rising end time. With ends of 20, 40 and 60 and 25 seconds
  // elapsed, 25 > 20 moves on to step 1 and 25 > 40 stops there. At exactly 20 the first song
  // still plays, and past 60 the last one stays.
  const auto& steps = levelInfo.listConfigTimeAttackNormal;
  const float elapsed = static_cast<float>(maxTimeCountdown - currentTimeCountdown);
  size_t step = 0;
  while (step + 1 < steps.size() && elapsed > steps[step].endTimeOfTurnChangeSpeedAttack) ++step;
  return AudioClip::Named(steps.at(step).soundOfTurn);
}

float RglLevelController::DurationOfAudioPartrol() const { return currentAudio.Length(); }

void RglLevelController::AddCharacterAllAlive(Runner runner) {
  AddOnce(listAllCharacterAlive, runner);
  ShowAliveCount();
}

void RglLevelController::RemoveCharacterAllAlive(Runner runner) {
  std::erase(listAllCharacterAlive, runner);
  ShowAliveCount();
}

void RglLevelController::ShowAliveCount() const {
  RglMenu::Instance()->SetCharacterAliveText(fmt::format("ALIVE: {0}", listAllCharacterAlive.size()));
}

void RglLevelController::AddCharacterNotVictory(Runner runner) { AddOnce(listCharacterNotVictoryAlive, runner); }

void RglLevelController::RemoveCharacterNotVictory(Runner runner) {
  // A runner no longer in the list ends the call here, so a death reported twice brings the player
  // only one loss or revive check. Computer runners are just removed.
  if (!std::erase(listCharacterNotVictoryAlive, runner) || runner != characterControl) return;
  if (currentTimeCountdown <= 0) return PostEvent(this, EventID::Lose);
  GameManager::Instance()->CheckRevive();
}

void RglLevelController::RemoveCharacterIfVictory(Runner runner) {
  // Still being in the list is the condition for winning: a player who was removed by dying, or
  // has already finished, posts nothing.
  if (std::erase(listCharacterNotVictoryAlive, runner) && runner == characterControl) PostEvent(this, EventID::Victory);
}

void RglLevelController::AddCharacterMoving(Runner runner) { AddOnce(listCharacterRglMovingIfPatrol, runner); }

void RglLevelController::RemoveCharacterMoving(Runner runner) { std::erase(listCharacterRglMovingIfPatrol, runner); }

void RglLevelController::SetSpeedBoost() { characterControl->SpeedBooster(); }

void RglLevelController::SetSmallest() { characterControl->Smallest(); }

void RglLevelController::SetShield() { characterControl->ActiveShield(); }

void RglLevelController::Revive() {
  characterControl->Revive();
  AddCharacterAllAlive(characterControl);
  // Without this, RemoveCharacterIfVictory would find nothing to erase, and a revived player could
  // cross the line without winning.
  AddCharacterNotVictory(characterControl);
  // Reads the flag and clears it in one step. The clock is then set to 0, so that the bonus counts
  // from there, and the doll and the countdown both start again.
  if (std::exchange(isTimeUp, false)) {
    justReviveTimeUp = true;
    currentTimeCountdown = 0;
    AddTime(FirebaseRemote::Instance()->GetGamePlayConfig().ReviveTimeBonus);
    bossSlowMerlaController->BossStart();
    StartCountdown();
  } else if (bossSlowMerlaController->HasCycleEnded()) {
    bossSlowMerlaController->BossStart();
  }
}

void RglLevelController::SetMoreTimeReviveRGL(int time) {
  // After a revive from a time-up this uses up the flag and adds nothing, since Revive has already
  // given a bonus. After an ordinary revive the time is added.
  if (!std::exchange(justReviveTimeUp, false)) AddTime(time);
  isTimeUp = false;
}

void RglLevelController::ContinuesMoreTime() {
  isTimeUp = false;
  // Must be tested before AddTime, which lifts the countdown above zero and would leave the doll
  // without her restart.
  if (currentTimeCountdown <= 0) bossSlowMerlaController->BossStart();
  AddTime(kMoreTimeSeconds);
  StartCountdown();
}

void RglLevelController::DenyMoreTime() {
  isTimeUp = true;
  bossSlowMerlaController->PatrolIfTimeup();
  WarnOfTime();
}
