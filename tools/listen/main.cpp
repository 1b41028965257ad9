// Plays scripted stretches of the game through an audio device, in real time, and prints how they sound: loudness,
// peaks, the limiter, brightness and how far effects rise over the music. It writes each recording and a spectrogram
// of it to a folder. SDL_AUDIODRIVER picks the device; without it the silent dummy device serves.

#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>

#include "app/build_info.h"
#include "bake_sounds/recipe.h"
#include "bake_sounds/studio.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_names.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "listen/recording.h"
#include "playtest/autoplay.h"
#include "playtest/saves.h"
#include "support/temp_dir.h"

namespace {

// The main thread's own time, which other work on the machine doesn't stretch, in milliseconds.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kModeCount = 7;
// Standing still gets the hero caught in most modes, and at the latest then the bot takes over and plays to a win.
constexpr float kMostIdleSeconds = 40;
// The bot starts each level and plays this long before it lets go.
constexpr float kSetOff = 4.5f;
constexpr float kLongestPlay = 120;
// A frame's work is compared between a mode's first seconds and the rest.
constexpr float kStartSeconds = 5;

// The effects that reward or warn the player in play: a find, a pickup, a delivery, a task done, a catch and the clock
// running out. They should stand out over the music.
const std::vector<std::string> kRewardsAndWarnings = {
    "CollectBird", "CollectItem", "CollectDiamondInGame", "CollectedItem",     "TargetObjectFinished", "CompleteTask",
    "Success",     "Helpme",      "WarningTime",          "BodyHitExpressions"};
// What ends a won night.
constexpr const char* kFanfare = "Victory";

// Notes each effect as it begins on a source heard at full volume or nearly.
class CueWatch {
 public:
  void Look(double seconds, std::vector<Cue>& cues) {
    constexpr float kNear = 0.5f;
    std::map<const AudioSource*, std::vector<std::string>> playing;
    for (const Ref<AudioSource>& source : World::Current().FindAll<AudioSource>()) {
      if (source->group == AudioGroup::Music) continue;
      std::vector<std::string>& now = playing[source.Get()];
      std::vector<std::string> before = playing_[source.Get()];
      for (const AudioClip& clip : source->PlayingClips()) {
        now.push_back(clip.Name());
        const auto known = std::ranges::find(before, clip.Name());
        if (known != before.end()) {
          before.erase(known);
        } else if (source->HeardVolume() >= kNear) {
          cues.push_back({KeyOf(clip.Name()), seconds, clip.Length()});
        }
      }
    }
    playing_ = std::move(playing);
  }

 private:
  // A variant's clip is named after its key: "Pop", "Pop.2".
  static std::string KeyOf(const std::string& clip) { return clip.substr(0, clip.find('.')); }

