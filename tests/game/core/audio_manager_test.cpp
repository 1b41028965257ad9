/*
 * Drives an AudioManager and its neighbours through a test engine and reads the outcome from the
 * speakers, the mixer groups and a device that records its haptics. The fixture puts that device
 * in place first, then spawns GameData, then builds the audio object. Settings reach the sound
 * either through GameData, as saved values, or through calls on the manager, and time moves only
 * when a test calls Step or RunFor.
 */
#include "game/core/audio/audio_manager.h"

#include <set>

#include "content/core/sound.h"
#include "engine/scene/time.h"
#include "game/core/audio/time_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace {

// A device that remembers its haptics.
struct ShakingDevice : Device {
  const std::string& DataFolder() const override { return path; }
  const std::string& UniqueId() const override { return name; }
  const std::string& AppVersion() const override { return name; }
  bool IsOnline() const override { return false; }
  bool IsAppInstalled(const std::string&) const override { return false; }
  void Vibrate(HapticType type) override { felt.push_back(type); }
  void RequestReview(Callback<bool>) override {}
  void Launch(const std::string&) override {}

  TempDir folder;
  // Built from folder, so it must be declared after it.
  std::string path = folder.Path();
  std::string name = "test";
  std::vector<HapticType> felt;
};

class AudioManagerTest : public EngineTest {
 protected:
  // The platform owns the device; the reference returned here is good only until another device is
  // installed.
  static ShakingDevice& InstallDevice() {
    Platform::Current().device = std::make_unique<ShakingDevice>();
    return static_cast<ShakingDevice&>(*Platform::Current().device);
  }

  // Members are initialised from top to bottom, so the device is there before GameData is spawned,
  // and GameData before the AudioManager. Keep this order.
  ShakingDevice& device = InstallDevice();
  GameData& data = Spawn<GameData>();
  AudioManager& audio = *Instantiate("audio", BuildAudioManager).Get<AudioManager>();
};

TEST_F(AudioManagerTest, SavedVolumesApplyAtTheStartAndBecomeDecibels) {
  // Set before the first step, which is when the saved volumes reach the speakers; music keeps its
  // default of 1.
  data.SetSoundFXVolume(0);
  Step();
  EXPECT_EQ(audio.soundSpeaker->HeardVolume(), 0);
  EXPECT_EQ(audio.musicSpeaker->HeardVolume(), 1);

  // Decibels are 20 * log10(volume), so 0.5 gives -6.02. Zero has no finite logarithm and gets the
  // floor of -80, while 1.5 and -1 are first clamped to 1 and 0.
  const std::pair<float, float> cases[] = {{0, -80}, {1, 0}, {1.5f, 0}, {-1, -80}, {0.5f, -6.02f}};
  for (const auto& [volume, decibels] : cases) {
    audio.ChangeMasterVolume(volume);
    EXPECT_NEAR(Audio::GroupDecibels(AudioGroup::Master), decibels, 0.01f) << volume;
  }
  // The last volume tried was 0.5, yet the data still holds 1: ChangeMasterVolume alters the mixer
  // without saving. Mute does save, as the reload below shows.
  EXPECT_EQ(data.MasterVolume(), 1);
  audio.Mute(true);
  data.LoadAllData();
  EXPECT_TRUE(data.MuteAll());
  EXPECT_EQ(data.MasterVolume(), 0);
}

TEST_F(AudioManagerTest, NoFadeBringsBackMusicThatIsSwitchedOff) {
  Step();
  audio.PlayMusic(eMusicName::BgMenu);
  // A volume of 0.1 is -20 dB. Half of the one-second fade lands on -10 dB, so the fade is even in
  // decibels, not in volume.
  audio.Fade(0.1f, 1);
  RunFor(0.5f);
  EXPECT_NEAR(Audio::GroupDecibels(AudioGroup::Music), -10, 0.01f);
  audio.SetMusic(false);
  audio.Fade(1, 1);
  RunFor(60);
  // Switched-off music is silent but goes on playing, and a fade up to full volume must not make
  // it heard, even long after it has ended.
  EXPECT_EQ(audio.musicSpeaker->HeardVolume(), 0);
  EXPECT_TRUE(audio.musicSpeaker->IsPlaying());
}

TEST_F(AudioManagerTest, ShotsOverlapAndDrawEveryVariant) {
  for (int i = 0; i < 50; ++i) audio.Shot(eSoundName::CharacterFootStep);
  audio.Shot(eSoundName::None);
  // A multiset counts repeated names one by one, so 50 means that no shot cut off another and that
  // None played nothing.
  std::multiset<std::string> names;
  for (const AudioClip& clip : audio.soundSpeaker->PlayingClips()) names.insert(clip.Name());
  EXPECT_EQ(names.size(), 50u);
  for (const AudioClip& clip : AudioClip::Variants("CharacterFootStep")) EXPECT_TRUE(names.contains(clip.Name()));
}

TEST_F(AudioManagerTest, PauseStopsTheClockAndMutesVoicesUntilTheTimeManagerIsGone) {
  TimeManager& time = Spawn<TimeManager>();
  const auto buildLaser = [](Object& root) { AddSoundOnEnable(root, eSoundName::LaserBeam, true); };
  const Ref<AudioSource> hum = Instantiate("laser", buildLaser).Get<AudioSource>();
  RunFor(3);
  EXPECT_TRUE(hum->IsPlaying());
  PostEvent(&audio, EventID::PauseGame);
  EXPECT_TRUE(hum->mute && Time::Scale() == 0);
  PostEvent(&audio, EventID::ContinueGame);
  EXPECT_TRUE(!hum->mute && Time::Scale() == 1);

  time.GetObject().Destroy();
  // Destroy is followed by a step before the effect is checked. With the TimeManager gone, a pause
  // no longer mutes the voice.
  Step();
  PostEvent(&audio, EventID::PauseGame);
  EXPECT_FALSE(hum->mute);
}

TEST_F(AudioManagerTest, TheDeviceVibratesOnlyWhileThePlayerAllowsIt) {
  auto& vibration = Spawn<VibrationManager>();
  vibration.Vibrate(HapticType::MediumImpact);
  // 42 names no haptic, and the device receives it as None. The call made after SetVibrate(false)
  // leaves no entry.
  vibration.Vibrate(static_cast<HapticType>(42));
  data.SetVibrate(false);
  vibration.Vibrate(HapticType::HeavyImpact);
  EXPECT_EQ(device.felt, (std::vector{HapticType::MediumImpact, HapticType::None}));
}

}  // namespace
