// Plays the real scenes and prints how long they take and how much they hold, beside the floor: benchmark_floor, a
// bare program with the same window and sound device that presents empty frames. It needs an X display, and starts
// one of its own under xvfb-run when there is none. Run it on a quiet machine; --quick plays less, for CI.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>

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
#include "playtest/driver.h"
#include "playtest/saves.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

constexpr int kModeCount = 7;
// A round of scene loads goes to every mode and home again after each.
constexpr int kLoadsARound = 2 * kModeCount;
constexpr const char* kHome = SceneLoadManager::nameSceneHome;
constexpr int kAtHome = -1;
// What the sound figures need, whatever the machine has.
constexpr const char* kSilentSound = "SDL_AUDIODRIVER=dummy";
constexpr const char* kNoScreen = "SDL_VIDEODRIVER=offscreen";
constexpr const char* kOwnDisplay = "xvfb-run -a -s '-screen 0 1920x1080x24'";

struct Settings {
  float secondsOfPlay = 60;
  int launches = 5;
  int roundsOfLoads = 8;
  float secondsToWatch = 3;  // For each figure of the frame rate and of the processor.
  float secondsInMode = 8;   // Before the peak of memory in a mode is read.
};

Settings settings;
constexpr Settings kQuick{
    .secondsOfPlay = 10, .launches = 3, .roundsOfLoads = 1, .secondsToWatch = 1.5f, .secondsInMode = 4};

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
      // One who has won before: until the first win every play is a newcomer's first, with its easier start and its
      // own course of the random sequence.
      save.SetCurrentWinCount(1);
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

// The frames of a scene that took longest, each with what happened in it.
class WorstFrames {
 public:
  static constexpr size_t kKept = 5;

  struct Frame {
    double work = 0;
    std::string what;
  };

  // `describe` is asked only of a frame that is kept.
  void Add(double work, const std::function<std::string()>& describe) {
    if (frames_.size() == kKept && work <= frames_.back().work) return;
    frames_.push_back({work, describe()});
    std::ranges::sort(frames_, std::ranges::greater{}, &Frame::work);
    if (frames_.size() > kKept) frames_.pop_back();
  }

  void Add(const WorstFrames& other) {
    for (const Frame& frame : other.frames_) Add(frame.work, [&] { return frame.what; });
  }

  double Worst() const { return frames_.empty() ? 0 : frames_.front().work; }
  const std::vector<Frame>& Frames() const { return frames_; }

 private:
  std::vector<Frame> frames_;  // Slowest first.
};

struct SceneFigures {
  std::vector<double> frames;  // Each frame's work, from the curtain opening until the scene is left.
  // Those of them that show the scene, the frames of play, and what happened in each.
  struct Played {
    size_t frame = 0;
    std::string what;
  };
  std::vector<Played> played;
  double frameWork = 0;  // 99th percentile.
  double medianWork = 0;
  double load = 0;
  std::string loaded;  // The scene, and what is played in it.
  int drawCalls = 0;
  std::string result;
  WorstFrames worst;  // Of play: from the curtain opening until the scene is left again.
};

// What the atlas handed over in a frame: each picture comes in up to five pieces, itself and its rims.
struct Rasterised {
  int pieces = 0;
  double megapixels = 0;
};

std::string Describe(const Driver& driver, float seconds, const Rasterised& drawn) {
  std::string screens;
  for (const std::string& screen : driver.Screens()) screens += (screens.empty() ? "" : ", ") + screen;
  std::string what =
      fmt::format("{} at {:.2f} s, showing {}", driver.Scene(), seconds, screens.empty() ? "-" : screens);
  if (drawn.pieces > 0) what += fmt::format("; rasterised {} pieces, {:.2f} MP", drawn.pieces, drawn.megapixels);
  return what;
}

// The percentiles and the worst frames of play, from the frames' work.
void Summarise(SceneFigures& figures) {
  figures.frameWork = Percentile(figures.frames, 0.99);
  figures.medianWork = Percentile(figures.frames, 0.5);
  figures.worst = {};
  for (const auto& [frame, what] : figures.played) figures.worst.Add(figures.frames.at(frame), [&] { return what; });
}

