// Plays the real scenes and prints how long they take and how much they hold, beside the floor: benchmark_floor, a
// bare program with the same window and sound device that presents empty frames. It needs an X display, and starts
// one of its own under xvfb-run when there is none. Run it on a quiet machine; --quick plays less, for CI.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

#include "app/launch.h"
#include "app/window_loop.h"
#include "benchmark/process.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "playtest/autoplay.h"
#include "playtest/saves.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

constexpr int kModeCount = 7;
constexpr const char* kHome = SceneLoadManager::nameSceneHome;
constexpr int kAtHome = -1;
// What the sound figures need, whatever the machine has.
constexpr const char* kSilentSound = "SDL_AUDIODRIVER=dummy";
constexpr const char* kNoScreen = "SDL_VIDEODRIVER=offscreen";
constexpr const char* kOwnDisplay = "xvfb-run -a -s '-screen 0 1920x1080x24'";

struct Settings {
  float secondsOfPlay = 60;
  int launches = 5;
  int sceneLoads = 100;
  float secondsToWatch = 3;  // For each figure of the frame rate and of the processor.
  float secondsInMode = 8;   // Before the peak of memory in a mode is read.
};

Settings settings;
constexpr Settings kQuick{
    .secondsOfPlay = 10, .launches = 3, .sceneLoads = 14, .secondsToWatch = 1.5f, .secondsInMode = 4};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * (values.size() - 1)));
}

// --- Rows: what is measured, the game's figure, the floor's, their ratio, and the goal. ---

void PrintLine(const std::string& figure, const std::string& game, const std::string& floor, const std::string& ratio,
               const std::string& goal, bool over) {
  fmt::print("{:<66}{:>9}{:>9}{:>7}  {:<16}{}\n", figure, game, floor, ratio, goal, over ? "OVER" : "");
  std::fflush(stdout);
}

std::string Number(double value) { return fmt::format("{:.2f}", value); }

void PrintRow(const std::string& figure, double value, double most, const char* unit) {
  PrintLine(figure, Number(value), "", "", fmt::format("<= {} {}", most, unit), value > most);
}

void PrintBesideFloor(const std::string& figure, double game, double floor, double mostRatio, const char* unit) {
  const double ratio = game / floor;
  PrintLine(figure, Number(game), Number(floor), Number(ratio), fmt::format("<= {}x {}", mostRatio, unit),
            ratio > mostRatio);
}

// A veteran's launch, at home, whose frames can be timed. In a window, with sound, and some of its frames shown: all
// that the frames draw is in the window, and a device's drawing would make it much slower than the game.
constexpr int kFramesAShow = 6;

class Run {
 public:
  explicit Run(int children = 0, bool inWindow = false) {
    const AppOptions options{.dataDir = folder_.Path(), .seed = 1, .date = DateTime::From(2026, 3, 14)};
    MakeVeteran(options, [&](GameData& save) {
      for (int i = 0; i < children; ++i) save.AddSkinChildren(i % 8);
    });
    driver = std::make_unique<Driver>(options);
    if (inWindow) {
      window = std::make_unique<Display>(DisplayOptions{.title = App::kTitle});
      Audio::OpenDevice();
      driver->afterFrame = [this, frame = 0]() mutable {
        PumpWindowEvents(*window);
        if (frame++ % kFramesAShow == 0) window->Present();
      };
    }
    driver->UntilScene(kHome);
  }

  // From now on each frame is drawn with `draw` and timed, drawing included; then `after` is told of it.
  void Time(std::function<void()> draw, std::function<void()> after = {}) {
    driver->beforeFrame = [this] { start_ = Clock::now(); };
    driver->afterFrame = [this, draw, after] {
      draw();
      frames.push_back(MillisecondsSince(start_));
      if (after) after();
    };
  }

  std::unique_ptr<Driver> driver;
  std::unique_ptr<Display> window;
  std::vector<double> frames;

 private:
  TempDir folder_;
  Clock::time_point start_;
};

// --- The work of a frame, scene by scene, without a device. ---

// Tells the frames in which a screen opens, or a tune starts, for the first time in the run: from the frame that shows
// it, for as long as a popup takes to spring open.
class FirstUses {
 public:
  static constexpr int kOpeningFrames = 24;

