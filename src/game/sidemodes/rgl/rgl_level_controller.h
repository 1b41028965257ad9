#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/data/content_tables.h"
#include "game/core/singleton.h"
#include "game/sidemodes/timed_level.h"

class BossSlowMerlaController;
class CharacterRglController;
class SingleJoystick;
class SpriteRenderer;
struct LevelPlayInfoData;

NAMED_ENUM(LevelTypeRedGreenLight, Normal, Random);

// The timing of one race. In a Normal one the songs follow the clock; in a Random one they are drawn.
struct LevelRedGreenLightInfo {
  std::string levelName;
  LevelTypeRedGreenLight levelType = LevelTypeRedGreenLight::Normal;
  int timeMaxPlay = 0;
  std::vector<ConfigTimeAttackNormal> listConfigTimeAttackNormal;
  RECORD_FIELDS(levelName, levelType, timeMaxPlay, listConfigTimeAttackNormal);
};

struct LevelRedGreenLightData {
  // By the number of wins; the last repeats.
  std::vector<LevelRedGreenLightInfo> allLevelInfo;
  std::vector<std::string> listSoundOfTurnRandom;
  RECORD_FIELDS(allLevelInfo, listSoundOfTurnRandom);
};

// One race: its clock and its rockets, the songs of its doll, and who is still alive, still racing or caught moving.
class RglLevelController : public SingletonComponent<RglLevelController, TimedLevel> {
 public:
  using Runner = Ref<CharacterRglController>;

  LevelRedGreenLightData levelRglData;
  // The player's.
  Runner characterControl;
  Ref<BossSlowMerlaController> bossSlowMerlaController;
  // Handed over by the HUD.
  Ref<SingleJoystick> joystick;

  // The layout puts every runner in these two. The second loses those who finish as well.
  std::vector<Runner> listAllCharacterAlive;
  std::vector<Runner> listCharacterNotVictoryAlive;
  // Caught moving and not yet shot, in the order they were caught.
  std::vector<Runner> listCharacterRglMovingIfPatrol;

  LevelPlayInfoData* levelPlayInfoData = nullptr;
  LevelRedGreenLightInfo levelInfo;
  // The song of this turn.
  AudioClip currentAudio;

  // The marking on the floor, and its colours while the doll watches and while she doesn't.
  Ref<SpriteRenderer> scanSpriteRender;
  Color colorPatrol;
  Color colorSafe;

  bool isRocket = true;
  // The middle of the area that rockets fall on.
  Ref<Object> transPointRocket;
  Ref<Object> objTraps;
  // A revive has just restarted a clock that had run out, so it has had its bonus.
  bool justReviveTimeUp = false;

  void OnStart() override { SetupStart(); }
  void SetupStart();
  // Gives the computer runners new names.
  void GetListNameCharacter();
  void PlayGame();

  // --- The doll's rhythm ---

  bool IsPatroling() const { return isPatroling_; }
  void SetPatrol(bool value);
  // The computer runners that are still racing.
  void MoveCharacter();
  void StopCharacter();
  // Nothing in the game calls this.
  void MovePlayer();
  void StopPlayer();
  // Chooses this turn's song and plays it, or stops it.
  void PlayAudioPatrol(bool isPlay);
  AudioClip GetCurrentAudioClipToPatrol() const;
  float DurationOfAudioPartrol() const;

  // --- The lists ---

  void AddCharacterAllAlive(Runner runner);
  void RemoveCharacterAllAlive(Runner runner);
  void AddCharacterNotVictory(Runner runner);
  // The runner has died. For the player that brings a revive offer or the loss.
  void RemoveCharacterNotVictory(Runner runner);
  // The runner has finished. For the player that is the victory.
  void RemoveCharacterIfVictory(Runner runner);
  void AddCharacterMoving(Runner runner);
  void RemoveCharacterMoving(Runner runner);

  // --- Boosters and second chances ---

  void SetSpeedBoost();
  void SetSmallest();
  void SetShield();
  void Revive();
  // The seconds that come with a revive.
  void SetMoreTimeReviveRGL(int time);
  void ContinuesMoreTime();
  // Time is up for good: the doll takes everyone who has not finished.
  void DenyMoreTime();

 private:
  TimedLevelMenu& Hud() const override;
  void OnTimeRunOut() override;
  void ShowAliveCount() const;
  void Rocket();

  bool isPatroling_ = false;
};