  std::map<const AudioSource*, std::vector<std::string>> playing_;
};

// What comes before a recording, and what is recorded.
struct Script {
  std::string name;
  bool veteran = true;
  std::function<void(Driver&)> enter;
  std::function<void(Driver&)> play;
  // The nursery opens only to a player who has rescued children.
  int children = 0;
};

void StartMode(Driver& driver, int mode) {
  driver.UntilScene(SceneLoadManager::nameSceneHome);
  driver.StartMode(mode);
}

void PlayToAWin(Driver& driver) {
  if (Autoplay(driver, kLongestPlay) != "win") throw DriverError("the bot didn't win");
}

// The bot sets off, then lets the hero stand still until caught, and plays on to the end, taking the revive.
void CatchAndWin(Driver& driver) {
  Autoplay(driver, kSetOff);
  driver.RunUntil([&] { return driver.IsShowing("RevivePopup"); }, kMostIdleSeconds);
  Autoplay(driver, kLongestPlay);
}

// The bot sets off, then the hero stands still and turns down every offer of a revive or more time.
void Lose(Driver& driver) {
  constexpr int kMostOffers = 4;
  constexpr float kPatience = 60;
  Autoplay(driver, kSetOff);
  const auto lost = [&] { return driver.IsShowing("LosePopup"); };
  const auto offered = [&] { return driver.IsShowing("RevivePopup") || driver.IsShowing("MoreTimePopup"); };
  for (int offers = 0; offers < kMostOffers && !lost(); ++offers) {
    driver.RunUntil([&] { return lost() || offered(); }, kPatience);
    if (driver.IsShowing("RevivePopup")) driver.TapWhenReady("btnNoThanks");
    if (driver.IsShowing("MoreTimePopup")) driver.TapWhenReady("closeButton");
    driver.RunUntil(lost, 5);
  }
  driver.UntilScreen("LosePopup", 1);
}

// A scene that only plays its tune is heard for the whole of it, so that its loudness is the tune's.
void HearTheWholeTune(Driver& driver, eMusicName tune) {
  float longest = 0;
  for (const AudioClip& clip : AudioClip::Variants(NameOf(tune))) longest = std::max(longest, clip.Length());
  driver.Wait(longest);
}

std::vector<Script> Scripts() {
  constexpr float kAfterTheEnd = 6;
  const auto nothing = [](Driver&) {};
  const auto home = [](Driver& driver) { driver.UntilScene(SceneLoadManager::nameSceneHome); };
  const auto nursery = [](Driver& driver) {
    driver.TapWhenReady("childrenModeButton");
    driver.UntilScene(SceneLoadManager::nameSceneChildrenGamePlay);
  };
  std::vector<Script> scripts = {
      {"home", true, home, [](Driver& driver) { HearTheWholeTune(driver, eMusicName::BgMenu); }},
      {"story", false, nothing, [](Driver& driver) { driver.Wait(30); }},
  };
  // The fanfare of a win is heard to its end.
  for (int mode = 0; mode < kModeCount; ++mode) {
    scripts.push_back({fmt::format("mode{}", mode), true, [mode](Driver& driver) { StartMode(driver, mode); },
                       [=](Driver& driver) {
                         CatchAndWin(driver);
                         driver.Wait(kAfterTheEnd);
                       }});
  }
  scripts.push_back(
      {"nursery", true, nursery, [](Driver& driver) { HearTheWholeTune(driver, eMusicName::BgChild); }, 8});
  scripts.push_back({"victory", true, [](Driver& driver) { StartMode(driver, 3); },
                     [=](Driver& driver) {
                       PlayToAWin(driver);
                       driver.Wait(kAfterTheEnd);
                     }});
  scripts.push_back({"loss", true, [](Driver& driver) { StartMode(driver, 6); },
                     [=](Driver& driver) {
                       Lose(driver);
                       driver.Wait(kAfterTheEnd);
                     }});
  return scripts;
}

Recording Record(const Script& script) {
  Recording recording;
  std::mutex mutex;
  const TempDir folder;
  const AppOptions options{.dataDir = folder.Path(), .seed = 1, .date = DateTime::From(2026, 3, 14)};
  if (script.veteran) {
    MakeVeteran(options, [&](GameData& save) {
      for (int i = 0; i < script.children; ++i) save.AddSkinChildren(i);
    });
  }
  Driver driver(options, false, true);
  script.enter(driver);
  Audio::Tap([&](const MixedBlock& block) {
    const std::lock_guard lock(mutex);
    recording.mix.insert(recording.mix.end(), block.mix.begin(), block.mix.end());
    recording.music.insert(recording.music.end(), block.music.begin(), block.music.end());
    recording.effects.insert(recording.effects.end(), block.effects.begin(), block.effects.end());
    recording.musicGain.insert(recording.musicGain.end(), block.musicGain.begin(), block.musicGain.end());
  });
  double start = 0;
  CueWatch watch;
  driver.beforeFrame = [&] { start = ThreadMilliseconds(); };
  driver.afterFrame = [&] {
    recording.frameWork.push_back(ThreadMilliseconds() - start);
    double seconds = 0;
    {
      const std::lock_guard lock(mutex);
      seconds = recording.Seconds();
    }
    watch.Look(seconds, recording.cues);
  };
  script.play(driver);
  // Once the tap is off the device's thread is done with the recording, and it can be read without the lock.
  Audio::Tap({});
  recording.limited = Audio::LimitedShare();
  return recording;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

std::string Decibels(double value, const char* unit) {
  return std::isfinite(value) ? fmt::format("{:.1f} {}", value, unit) : "none";
}

// Every effect as the baker means it to stand: its loudest stretch at its loudness, moved by its `level`.
void PrintEffects(const std::filesystem::path& folder) {
  constexpr double kLoudness = Studio::kSoundLoudness;
  constexpr double kStretch = Studio::kSoundStretch;
  constexpr double kNear = 1;  // LU
  const TempDir data;
  const App app({.dataDir = data.Path()});
  std::vector<double> missed;
  std::vector<double> loudness;
  std::vector<double> peaks;
  std::string lines;
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(kSourceAssetsDir) / "sounds/effects")) {
    for (const Recipe& recipe : ReadRecipes(file.path())) {
      if (recipe.head.kind != "sound") continue;
      for (const AudioClip& clip : AudioClip::Variants(recipe.head.name)) {
        const Level level = MeasureClip(SoundFile::ReadWhole(clip), kStretch);
        missed.push_back(level.loudest - (kLoudness + recipe.head.Number("level", 0)));
        lines += fmt::format("{} {:.1f} {:.1f} {:.1f}\n", clip.Name(), level.loudest, missed.back(), level.truePeak);
        loudness.push_back(level.loudest);
        peaks.push_back(level.truePeak);
      }
    }
  }
  std::ofstream(folder / "effects.txt") << lines;
  const auto near = std::ranges::count_if(missed, [](double by) { return std::abs(by) <= kNear; });
  fmt::print(
      "\nEffects, {} files: loudest {:g} s at a median of {:.1f} LUFS, {:.1f} LU from where they should stand "
      "({:.0f} % within {:g} LU of it); true peaks at a median of {:.1f} dBTP, {:.1f} at most\n",
      missed.size(), kStretch, Percentile(loudness, 0.5), Percentile(missed, 0.5),
      100.0 * static_cast<double>(near) / static_cast<double>(std::max<size_t>(missed.size(), 1)), kNear,
      Percentile(peaks, 0.5), Percentile(peaks, 1));
}

