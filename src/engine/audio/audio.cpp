/*
 * Moves playing sounds forward in time and, once a device is open, passes them to the mixer.
 * Starting a sound adds a voice to its source and puts the source on AudioSystem's list. At the
 * input stage voices advance and finished ones go; at the end of the frame the rest become a new
 * list for the mixer, with the gain for each ear worked out. SDL calls the mixer from a thread of
 * its own, and a third thread decodes the scene's effects, so the state they share is changed
 * under a lock or through the mixer.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/packed_sound.h"
#include "engine/audio/sound_file.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {

// A source that isn't spatial counts as being where the listener is, so both ears hear it alike.
Vec2 OffsetFromListener(const AudioSource& source) {
  return source.spatial ? source.Position() - Camera::MainView().Center() : Vec2{};
}

// Keeps the effects that the scene plays in memory, packed, decoding them on a thread of its own so that no frame waits
// for them. Until a clip is done, whatever plays it hears it from its file instead.
class ClipDecoder {
 public:
  // From now on only these. The samples of the others go as soon as nothing plays them.
  void Keep(const std::vector<AudioClip>& clips) {
    {
      const std::lock_guard lock(mutex_);
      std::map<std::string, AudioClip> kept;
      // A clip named twice is kept once, and so decoded once.
      for (const AudioClip& clip : clips) kept.emplace(clip.Name(), clip);
      for (const auto& [name, clip] : kept_) {
        if (!kept.contains(name)) clip.SetSamples(nullptr);
      }
      // Built anew, so that clips only the last scene wanted don't hold up this one's.
      queue_.clear();
      for (const auto& [name, clip] : kept) {
        // The clip being decoded right now is in neither the queue nor has samples yet. Without
        // this test it would be decoded twice.
        if (!clip.Samples() && name != decoding_) queue_.push_back(clip);
      }
      kept_ = std::move(kept);
      if (queue_.empty()) return;
    }
    // Started at the first need. A thread begun here finds the queue filled and needs no waking.
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    wake_.notify_all();
  }

  // What went wrong since the last call.
  std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
  }

 private:
  void Work(const std::stop_token& stop) {
    while (true) {
      AudioClip clip;
      {
        std::unique_lock lock(mutex_);
        // Wakes for work or for a stop. A stop takes effect once the queue is empty, since the
        // wait then answers by the queue alone.
        if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
        clip = queue_.front();
        queue_.erase(queue_.begin());
        // Set under the same lock that takes the clip off the queue, so Keep can't miss it in
        // between.
        decoding_ = clip.Name();
      }
      std::shared_ptr<const PackedSound> sound;
      std::string error;
      // Runs without the lock, so that Keep doesn't wait for a whole clip. An exception that left
      // the thread would end the program, so it is handed over as text.
      try {
        sound = std::make_shared<const PackedSound>(SoundFile::ReadWhole(clip));
      } catch (const std::exception& failure) {
        error = failure.what();
      }
      const std::lock_guard lock(mutex_);
      // Cleared under the lock that also sets the samples. A clip that failed has neither, so a
      // later Keep queues it again.
      decoding_.clear();
      if (!error.empty()) errors_.push_back(error);
      // The scene may have changed meanwhile to one that doesn't play it.
      if (sound && kept_.contains(clip.Name())) clip.SetSamples(std::move(sound));
    }
  }

  std::mutex mutex_;
  // The _any kind, because only it can wait on a stop token.
  std::condition_variable_any wake_;
  std::map<std::string, AudioClip> kept_;
  std::vector<AudioClip> queue_;
  std::string decoding_;
  std::vector<std::string> errors_;
  std::jthread thread_;  // Last, so that it stops before what it works on goes.
};

}  // namespace

// Keeps time for the sources that are playing and, when there is a device, tells the mixer about them every frame.
// Nothing flows back from the device, so a run is the same with and without one.
class AudioSystem : public System {
 public:
  ~AudioSystem() override {
    // The device goes first: its callback uses `mixer_` through a bare pointer, and the members
    // are destroyed only after this body.
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool OpenDevice() {
    constexpr int kBufferFrames = 1024;
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec wanted = {.freq = Mixer::kRate,
                                  .format = AUDIO_F32SYS,
                                  .channels = 2,
                                  .samples = kBufferFrames,
                                  .callback = FillBuffer,
                                  .userdata = &mixer_};
    // No changes to the format are allowed, so SDL converts where it must and the callback gets
    // stereo floats whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    // SDL opens a device paused; this starts the callbacks.
    if (device_) SDL_PauseAudioDevice(device_, SDL_FALSE);
    if (!device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device_ != 0;
  }

  // Returns the id for the source's new voice.
  uint64_t Follow(AudioSource& source) {
    // Listed once however many voices it has, or its time would run several times as fast.
    if (std::ranges::count(sources_, Ref<AudioSource>(source)) == 0) sources_.push_back(source);
    // Ids start at 1 and aren't used again within a run.
    return ++lastVoice_;
  }

  void Tick(Stage stage) override {
    if (stage == Stage::Input) {
      KeepTime();
      if (device_) DecodeForNewScene();
    }
    if (stage == Stage::EndOfFrame && device_) mixer_.SetVoices(Voices());
  }

  void Tap(Mixer::Listener tap) {
    // Holds the callback off while the listener is swapped. Without a device there is no callback
    // to hold off.
    if (device_) SDL_LockAudioDevice(device_);
    mixer_.SetListener(std::move(tap));
    if (device_) SDL_UnlockAudioDevice(device_);
  }

  double LimitedShare() const {
    const int64_t mixed = mixer_.FramesMixed();
    return mixed == 0 ? 0 : static_cast<double>(mixer_.FramesLimited()) / static_cast<double>(mixed);
  }

  float GainOf(AudioGroup group) {
    // A group not set yet starts at 0 decibels, by this formula a gain of 1; -20 gives 0.1. At the
    // silent level the gain is exactly 0, which the power would never reach.
    return decibels[group] <= Audio::kSilentDecibels ? 0 : std::pow(10.f, decibels[group] / 20);
  }

  std::map<AudioGroup, float> decibels;
  float listenerVolume = 1;
  Audio::SceneEffects sceneEffects;

 private:
  static void FillBuffer(void* mixer, Uint8* bytes, int count) {
    // SDL counts bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
  }

  // A scene names its clips as it is built, so this runs while its curtain is still closed.
  void DecodeForNewScene() {
    for (const std::string& error : decoder_.TakeErrors()) Failures::Report("a sound: " + error);
    const Object& scene = World::Current().SceneRoot();
    // The scene's first object stands for the scene: while the reference holds, its clips have
    // been dealt with. A root without children is a scene not built yet, so this tries again next
    // frame.
    if (sceneWitness_ || scene.ChildCount() == 0) return;
    sceneWitness_ = scene.Child(0);
    std::vector<AudioClip> clips = sceneEffects ? sceneEffects(World::Current().SceneName()) : AudioClip::AllNamed();
    // Streamed clips are played from their files, so they are never unpacked whole.
    std::erase_if(clips, [](const AudioClip& clip) { return !clip || clip.IsStreamed(); });
    decoder_.Keep(clips);
  }

  void KeepTime() {
    // Comes before time moves, so a source whose last voice ends in this frame leaves the list in
    // the next.
    std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source || source->voices_.empty(); });
    for (const Ref<AudioSource>& source : sources_) {
      if (source->paused_) continue;
      for (AudioSource::Voice& voice : source->voices_) {
        // At pitch 2, a frame of 0.02 seconds takes the voice 0.04 seconds on.
        voice.played += Time::RealDelta() * source->pitch;
        // Wrapped, a looping voice doesn't reach the end test below: 2.01 seconds into a clip of 2
        // becomes 0.01. One-shots end even on a looping source.
        if (source->loop && !voice.oneShot) voice.played = std::fmod(voice.played, voice.clip.Length());
      }
      std::erase_if(source->voices_, [](const auto& voice) { return voice.played >= voice.clip.Length(); });
    }
  }

  std::vector<Mixer::Voice> Voices() const {
    std::vector<Mixer::Voice> voices;
    for (const Ref<AudioSource>& source : sources_) {
      // The source may have gone since KeepTime ran earlier in the frame.
      if (!source) continue;
      const float heard = source->HeardVolume();
      // Right of the listener is positive. At half the greatest distance the side is 0.5: the left
      // ear gets 0.5 and the right 1.5, clamped to 1. Moving aside thus quiets one ear and never
      // boosts the other.
      const float side = OffsetFromListener(*source).x / source->maxDistance;
      for (const AudioSource::Voice& voice : source->voices_) {
        voices.push_back({.id = voice.id,
                          .sound = voice.clip.Samples(),
                          .clip = voice.clip,
                          .left = heard * voice.volume * Clamp01(1 - side),
                          .right = heard * voice.volume * Clamp01(1 + side),
                          .pitch = source->pitch,
                          .loop = source->loop && !voice.oneShot,
                          .paused = source->paused_,
                          .music = source->group == AudioGroup::Music,
                          .standsOut = voice.clip.StandsOut()});
      }
    }
    return voices;
  }

  std::vector<Ref<AudioSource>> sources_;
  uint64_t lastVoice_ = 0;
  Ref<Object> sceneWitness_;
  ClipDecoder decoder_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
};

bool Audio::OpenDevice() {
  if (PerRun<AudioSystem>().OpenDevice()) return true;
  Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
  return false;
}

float Audio::GroupDecibels(AudioGroup group) { return PerRun<AudioSystem>().decibels[group]; }
void Audio::SetGroupDecibels(AudioGroup group, float decibels) { PerRun<AudioSystem>().decibels[group] = decibels; }
void Audio::SetSceneEffects(SceneEffects effects) { PerRun<AudioSystem>().sceneEffects = std::move(effects); }
void Audio::Tap(Mixer::Listener tap) { PerRun<AudioSystem>().Tap(std::move(tap)); }
double Audio::LimitedShare() { return PerRun<AudioSystem>().LimitedShare(); }
float Audio::ListenerVolume() { return PerRun<AudioSystem>().listenerVolume; }
void Audio::SetListenerVolume(float volume) { PerRun<AudioSystem>().listenerVolume = Clamp01(volume); }

void AudioSource::Play() {
  // Replaces the source's own sound but lets its one-shots ring on. The old voice goes even if
  // Start then adds none.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
  paused_ = false;
  Start(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) { Start(std::move(shot), volumeScale, true); }

void AudioSource::Start(AudioClip sound, float volumeScale, bool oneShot) {
  // A source that isn't running stays silent: nothing is saved up for later.
  if (!sound || !IsRunning()) return;
  // A negative scale counts as silence; one above 1 is kept.
  voices_.push_back({PerRun<AudioSystem>().Follow(*this), std::move(sound), std::max(volumeScale, 0.f), oneShot});
}

void AudioSource::Stop() {
  // One-shots end too. The source itself leaves the system's list at the next KeepTime.
  voices_.clear();
  paused_ = false;
}

std::vector<AudioClip> AudioSource::PlayingClips() const {
  std::vector<AudioClip> clips;
  for (const Voice& voice : voices_) clips.push_back(voice.clip);
  return clips;
}

float AudioSource::HeardVolume() const {
  if (mute) return 0;
  AudioSystem& audio = PerRun<AudioSystem>();
  // 1 at the least distance and 0 at the greatest. It is squared below, so halfway between them a
  // quarter of the volume is left.
  const float nearness = 1 - InverseLerp(minDistance, maxDistance, OffsetFromListener(*this).Length());
  // The master gain applies to every group, but only once to the master group itself: at 0.5 its
  // sources get 0.5, not 0.25.
  const float groups = audio.GainOf(AudioGroup::Master) * (group == AudioGroup::Master ? 1 : audio.GainOf(group));
  return Clamp01(volume) * nearness * nearness * groups * audio.listenerVolume;
}