  bool Check(const Driver& driver) {
    bool first = false;
    for (const std::string& screen : driver.Screens()) first |= seen_.insert("screen " + screen).second;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (audio && audio->musicSpeaker && audio->musicSpeaker->clip) {
      first |= seen_.insert("tune " + audio->musicSpeaker->clip.Name()).second;
    }
    if (first) opening_ = kOpeningFrames;
    return opening_-- > 0;
  }

 private:
  std::set<std::string> seen_;
  int opening_ = 0;
};

// A mode's first seconds, in which its first sounds and pictures are used.
constexpr float kFirstSeconds = 5;

struct SceneFigures {
  double frameWork = 0;  // 99th percentile.
  double medianWork = 0;
  double firstSecondsWork = 0;  // 99th percentile of the first kFirstSeconds of play.
  double firstUse = 0;          // The slowest frame while a screen first opened, or a tune first started.
  double load = 0;
  int drawCalls = 0;
};

SceneFigures MeasureScene(Run& run, const std::function<void(Driver&)>& enter,
                          const std::function<void(Driver&)>& play) {
  SceneFigures figures;
  Renderer renderer;
  renderer.BuildFrame();
  FirstUses uses;
  while (uses.Check(*run.driver)) {
  }
  bool playing = false;
  std::vector<double> firstUses;
  // The atlas rasterises what it hands to a device, so the frame takes its changes as a device would.
  const auto draw = [&] {
    figures.drawCalls = std::max(figures.drawCalls, renderer.BuildFrame().DrawCalls());
    renderer.Sprites().TakeChanges([](int, int, int, const Bitmap&) {});
  };
  run.Time(draw, [&] {
    if (uses.Check(*run.driver) && playing) firstUses.push_back(run.frames.back());
  });
  enter(*run.driver);
  figures.load = Percentile(std::exchange(run.frames, {}), 1);
  playing = true;
  play(*run.driver);
  figures.frameWork = Percentile(run.frames, 0.99);
  const auto firstFrames = std::min(run.frames.size(), static_cast<size_t>(kFirstSeconds / Driver::kFrame));
  figures.firstSecondsWork =
      Percentile({run.frames.begin(), run.frames.begin() + static_cast<long>(firstFrames)}, 0.99);
  figures.medianWork = Percentile(run.frames, 0.5);
  figures.firstUse = Percentile(firstUses, 1);
  return figures;
}

SceneFigures MeasureMode(int mode) {
  Run run;
  return MeasureScene(
      run, [&](Driver& driver) { driver.StartMode(mode); },
      [](Driver& driver) { Autoplay(driver, settings.secondsOfPlay); });
}

SceneFigures MeasureNursery(int children) {
  Run run(children);
  const auto enter = [](Driver& driver) {
    driver.TapWhenReady("childrenModeButton");
    driver.UntilScene(SceneLoadManager::nameSceneChildrenGamePlay);
  };
  return MeasureScene(run, enter, [](Driver& driver) { driver.Wait(settings.secondsOfPlay); });
}

void PrintScenes() {
  std::vector<SceneFigures> all;
  double firstUseShare = 0;
  for (int mode = 0; mode < kModeCount; ++mode) {
    const SceneFigures& figures = all.emplace_back(MeasureMode(mode));
    PrintRow(fmt::format("a frame's own work, 99th percentile, mode {}", mode), figures.frameWork, 1, "ms");
    PrintRow(fmt::format("  the same against its median ({:.2f} ms)", figures.medianWork),
             figures.frameWork / figures.medianWork, 2, "times");
    PrintRow(
        fmt::format("  its first {:g} s ({:.2f} ms), over the mode's own", kFirstSeconds, figures.firstSecondsWork),
        figures.firstSecondsWork - figures.frameWork, 1, "ms");
    firstUseShare = std::max(firstUseShare, figures.firstUse / figures.frameWork);
  }
  PrintRow("slowest frame as a popup first opens or a tune first starts, to the p99", firstUseShare, 1, "times");
  const SceneFigures few = MeasureNursery(25);
  all.push_back(MeasureNursery(100));
  PrintRow("the same, nursery with 100 children", all.back().frameWork, 2, "ms");
  PrintRow("its growth from 25 to 100 children", all.back().frameWork / few.frameWork, 4.5, "times");
  PrintRow("most draw calls in a frame", std::ranges::max(all, {}, &SceneFigures::drawCalls).drawCalls, 40, "");
  PrintRow("longest scene load, with its first drawing", std::ranges::max(all, {}, &SceneFigures::load).load, 300,
           "ms");
}