// Each tune's bar, in frames, as its recipe sets its tempo and beats.
std::map<std::string, double> BarFrames() {
  std::map<std::string, double> bars;
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(kSourceAssetsDir) / "sounds/music")) {
    for (const Recipe& recipe : ReadRecipes(file.path())) {
      if (recipe.head.kind != "tune") continue;
      const float beats = recipe.head.Number("beats", 4);
      bars[recipe.head.name] = beats * 60 / recipe.head.Number("tempo", 100) * Mixer::kRate;
    }
  }
  return bars;
}

// Measures each tune over the whole of its loop, from its file, and draws it.
void PrintTunes(const std::filesystem::path& folder) {
  const TempDir data;
  const App app({.dataDir = data.Path()});
  const std::map<std::string, double> bars = BarFrames();
  fmt::print(
      "\n| tune | plays before it repeats | loudness, whole | true peak | energy above 2 kHz | bars repeated literally "
      "|\n|---|---|---|---|---|---|\n");
  for (const eMusicName key : ValuesOf<eMusicName>()) {
    if (key == eMusicName::None) continue;
    for (const AudioClip& clip : AudioClip::Variants(NameOf(key))) {
      const Pcm pcm = SoundFile::ReadWhole(clip);
      Recording whole;
      for (size_t i = 0; i < pcm.samples.size(); i += pcm.channels) {
        for (int side = 0; side < 2; ++side) {
          whole.mix.push_back(pcm.samples[i + side % pcm.channels] / float{INT16_MAX});
        }
      }
      const Figures figures = Measure(whole);
      const auto bar = bars.find(clip.Name());
      const double repeated = bar == bars.end() ? 0 : RepeatedBarShare(whole.mix, bar->second);
      fmt::print("| {} | {:.1f} s | {} | {} | {:.0f} % | {:.0f} % |\n", clip.Name(), clip.Length(),
                 Decibels(figures.loudness, "LUFS"), Decibels(figures.truePeak, "dBTP"), 100 * figures.above2k,
                 100 * repeated);
      WriteSpectrogram((folder / ("tune-" + clip.Name() + ".png")).string(), whole.mix);
    }
  }
}

// The median, least and most of what stood out at the moments, or "none".
std::string Spread(std::vector<double> values) {
  if (values.empty()) return "none";
  std::ranges::sort(values);
  return fmt::format("{:+.1f} LU ({:+.1f} to {:+.1f}, {})", Percentile(values, 0.5), values.front(), values.back(),
                     values.size());
}

// A line a moment: the effect, when it began, and how far the effects stood over the music, short-term, momentary
// and momentary over the tune alone, so that recordings made apart can be pooled.
void WriteMoments(const std::string& file, const Moments& moments) {
  std::string lines;
  for (size_t i = 0; i < moments.cues.size(); ++i) {
    lines += fmt::format("{} {:.1f} {:.1f} {:.1f} {:.1f}\n", moments.cues[i].sound, moments.cues[i].seconds,
                         moments.shortTerm[i], moments.momentary[i], moments.overTune[i]);
  }
  std::ofstream stream(file);
  if (!(stream << lines << std::flush)) throw std::runtime_error(file + ": can't be written");
}

// A line an effect heard near: its name, when it began and its length, in seconds.
void WriteCues(const std::string& file, const std::vector<Cue>& cues) {
  std::string lines;
  for (const Cue& cue : cues) lines += fmt::format("{} {:.2f} {:.2f}\n", cue.sound, cue.seconds, cue.length);
  std::ofstream stream(file);
  if (!(stream << lines << std::flush)) throw std::runtime_error(file + ": can't be written");
}