// Enters the scene, and plays it until it is left. The frames from the one that makes the scene until its curtain has
// opened are its load.
SceneFigures MeasureScene(Run& run, const std::function<void(Driver&)>& enter,
                          const std::function<std::string(Driver&)>& play) {
  SceneFigures figures;
  Renderer renderer;
  // As a window's does. The scene left has been drawn already, as a player's has: its first drawing is no part of the
  // load.
  renderer.Sprites().RasterizeAside();
  renderer.BuildFrame();
  renderer.Sprites().TakeChanges([](int, int, int, const Bitmap&) {});
  Rasterised drawn;
  // The atlas rasterises what it hands to a device, so the frame takes its changes as a device would.
  const auto draw = [&] {
    figures.drawCalls = std::max(figures.drawCalls, renderer.BuildFrame().DrawCalls());
    drawn = {};
    renderer.Sprites().TakeChanges([&](int, int, int, const Bitmap& pixels) {
      ++drawn.pieces;
      drawn.megapixels += pixels.width * pixels.height / 1e6;
    });
  };
  const std::string home = run.driver->Scene();
  std::string scene;
  int framesInPlay = 0;
  run.Time(draw, [&] {
    if (scene.empty() || !run.driver->IsInScene(scene)) return;
    ++framesInPlay;
    figures.played.push_back({run.frames.size() - 1, Describe(*run.driver, framesInPlay * Driver::kFrame, drawn)});
  });
  enter(*run.driver);
  scene = run.driver->Scene();
  figures.load = Percentile(std::exchange(run.frames, {}), 1);
  figures.loaded = scene;
  figures.result = play(*run.driver);
  figures.frames = std::move(run.frames);
  Summarise(figures);
  return figures;
}

// Past the result's popups and the screens that follow them, by touch, until the scene is left.
void LeaveResult(Driver& driver) {
  const std::string scene = driver.Scene();
  constexpr float kLongestToLeave = 60;
  const bool left = driver.RunUntil(
      [&] {
        if (!driver.IsInScene(scene)) return true;
        if (driver.CanTap("closeAd")) {
          driver.WatchAd();
          return false;
        }
        for (const char* onwards : {"noThanksButton", "btnContinue", "continueButton", "closeButton"}) {
          if (!driver.CanTap(onwards)) continue;
          driver.Tap(onwards);
          break;
        }
        return false;
      },
      kLongestToLeave);
  if (!left) throw std::runtime_error("the result's screens did not lead out of " + scene);
}

enum class Ending { Win, Loss };
// Time enough for the slowest win or loss of any mode.
constexpr float kLongestPlay = 600;

SceneFigures MeasureMode(int mode, Ending ending) {
  Run run;
  const auto play = [&](Driver& driver) {
    std::string result =
        ending == Ending::Win ? Autoplay(driver, kLongestPlay) : PlayIdleDecliningOffers(driver, kLongestPlay);
    if (result == "win" || result == "lose") LeaveResult(driver);
    return result;
  };
  SceneFigures figures = MeasureScene(
      run, [&](Driver& driver) { driver.StartMode(mode); }, play);
  figures.loaded += fmt::format(", mode {}, to a {}", mode, ending == Ending::Win ? "win" : "loss");
  return figures;
}

// The mode played to that end again and again, and each frame's work the least that it took in any play: a mode plays
// alike each time, frame by frame, and the machine's other load can only lengthen a frame. In a single play it moved a
// mode's 99th percentile against its median by up to a third from run to run, and put a few frames of 3 to 5 ms into
// a mode whose worst is 2. Three plays of each win and loss take half a minute more than one.
constexpr int kPlays = 3;

SceneFigures MeasurePlays(int mode, Ending ending) {
  SceneFigures figures = MeasureMode(mode, ending);
  for (int play = 1; play < kPlays; ++play) {
    const SceneFigures again = MeasureMode(mode, ending);
    if (again.frames.size() != figures.frames.size()) {
      throw std::runtime_error(fmt::format("mode {} played differently in play {}", mode, play + 1));
    }
    for (size_t frame = 0; frame < figures.frames.size(); ++frame) {
      figures.frames[frame] = std::min(figures.frames[frame], again.frames[frame]);
    }
  }
  Summarise(figures);
  return figures;
}

SceneFigures MeasureNursery(int children) {
  Run run(children);
  const auto enter = [](Driver& driver) {
    driver.TapWhenReady("childrenModeButton");
    driver.UntilScene(SceneLoadManager::nameSceneChildrenGamePlay);
  };
  return MeasureScene(run, enter, [](Driver& driver) {
    driver.Wait(settings.secondsOfPlay);
    return std::string();
  });
}

// A frame over this, of the game's own work, would be a whole frame's time on a phone.
constexpr double kWorstFrame = 4;

void PrintFrame(const WorstFrames::Frame& frame) { fmt::print("      {:.2f} ms: {}\n", frame.work, frame.what); }

void PrintWorstFrame(const SceneFigures& figures, const char* wanted) {
  PrintRow(fmt::format("  its worst frame of play, to a {}", figures.result), figures.worst.Worst(), kWorstFrame, "ms");
  if (figures.result != wanted) PrintLine(fmt::format("  played to no {}", wanted), "", "", "", "", true);
  if (!figures.worst.Frames().empty()) PrintFrame(figures.worst.Frames().front());
}