void PrintWholeFrame() {
  Run run;
  Display display({.offscreen = true});
  run.driver->StartMode(0);
  Autoplay(*run.driver, 8);
  run.Time([&] { display.DrawAndWait(); });
  Autoplay(*run.driver, 5);
  PrintRow("a whole 1280x720 frame of a night, median", Percentile(run.frames, 0.5), 16, "ms");
}

// --- Figures of whole processes, each taken in a fresh one. ---

// Goes to each mode in turn and home again, drawing a few frames of each scene, with sound.
void ReportMemoryOverLoads() {
  Run run;
  Display display({});
  if (!Audio::OpenDevice()) throw std::runtime_error("no audio device");
  double warm = 0;
  const int warmUpLoads = 6 * kModeCount;
  for (int load = 0; load < warmUpLoads + settings.sceneLoads; ++load) {
    if (load == warmUpLoads) warm = process::ResidentMegabytes();
    if (load % 2 == 0) {
      run.driver->StartMode(load / 2 % kModeCount);
    } else {
      SceneLoadManager::Instance()->LoadSceneHome();
    }
    for (int second = 0; second < 3; ++second) {
      run.driver->Wait(1);
      display.Present();
    }
  }
  process::PrintFigures({{"peak", process::PeakMegabytes()}, {"growth", process::ResidentMegabytes() - warm}});
}

// The window is shown and sound is on from the start; then the player goes to the mode and plays for a while.
void ReportMemoryAt(int mode) {
  Run run(0, true);
  if (mode == kAtHome) {
    run.driver->Wait(settings.secondsInMode);
  } else {
    run.driver->StartMode(mode);
    Autoplay(*run.driver, settings.secondsInMode);
  }
  process::PrintFigures({{"peak", process::PeakMegabytes()}});
}

// As the game starts: up to its first frame, shown in a window. What is open stays open: the shutdown is not a part of
// the start.
[[noreturn]] void ShowFirstFrame(const char* dataDir) {
  const Launch launch = LaunchInWindow({.dataDir = dataDir}, {.title = App::kTitle});
  PumpWindowEvents(*launch.display);
  launch.app->Step(0);
  launch.display->Present();
  std::_Exit(0);
}

// The same, drawn in a hidden window and never shown.
[[noreturn]] void DrawFirstFrame(const char* dataDir) {
  App app({.dataDir = dataDir});
  Display display({.offscreen = true});
  app.Step(0);
  display.DrawAndWait();
  std::_Exit(0);
}

// Plays at home in real time, as the game does in its window, and counts the frames drawn.
class RealTime {
 public:
  RealTime() { Watch(1); }

  struct Spent {
    double framesPerSecond = 0, cores = 0;
  };

  Spent Watch(double seconds) {
    const double cpuAtStart = process::CpuSeconds();
    const auto start = Clock::now();
    long frames = 0;
    while (MillisecondsSince(start) < seconds * 1000) frames += loop_.RunFrame();
    const double elapsed = MillisecondsSince(start) / 1000;
    return {frames / elapsed, (process::CpuSeconds() - cpuAtStart) / elapsed};
  }

 private:
  Run run_{0, true};
  WindowLoop loop_{run_.driver->Application(), *run_.window};
};

void ReportFrameRate() {
  RealTime game;
  process::PrintFigures({{"rate", game.Watch(settings.secondsToWatch).framesPerSecond}});
}

// As a window manager does to a minimised window.
void SetMapped(bool mapped) {
  const std::string command =
      fmt::format("window=$(xdotool search --pid {} 2>/dev/null | head -1) && xdotool {} --sync $window", getpid(),
                  mapped ? "windowmap" : "windowunmap");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool can't find the window");
}

void ReportProcessor() {
  RealTime game;
  const RealTime::Spent shown = game.Watch(settings.secondsToWatch);
  SetMapped(false);
  const RealTime::Spent hidden = game.Watch(settings.secondsToWatch);
  SetMapped(true);
  const RealTime::Spent again = game.Watch(1);
  process::PrintFigures({{"shown", shown.cores},
                         {"hidden", hidden.cores},
                         {"hiddenRate", hidden.framesPerSecond},
                         {"againRate", again.framesPerSecond}});
}

std::string SelfWith(const std::string& arguments) { return process::Self() + " " + arguments; }