int Listen(const std::filesystem::path& folder, const std::vector<std::string>& only) {
  std::filesystem::create_directories(folder);
  fmt::print(
      "| recording | length | loudness | true peak | limiter acts | energy above 2 kHz | loudest effect over music "
      "| effects, music | music made room: 1 dB or more, deepest "
      "| at rewards and warnings, effects over music: short-term | momentary | momentary, over the tune alone "
      "| frame work, first {0:g} s, 99th percentile | after {0:g} s |\n",
      kStartSeconds);
  fmt::print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  Moments all;
  const auto gather = [&all](const Moments& moments) {
    for (auto [into, from] : {std::pair{&all.shortTerm, &moments.shortTerm},
                              {&all.momentary, &moments.momentary},
                              {&all.overTune, &moments.overTune}}) {
      into->insert(into->end(), from->begin(), from->end());
    }
  };
  std::vector<std::string> jingles;
  for (const Script& script : Scripts()) {
    if (!only.empty() && std::ranges::find(only, script.name) == only.end()) continue;
    const Recording recording = Record(script);
    const Figures figures = Measure(recording);
    const Moments moments = MeasureMoments(recording, kRewardsAndWarnings);
    gather(moments);
    const auto split = std::min(recording.frameWork.size(), static_cast<size_t>(kStartSeconds / Driver::kFrame));
    const std::vector<double> first(recording.frameWork.begin(), recording.frameWork.begin() + split);
    const std::vector<double> rest(recording.frameWork.begin() + split, recording.frameWork.end());
    fmt::print(
        "| {} | {:.0f} s | {} | {} | {:.3f} % | {:.0f} % | {} | {}, {} | {:.1f} %, {:.1f} dB | {} | {} | {} "
        "| {:.2f} ms | {:.2f} ms |\n",
        script.name, recording.Seconds(), Decibels(figures.loudness, "LUFS"), Decibels(figures.truePeak, "dBTP"),
        100 * recording.limited, 100 * figures.above2k, Decibels(figures.effectOverMusic, "LU"),
        Decibels(figures.effects, "LUFS"), Decibels(figures.music, "LUFS"), 100 * figures.ducked, figures.deepestDuck,
        Spread(moments.shortTerm), Spread(moments.momentary), Spread(moments.overTune), Percentile(first, 0.99),
        Percentile(rest, 0.99));
    std::fflush(stdout);
    const Jingle fanfare = MeasureJingle(recording, kFanfare);
    if (std::isfinite(fanfare.loudest)) {
      jingles.push_back(fmt::format("| {} | {} | {} |", script.name, Decibels(fanfare.loudest, "LUFS"),
                                    Decibels(fanfare.playLoudest, "LUFS")));
    }
    WriteMoments((folder / (script.name + "-moments.txt")).string(), moments);
    WriteCues((folder / (script.name + "-cues.txt")).string(), recording.cues);
    WriteWav((folder / (script.name + ".wav")).string(), recording.mix);
    if (!recording.music.empty()) {
      WriteWav((folder / (script.name + "-music.wav")).string(), recording.music);
      WriteWav((folder / (script.name + "-effects.wav")).string(), recording.effects);
    }
    WriteSpectrogram((folder / (script.name + ".png")).string(), recording.mix);
  }
  fmt::print(
      "\nAt rewards and warnings, over all recordings: short-term {}, momentary {}, momentary over the tune {}\n",
      Spread(all.shortTerm), Spread(all.momentary), Spread(all.overTune));
  if (!jingles.empty()) {
    fmt::print("\n| fanfare in | its loudest moment | the play's before it |\n|---|---|---|\n");
    for (const std::string& row : jingles) fmt::print("{}\n", row);
  }
  PrintEffects(folder);
  PrintTunes(folder);
  for (const std::string& failure : Failures::Take()) throw std::runtime_error(failure);
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments.front() == "--help") {
    fmt::print(
        "Usage: listen FOLDER [RECORDING...]\n"
        "Plays home, the story, each mode, the nursery, a victory and a loss (or the recordings named) in real time\n"
        "and prints how each sounds. It writes NAME.wav and NAME.png (a spectrogram) of each into FOLDER.\n");
    return arguments.empty() ? 2 : 0;
  }
  Log::SetLevel(Log::Level::Error);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return Listen(arguments.front(), {arguments.begin() + 1, arguments.end()});
} catch (const std::exception& error) {
  fmt::print(stderr, "listen: {}\n", error.what());
  return 1;
}
