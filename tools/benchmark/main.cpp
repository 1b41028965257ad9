// Plays the real scenes and prints how long they take and how much they hold. Run it on a quiet machine.

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "playtest/autoplay.h"
#include "playtest/saves.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kModeCount = 7;
constexpr float kSecondsOfPlay = 60;
constexpr int kSceneLoads = 100;
constexpr const char* kHome = SceneLoadManager::nameSceneHome;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(share * (values.size() - 1)));
}

void PrintRow(const std::string& figure, double value, double limit, const char* unit) {
  fmt::print("{:<58}{:>9.2f}{:>7} {:<6}{}\n", figure, value, limit, unit, value > limit ? "OVER" : "");
  std::fflush(stdout);
}

// A veteran's launch, at home, whose frames can be timed.
class Run {
 public:
  explicit Run(int children = 0) {
    const AppOptions options{.dataDir = folder_.Path(), .seed = 1, .date = DateTime::From(2026, 3, 14)};
    MakeVeteran(options, [&](GameData& save) {
      for (int i = 0; i < children; ++i) save.AddSkinChildren(i % 8);
    });
    driver = std::make_unique<Driver>(options);
    driver->UntilScene(kHome);
  }

  // From now on each frame is drawn with `draw` and timed, drawing included.
  void Time(std::function<void()> draw) {
    driver->beforeFrame = [this] { start_ = Clock::now(); };
    driver->afterFrame = [this, draw] {
      draw();
      frames.push_back(MillisecondsSince(start_));
    };
  }

  std::unique_ptr<Driver> driver;
  std::vector<double> frames;

 private:
  TempDir folder_;
  Clock::time_point start_;
};

struct SceneFigures {
  double frameWork = 0;
  double load = 0;
  int drawCalls = 0;
};

SceneFigures MeasureScene(Run& run, const std::function<void(Driver&)>& enter,
                          const std::function<void(Driver&)>& play) {
  SceneFigures figures;
  Renderer renderer;
  renderer.BuildFrame();
  run.Time([&] { figures.drawCalls = std::max(figures.drawCalls, renderer.BuildFrame().DrawCalls()); });
  enter(*run.driver);
  figures.load = Percentile(std::exchange(run.frames, {}), 1);
  play(*run.driver);
  figures.frameWork = Percentile(run.frames, 0.99);
  return figures;
}

SceneFigures MeasureMode(int mode) {
  Run run;
  return MeasureScene(
      run, [&](Driver& driver) { driver.StartMode(mode); }, [](Driver& driver) { Autoplay(driver, kSecondsOfPlay); });
}

SceneFigures MeasureNursery(int children) {
  Run run(children);
  const auto enter = [](Driver& driver) {
    driver.TapWhenReady("childrenModeButton");
    driver.UntilScene(SceneLoadManager::nameSceneChildrenGamePlay);
  };
  return MeasureScene(run, enter, [](Driver& driver) { driver.Wait(kSecondsOfPlay); });
}

void PrintScenes() {
  std::vector<SceneFigures> all;
  for (int mode = 0; mode < kModeCount; ++mode) {
    all.push_back(MeasureMode(mode));
    PrintRow(fmt::format("a frame's own work, 99th percentile, mode {}", mode), all.back().frameWork, 1, "ms");
  }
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

double ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

// Goes to each mode in turn and home again, drawing a few frames of each scene.
void PrintMemory() {
  Run run;
  Display display({});
  double warm = 0;
  constexpr int kWarmUpLoads = 6 * kModeCount;
  for (int load = 0; load < kWarmUpLoads + kSceneLoads; ++load) {
    if (load == kWarmUpLoads) warm = ResidentMegabytes();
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
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  PrintRow("peak memory under the dummy video driver", usage.ru_maxrss * 1024 / 1e6, 120, "MB");
  PrintRow("its growth over 100 further scene loads", ResidentMegabytes() - warm, 2, "MB");
}

void ShowFirstFrame(const char* dataDir) {
  App app({.dataDir = dataDir});
  Display display({.offscreen = true});
  app.Step(0);
  display.DrawAndWait();
  std::_Exit(0);  // The shutdown is not a part of the start.
}

// The figures that concern a whole process are taken in a fresh one.
void RunSelf(const std::string& environment, const std::string& arguments) {
  setenv("BENCHMARK", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
  if (std::system((environment + " \"$BENCHMARK\" " + arguments).c_str()) != 0) throw std::runtime_error(arguments);
}

void PrintStart() {
  std::vector<double> starts;
  for (int i = 0; i < 5; ++i) {
    const TempDir folder;
    const auto start = Clock::now();
    RunSelf("", "--first-frame " + folder.Path());
    starts.push_back(MillisecondsSince(start));
  }
  PrintRow("process start to first frame, median of 5 first launches", Percentile(starts, 0.5), 300, "ms");
}

}  // namespace

int main(int argc, char** argv) try {
  Log::SetLevel(Log::Level::Off);
  const std::string part = argc > 1 ? argv[1] : "";
  if (part == "--first-frame" && argc > 2) ShowFirstFrame(argv[2]);
  if (part == "--memory") {
    PrintMemory();
  } else {
    fmt::print("{:<58}{:>9}{:>7}\n", "figure", "measured", "limit");
    PrintScenes();
    PrintWholeFrame();
    PrintStart();
    RunSelf("SDL_VIDEODRIVER=dummy", "--memory");
  }
  for (const std::string& failure : Failures::Take()) throw std::runtime_error(failure);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "benchmark: {}\n", error.what());
  return 1;
}