void PrintStart() {
  std::vector<double> hidden, shown, floor;
  for (int i = 0; i < settings.launches; ++i) {
    const TempDir first, second;
    hidden.push_back(process::MillisecondsToRun("", SelfWith("--first-frame " + first.Path())));
    shown.push_back(process::MillisecondsToRun(kSilentSound, SelfWith("--first-presented " + second.Path())));
    floor.push_back(process::MillisecondsToRun(kSilentSound, process::Floor() + " --frames 1"));
  }
  PrintRow(fmt::format("process start to first frame, hidden, median of {} first launches", settings.launches),
           Percentile(hidden, 0.5), 300, "ms");
  PrintBesideFloor("process start to the first presented frame of a visible window", Percentile(shown, 0.5),
                   Percentile(floor, 0.5), 1.4, "");
}

void PrintMemory() {
  const Figures floor = process::Figures(kSilentSound, process::Floor() + " --seconds 1");
  for (int mode = kAtHome; mode < kModeCount; ++mode) {
    const Figures game = process::Figures(kSilentSound, SelfWith(fmt::format("--memory-at {}", mode)));
    const std::string where = mode == kAtHome ? "at home" : fmt::format("in mode {}", mode);
    PrintBesideFloor("peak memory of the real window with sound, " + where, game.at("peak"), floor.at("peak"), 1.5,
                     "MB");
  }
  const Figures loads = process::Figures(fmt::format("SDL_VIDEODRIVER=dummy {}", kSilentSound), SelfWith("--memory"));
  PrintRow("peak memory under the dummy video and audio drivers, with sound", loads.at("peak"), 100, "MB");
  PrintRow(fmt::format("its growth over {} further scene loads", settings.sceneLoads), loads.at("growth"), 2, "MB");
}

void PrintPace() {
  const double rate =
      process::Figures(fmt::format("{} {}", kNoScreen, kSilentSound), SelfWith("--frame-rate")).at("rate");
  PrintLine("frames drawn a second at home under the offscreen driver, no vsync", Number(rate), "", "", "60 +- 2",
            std::abs(rate - 60) > 2);
  const Figures game = process::Figures(kSilentSound, SelfWith("--processor"));
  const Figures floor = process::Figures(kSilentSound, process::Floor() + fmt::format(" --seconds {}", 2));
  PrintLine("cores busy at home in a shown window, beside the floor's", Number(game.at("shown")),
            Number(floor.at("cpu") / floor.at("wall")), Number(game.at("shown") / (floor.at("cpu") / floor.at("wall"))),
            "", false);
  PrintRow(
      fmt::format("cores busy while minimised ({:.1f} frames a second), to those while shown", game.at("hiddenRate")),
      game.at("hidden") / game.at("shown"), 0.05, "times");
  PrintLine("frames a second once the window is shown again", Number(game.at("againRate")), "", "", "> 30",
            game.at("againRate") <= 30);
}

// Whatever the parent asked of this process.
bool RunPart(const std::vector<std::string>& arguments) {
  const std::string part = arguments.empty() ? "" : arguments[0];
  const auto operand = [&] { return arguments.at(1); };
  if (part == "--first-frame") DrawFirstFrame(operand().c_str());
  if (part == "--first-presented") ShowFirstFrame(operand().c_str());
  if (part == "--memory") {
    ReportMemoryOverLoads();
  } else if (part == "--memory-at") {
    ReportMemoryAt(std::stoi(operand()));
  } else if (part == "--frame-rate") {
    ReportFrameRate();
  } else if (part == "--processor") {
    ReportProcessor();
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  Log::SetLevel(Log::Level::Off);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The parts that run in processes of their own hear of it from the environment.
  if (std::erase(arguments, "--quick")) setenv("BENCHMARK_QUICK", "1", 1);
  if (getenv("BENCHMARK_QUICK")) settings = kQuick;
  if (!getenv("DISPLAY")) {
    const std::string again = fmt::format("{} {}", kOwnDisplay, process::Self());
    return std::system(again.c_str()) == 0 ? 0 : 1;
  }
  if (!RunPart(arguments)) {
    PrintLine("figure", "game", "floor", "ratio", "goal", false);
    PrintScenes();
    PrintWholeFrame();
    PrintStart();
    PrintMemory();
    PrintPace();
  }
  for (const std::string& failure : Failures::Take()) throw std::runtime_error(failure);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "benchmark: {}\n", error.what());
  return 1;
}