void PrintScenes() {
  std::vector<SceneFigures> all;
  WorstFrames worst;
  for (int mode = 0; mode < kModeCount; ++mode) {
    const SceneFigures& figures = all.emplace_back(MeasurePlays(mode, Ending::Win));
    PrintRow(fmt::format("a frame's own work, 99th percentile, mode {}", mode), figures.frameWork, 1, "ms");
    PrintRow(fmt::format("  the same against its median ({:.2f} ms)", figures.medianWork),
             figures.frameWork / figures.medianWork, 2, "times");
    PrintWorstFrame(figures, "win");
    const SceneFigures& lost = all.emplace_back(MeasurePlays(mode, Ending::Loss));
    PrintWorstFrame(lost, "lose");
    for (const SceneFigures* play : {&figures, &lost}) worst.Add(play->worst);
  }
  PrintRow("worst frame of the game's own work in play, any mode, win or loss", worst.Worst(), kWorstFrame, "ms");
  for (const WorstFrames::Frame& frame : worst.Frames()) PrintFrame(frame);
  const SceneFigures few = MeasureNursery(25);
  all.push_back(MeasureNursery(100));
  PrintRow("the same, nursery with 100 children", all.back().frameWork, 2, "ms");
  PrintRow("its growth from 25 to 100 children", all.back().frameWork / few.frameWork, 4.5, "times");
  PrintRow("most draw calls in a frame", std::ranges::max(all, {}, &SceneFigures::drawCalls).drawCalls, 40, "");
  const SceneFigures& longest = std::ranges::max(all, {}, &SceneFigures::load);
  PrintRow("longest scene load, with its first drawing", longest.load, 300, "ms");
  fmt::print("      {}\n", longest.loaded);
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

// Goes to each mode in turn and home again, drawing a few frames of each scene, with sound. What is held depends on
// the scene and on those before it (home after a night holds 1.5 MB more than home after the maze), so the growth is
// read at the same point of a round: after a number of whole rounds.
void ReportMemoryOverLoads() {
  Run run;
  Display display({});
  if (!Audio::OpenDevice()) throw std::runtime_error("no audio device");
  constexpr int kWarmUpRounds = 3;
  double warm = 0;
  for (int load = 0; load < (kWarmUpRounds + settings.roundsOfLoads) * kLoadsARound; ++load) {
    if (load == kWarmUpRounds * kLoadsARound) warm = process::ResidentMegabytes();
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

// The same start, drawn in a hidden window and never shown.
[[noreturn]] void DrawFirstFrame(const char* dataDir) {
  const Launch launch = LaunchInWindow({.dataDir = dataDir}, {.title = App::kTitle, .offscreen = true});
  launch.app->Step(0);
  launch.display->DrawAndWait();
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

// Launches the game and the floor in turn, on the screen that this process has.
void ReportStart() {
  std::vector<double> hidden, shown, floor;
  for (int i = 0; i < settings.launches; ++i) {
    const TempDir first, second;
    hidden.push_back(process::MillisecondsToRun("", SelfWith("--first-frame " + first.Path())));
    shown.push_back(process::MillisecondsToRun(kSilentSound, SelfWith("--first-presented " + second.Path())));
    floor.push_back(process::MillisecondsToRun(kSilentSound, process::Floor() + " --frames 1"));
  }
  process::PrintFigures(
      {{"hidden", Percentile(hidden, 0.5)}, {"shown", Percentile(shown, 0.5)}, {"floor", Percentile(floor, 0.5)}});
}

// A phone's screen is the window's size; a desktop's is larger.
constexpr std::array<std::pair<int, int>, 2> kScreens{{{1280, 720}, {1920, 1080}}};

void PrintStart() {
  for (const auto& [width, height] : kScreens) {
    const std::string screen = fmt::format("xvfb-run -a -s '-screen 0 {}x{}x24'", width, height);
    const Figures start = process::Figures(kSilentSound, fmt::format("{} {}", screen, SelfWith("--start")));
    // What the goals are set on is the frame that a player sees; this one is the same start without a window shown.
    if (width == kScreens.front().first) {
      const std::string figure =
          fmt::format("process start to first frame, hidden, median of {} first launches", settings.launches);
      PrintLine(figure, Number(start.at("hidden")), Number(start.at("floor")),
                Number(start.at("hidden") / start.at("floor")), "", false);
    }
    PrintBesideFloor(fmt::format("process start to the first presented frame, {}x{} screen", width, height),
                     start.at("shown"), start.at("floor"), 1.25, "");
  }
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
  PrintRow(fmt::format("its growth over {} further scene loads, to each mode and home",
                       settings.roundsOfLoads * kLoadsARound),
           loads.at("growth"), 2, "MB");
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
  } else if (part == "--start") {
    ReportStart();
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
    std::string again = fmt::format("{} {}", kOwnDisplay, process::Self());
    for (const std::string& argument : arguments) again += fmt::format(" '{}'", argument);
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
