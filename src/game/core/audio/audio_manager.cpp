/*
 * Leads from sound keys to clips and from saved settings to the mixer. OnCreate registers the
 * effects of each scene, seeds the generator and fills the key tables; OnStart then applies the
 * saved volumes. A request by key draws one of its variants for a speaker. The switches save a
 * flag, then pass a volume through the matching Set method, which saves it too and applies it
 * through Change.
 */
#include "game/core/audio/audio_manager.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "game/core/audio/mixer_audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"

namespace {

// None gets no entry here. Looking it up later with [] adds an empty list, which Draw turns into
// an empty clip.
template <class Key>
std::map<Key, std::vector<AudioClip>> FindTracks() {
  std::map<Key, std::vector<AudioClip>> tracks;
  for (Key key : ValuesOf<Key>()) {
    if (key != Key::None) tracks[key] = AudioClip::Variants(NameOf(key));
  }
  return tracks;
}

// The effects that a scene can play, by the recipe files they were baked from. The menus have the interface's and the
// voices'; a level has every effect, but only red light green light the doll's songs.
std::vector<AudioClip> EffectsOf(const std::string& scene) {
  constexpr std::array kMenus{SceneLoadManager::nameSceneSpl, SceneLoadManager::nameSceneHome,
                              SceneLoadManager::nameSceneChildrenGamePlay};
  std::vector<std::string_view> files{"interface", "voices"};
  // A menu scene keeps two files, another scene gets five, and red light green light gets six.
  if (std::ranges::find(kMenus, scene) == kMenus.end()) files.insert(files.end(), {"world", "monsters", "tasks"});
  if (scene == SceneLoadManager::nameSceneRedGreenLight) files.emplace_back("doll");
  std::vector<AudioClip> clips;
  for (const std::string_view file : files)
    std::ranges::copy(AudioClip::FromRecipeFile(file), std::back_inserter(clips));
  return clips;
}

}  // namespace

void AudioManager::OnCreate() {
  SingletonComponent::OnCreate();
  Audio::SetSceneEffects(EffectsOf);
  // The same seed and the same order of draws give the same variants.
  rng_ = Rng(Engine::Current().Options().seed);
  UpdateKey();
}

void AudioManager::OnStart() {
  const GameData& data = *GameData::Instance();
  // The Change methods are enough here, since the Set ones would write the values straight back to
  // GameData.
  ChangeMasterVolume(data.MasterVolume());
  ChangeMusicVolume(data.MusicVolume());
  ChangeSFXVolume(data.SoundFXVolume());
}

void AudioManager::UpdateKey() {
  musicTracks_ = FindTracks<eMusicName>();
  soundTracks_ = FindTracks<eSoundName>();
}

AudioClip AudioManager::Draw(const TrackAudio& track) {
  // Range has to leave out its upper bound: three variants give 0, 1 or 2. An empty list uses up
  // no random number.
  return track.empty() ? AudioClip() : track[rng_.Range(0, static_cast<int>(track.size()))];
}

void AudioManager::PlayMusic(eMusicName filename, bool loop) {
  musicSpeaker->clip = GetAudioClip(filename);
  musicSpeaker->Play();
  musicSpeaker->loop = loop;
}

void AudioManager::Fade(float volume, float duration) {
  // With the music off, a fade would lift the group from the silence that SetMusic gave it.
  if (GameData::Instance()->Music()) mixerAudioManager->FadeMusicVolume(volume, duration);
}

void AudioManager::Mute(bool value) {
  GameData::Instance()->SetMuteAll(value);
  SetMasterVolume(value ? 0 : 1);
}

void AudioManager::SetMusic(bool value) {
  GameData::Instance()->SetMusic(value);
  // Volume is saved along with the flag, so OnStart can restore silence from the volume alone.
  SetMusicVolume(value ? 1 : 0);
}

void AudioManager::SetSFX(bool value) {
  GameData::Instance()->SetSoundFX(value);
  SetSFXVolume(value ? 1 : 0);
}

void AudioManager::SetMasterVolume(float volume) {
  GameData::Instance()->SetMasterVolume(volume);
  ChangeMasterVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
  GameData::Instance()->SetMusicVolume(volume);
  ChangeMusicVolume(volume);
}

void AudioManager::SetSFXVolume(float volume) {
  GameData::Instance()->SetSoundFXVolume(volume);
  ChangeSFXVolume(volume);
}

void AudioManager::ChangeMasterVolume(float volume) { mixerAudioManager->ChangeMasterVolume(volume); }
void AudioManager::ChangeMusicVolume(float volume) { mixerAudioManager->ChangeMusicVolume(volume); }
void AudioManager::ChangeSFXVolume(float volume) { mixerAudioManager->ChangeSFXVolume(volume); }
