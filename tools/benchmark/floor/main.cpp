// The least that a program with the game's window can cost: it opens the same window with a renderer and a sound
// device, plays silence and presents cleared frames. The benchmark sets the game's figures beside this one's.
//
//   benchmark_floor --frames N     presents N frames and ends at once, without shutting down
//   benchmark_floor --seconds S    presents frames for S seconds, then prints what it took

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// As the game opens them.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSoundRate = 44100;
constexpr int kSoundBufferFrames = 1024;

void Silence(void*, Uint8* bytes, int count) { std::memset(bytes, 0, count); }

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1e3;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 2 ? argv[1] : "";
  if (what != "--frames" && what != "--seconds") {
    std::fprintf(stderr, "usage: benchmark_floor --frames N | --seconds S\n");
    return 2;
  }
  const double amount = std::atof(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "benchmark_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Pimbolo Nights", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  const SDL_AudioSpec wanted = {
      .freq = kSoundRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kSoundBufferFrames, .callback = Silence};
  const SDL_AudioDeviceID sound = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (!renderer || !sound) {
    std::fprintf(stderr, "benchmark_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_PauseAudioDevice(sound, SDL_FALSE);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const double cpuAtStart = CpuSeconds();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  long frames = 0;
  while (what == "--frames" ? frames < amount : elapsed() < amount) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 0x1d, 0x14, 0x33, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ++frames;
  }
  if (what == "--frames") std::_Exit(0);
  std::printf("frames=%ld cpu=%f wall=%f peak=%f\n", frames, CpuSeconds() - cpuAtStart, elapsed(), PeakMegabytes());
  std::fflush(stdout);
  std::_Exit(0);
}
