/*
 * Measures interleaved stereo sound and draws it. Loudness comes from libebur128, either over a
 * whole recording or as a Track of 100 ms steps, in which cues are looked up by their time.
 * Spectrum and Fft serve both the share of energy above 2 kHz and the spectrogram. A recording's
 * mix, music and effects hold two samples a frame but its musicGain one, and they must run in step
 * for the comparisons to hold.
 */
#include "listen/recording.h"

#include <SDL.h>
#include <SDL_image.h>
#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kSilence = -70;  // LUFS: quieter than this counts as nothing playing.
// Must be a power of two for Fft.
constexpr int kWindow = 2048;

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

// For stereo at the mixer's rate. The mode limits what may be asked later; EBUR128_MODE_S includes
// the momentary loudness too, so TrackOf can read both from one meter.
Meter MakeMeter(int mode) {
  Meter meter(ebur128_init(2, Mixer::kRate, mode), [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) throw std::runtime_error("the loudness meter can't start");
  return meter;
}

// If the query fails, the start value stands and reads as silence.
double ShortTerm(ebur128_state* meter) {
  double loudness = -HUGE_VAL;
  ebur128_loudness_shortterm(meter, &loudness);
  return loudness;
}

// In frames, so 100 ms. It must agree with kStepsPerSecond, which turns a cue's time into a step:
// 2.35 s falls in step 23.
constexpr size_t kStep = Mixer::kRate / 10;
constexpr double kStepsPerSecond = 10;

double Momentary(ebur128_state* meter) {
  double loudness = -HUGE_VAL;
  ebur128_loudness_momentary(meter, &loudness);
  return loudness;
}

// The gated loudness of the whole. It is -HUGE_VAL where nothing is loud enough to pass the gate.
double Integrated(std::span<const float> samples) {
  const Meter meter = MakeMeter(EBUR128_MODE_I);
  ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / 2);
  double loudness = -HUGE_VAL;
  ebur128_loudness_global(meter.get(), &loudness);
  return loudness;
}

// The music as it would be heard with no effects to make room for.
std::vector<float> TuneOf(const Recording& recording) {
  std::vector<float> tune(recording.music.size());
  // Divides the gain back out: a sample of 0.2 under a gain of 0.5 becomes 0.4. Both sides of a
  // frame share one gain, hence i / 2.
  for (size_t i = 0; i < tune.size(); ++i) tune[i] = recording.music[i] / recording.musicGain[i / 2];
  return tune;
}

// Loudness every 100 ms, as it stands at the end of each step.
struct Track {
  // Both lists have the same length, and entry i stands for the moment (i + 1) * 100 ms.
  std::vector<double> shortTerm;
  std::vector<double> momentary;
};

// One meter runs through all the steps, so its windows of 3 s and 400 ms reach back over earlier
// ones. A rest shorter than a step is dropped.
Track TrackOf(std::span<const float> samples) {
  const Meter meter = MakeMeter(EBUR128_MODE_S);
  Track track;
  for (size_t frame = 0; frame + kStep <= samples.size() / 2; frame += kStep) {
    ebur128_add_frames_float(meter.get(), samples.data() + 2 * frame, kStep);
    track.shortTerm.push_back(ShortTerm(meter.get()));
    track.momentary.push_back(Momentary(meter.get()));
  }
  return track;
}

// The music counts as playing at its usual level while its short-term loudness stays within this of its whole.
constexpr double kUnderUsual = 10;

// Above the music alone, what is not music. Only while the music plays at its usual level: when it has stopped or
// faded for a victory, there is nothing for an effect to rise over.
double EffectOverMusic(const Track& effects, const Track& music, double usual) {
  double most = -HUGE_VAL;
  for (size_t step = 0; step < effects.shortTerm.size(); ++step) {
    const double heard = effects.shortTerm[step];
    const double under = music.shortTerm[step];
    // With music at -20 LUFS as a whole, steps where it is at -30 or less are passed over. The
    // floor of kSilence still holds when the whole is minus infinity. If no step qualifies, the
    // result stays -HUGE_VAL.
    if (heard > kSilence && under > std::max(kSilence, usual - kUnderUsual)) most = std::max(most, heard - under);
  }
  return most;
}

// A radix-2 transform in place; the count must be a power of two.
void Fft(std::vector<std::complex<float>>& values) {
  const size_t count = values.size();
  // Puts the values in bit-reversed order, with j as the mirror of i: of 8 values, 1 swaps with 4
  // and 3 with 6. Testing i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < count; ++i) {
    size_t bit = count >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Joins neighbouring transforms of half the length into one, until a single one spans all the
  // values.
  for (size_t length = 2; length <= count; length <<= 1) {
    const float angle = -2 * std::numbers::pi_v<float> / static_cast<float>(length);
    const std::complex<float> turn(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < count; i += length) {
      std::complex<float> w(1);
      for (size_t j = 0; j < length / 2; ++j, w *= turn) {
        const auto a = values[i + j];
        const auto b = values[i + j + length / 2] * w;
        values[i + j] = a + b;
        values[i + j + length / 2] = a - b;
      }
    }
  }
}

// The power of each frequency in a window of the middle of the stereo picture, from `frame` on.
std::vector<float> Spectrum(std::span<const float> samples, size_t frame) {
  std::vector<std::complex<float>> values(kWindow);
  for (size_t i = 0; i < kWindow; ++i) {
    const size_t at = 2 * (frame + i);
    // Fades the window's ends to zero, so that cutting the sound there doesn't smear energy over
    // other frequencies.
    const float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(i) / kWindow);
    // Past the end the window is filled with zeros, so a short recording or the last column of a
    // picture still works.
    values[i] = at + 1 < samples.size() ? hann * (samples[at] + samples[at + 1]) / 2 : 0;
  }
  Fft(values);
  // The input is real, so the upper half would only mirror this one.
  std::vector<float> power(kWindow / 2);
  for (size_t i = 0; i < power.size(); ++i) power[i] = std::norm(values[i]);
  return power;
}

double ShareAbove2k(std::span<const float> samples) {
  // Bin i stands for i * rate / kWindow hertz. Rounding down counts the bin just under 2 kHz as
  // high: at a rate of 44100 it would be bin 92, at 1981 Hz.
  constexpr auto kFirst = static_cast<size_t>(2000.0 * kWindow / Mixer::kRate);
  double high = 0;
  double all = 0;
  // The windows follow each other without overlap, and a rest shorter than one is left out.
  for (size_t frame = 0; frame + kWindow <= samples.size() / 2; frame += kWindow) {
    const std::vector<float> power = Spectrum(samples, frame);
    // Starts at 1, because bin 0 is a constant offset and not a tone. Until the loop ends, `all`
    // holds just the low part.
    for (size_t i = 1; i < power.size(); ++i) (i >= kFirst ? high : all) += power[i];
  }
  all += high;
  return all > 0 ? high / all : 0;
}

// From dark blue through red to pale yellow.
SDL_Color Shade(float level) {
  const float x = std::clamp(level, 0.f, 1.f);
  // The curves leave 0 to 1 on purpose and are cut here: red, for one, is full from a level of
  // about 0.69.
  const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255); };
  return {channel(1.6f * x - 0.1f), channel(1.8f * x * x - 0.2f), channel(0.35f + 0.9f * x - 1.3f * x * x * x), 255};
}

// Thin lines at 100 Hz, 1 kHz, 2 kHz and 10 kHz, a pixel tall, where `step` is the ratio from one row to the next.
bool IsGridLine(float hertz, float step) {
  // Open at the upper end, so that a line falls in one row and not in two.
  return std::ranges::any_of(std::array{100.f, 1000.f, 2000.f, 10000.f},
                             [&](float line) { return hertz >= line && hertz < line * step; });
}

}  // namespace

Figures Measure(const Recording& recording) {
  const Meter meter = MakeMeter(EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
  ebur128_add_frames_float(meter.get(), recording.mix.data(), recording.mix.size() / 2);
  Figures figures;
  ebur128_loudness_global(meter.get(), &figures.loudness);
  double peak = 0;
  for (unsigned side = 0; side < 2; ++side) {
    double channel = 0;
    ebur128_true_peak(meter.get(), side, &channel);
    peak = std::max(peak, channel);
  }
  // The louder side counts. A peak of 1 is 0 dBTP and 0.5 is about -6; the floor of 1e-9 makes
  // silence a finite -180.
  figures.truePeak = 20 * std::log10(std::max(peak, 1e-9));
  figures.above2k = ShareAbove2k(recording.mix);
  // These stay at minus infinity for a recording with a mix alone, such as a tune read from its
  // file, and are then printed as "none".
  figures.effectOverMusic = figures.effects = figures.music = -HUGE_VAL;
  if (recording.music.empty()) return figures;
  figures.effects = Integrated(recording.effects);
  figures.music = Integrated(recording.music);
  figures.effectOverMusic = EffectOverMusic(TrackOf(recording.effects), TrackOf(recording.music), figures.music);
  constexpr float kDucked = 0.891f;  // 1 dB
  const auto ducked = std::ranges::count_if(recording.musicGain, [](float gain) { return gain <= kDucked; });
  figures.ducked = static_cast<double>(ducked) / static_cast<double>(std::max<size_t>(recording.musicGain.size(), 1));
  // The least of an empty range is undefined, so no gains count as a gain of 1, which is 0 dB. A
  // gain of 0.5 gives about -6 dB.
  const float deepest = recording.musicGain.empty() ? 1 : std::ranges::min(recording.musicGain);
  figures.deepestDuck = 20 * std::log10(deepest);
  return figures;
}

// The four lists are filled together: entries at one index belong to the same cue. Without
// separate music they stay empty.
Moments MeasureMoments(const Recording& recording, const std::vector<std::string>& sounds) {
  // A short-term window takes 3 s to hold the whole of an effect that starts in it, a momentary one 0.4 s; the
  // device plays a block or two after the frame that started it.
  constexpr size_t kShortTermSteps = 30;
  // Four steps fill the 0.4 s window, and two more allow for the device's delay.
  constexpr size_t kMomentarySteps = 6;
  Moments moments;
  if (recording.music.empty()) return moments;
  const Track effects = TrackOf(recording.effects);
  const Track music = TrackOf(recording.music);
  const Track tune = TrackOf(TuneOf(recording));
  const double usual = Integrated(recording.music);
  // The effects' loudest over the steps after the cue, against the music's short-term loudness at that step.
  const auto over = [&](const std::vector<double>& heard, const Track& under, size_t first, size_t steps) {
    double most = -HUGE_VAL;
    for (size_t step = first; step < std::min(first + steps, heard.size()); ++step) {
      // One step with the music below its usual level rules out the whole cue. The test looks at
      // the music as heard, even when the comparison is with the tune alone.
      if (music.shortTerm[step] < usual - kUnderUsual) return -HUGE_VAL;
      most = std::max(most, heard[step] - under.shortTerm[step]);
    }
    return most;
  };
  for (const Cue& cue : recording.cues) {
    if (std::ranges::find(sounds, cue.sound) == sounds.end()) continue;
    // A cue at 12.34 s starts at step 123: its momentary loudness is searched over steps 123 to
    // 128, its short-term over 123 to 152, or up to the track's end.
    const auto first = static_cast<size_t>(cue.seconds * kStepsPerSecond);
    const double shortTerm = over(effects.shortTerm, music, first, kShortTermSteps);
    const double momentary = over(effects.momentary, music, first, kMomentarySteps);
    // Drops a cue that starts past the end of the track or while the music is faint, before
    // anything is added, so the lists stay aligned.
    if (!std::isfinite(shortTerm) || !std::isfinite(momentary)) continue;
    moments.shortTerm.push_back(shortTerm);
    moments.momentary.push_back(momentary);
    moments.overTune.push_back(over(effects.momentary, tune, first, kMomentarySteps));
    moments.cues.push_back(cue);
  }
  return moments;
}

// Takes the first cue of that name. Without one the result keeps its defaults.
Jingle MeasureJingle(const Recording& recording, const std::string& sound) {
  const auto cue = std::ranges::find(recording.cues, sound, &Cue::sound);
  Jingle jingle;
  if (cue == recording.cues.end()) return jingle;
  const Track mix = TrackOf(recording.mix);
  // Both ends are held within the track. A cue at 10 s that lasts 4.27 s covers steps 100 to 141,
  // and all before step 100 counts as the play.
  const auto start = std::min(static_cast<size_t>(cue->seconds * kStepsPerSecond), mix.momentary.size());
  const auto end = std::min(start + static_cast<size_t>(cue->length * kStepsPerSecond), mix.momentary.size());
  const auto loudest = [&](size_t from, size_t to) {
    double most = -HUGE_VAL;
    for (size_t step = from; step < to; ++step) most = std::max(most, mix.momentary[step]);
    return most;
  };
  jingle.playLoudest = loudest(0, start);
  jingle.loudest = loudest(start, end);
  return jingle;
}

// The clip brings its own rate and number of channels, so MakeMeter, fixed to the mixer's stereo,
// doesn't fit.
Level MeasureClip(const Pcm& pcm, double seconds) {
  const auto window = static_cast<unsigned long>(std::lround(seconds * 1000));
  const auto channels = static_cast<unsigned>(pcm.channels);
  ebur128_state* state =
      ebur128_init(channels, static_cast<unsigned long>(pcm.rate), EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK);
  if (!state) throw std::runtime_error("the loudness meter can't start");
  const Meter meter(state, [](ebur128_state* used) { ebur128_destroy(&used); });
  // The meter refuses a window longer than its maximum, so this must be set before the first
  // query. It stays at 400 ms or more for the momentary mode.
  ebur128_set_max_window(state, std::max(window, 400ul));
  // Fed a few milliseconds at a time, so that the loudest window is found wherever it falls.
  constexpr size_t kStride = 441;
  Level level{.loudest = -HUGE_VAL};
  const size_t frames = pcm.samples.size() / channels;
  for (size_t first = 0; first < frames; first += kStride) {
    // The last piece may be shorter than the stride.
    ebur128_add_frames_short(state, pcm.samples.data() + first * channels, std::min(kStride, frames - first));
    double loudness = -HUGE_VAL;
    if (ebur128_loudness_window(state, window, &loudness) == EBUR128_SUCCESS)
      level.loudest = std::max(level.loudest, loudness);
  }
  double peak = 0;
  for (unsigned side = 0; side < channels; ++side) {
    double channel = 0;
    ebur128_true_peak(state, side, &channel);
    peak = std::max(peak, channel);
  }
  level.truePeak = 20 * std::log10(std::max(peak, 1e-9));
  return level;
}

double RepeatedBarShare(std::span<const float> samples, double barFrames) {
  // The same notes played again differ only by a player's unevenness and the encoder's noise; a bar with a part
  // doubling them added stays over this too, but a bar of other notes falls well under it.
  constexpr double kSameWave = 0.9;  // correlation
  constexpr int kMostLag = 1;        // frames either way, for the rounding of where a bar starts
  const size_t frames = samples.size() / 2;
  // The length is cut to whole frames, but starts are rounded from the exact bar. With bars of
  // 100.6 frames, bar 10 starts at 1006 and not at 1000, so the error doesn't add up.
  const auto length = static_cast<size_t>(barFrames);
  const auto bars = static_cast<size_t>(static_cast<double>(frames) / barFrames);
  // A single bar has nothing to repeat. An unfinished bar at the end isn't counted.
  if (bars < 2) return 0;
  std::vector<float> middle(frames);
  // The sum needn't be halved, as the correlation doesn't depend on scale.
  for (size_t i = 0; i < frames; ++i) middle[i] = samples[2 * i] + samples[2 * i + 1];
  const auto startOf = [&](size_t bar) {
    return static_cast<size_t>(std::lround(static_cast<double>(bar) * barFrames));
  };
  const auto energy = [&](size_t start) {
    double sum = 0;
    // Leaves out kMostLag frames at each end, as the correlation does, so that a shifted bar stays
    // inside the samples.
    for (size_t i = kMostLag; i + kMostLag < length; ++i) sum += double{middle[start + i]} * middle[start + i];
    return sum;
  };
  const auto correlation = [&](size_t a, size_t b, double energyA, double energyB) {
    double most = 0;
    for (int lag = -kMostLag; lag <= kMostLag; ++lag) {
      double sum = 0;
      for (size_t i = kMostLag; i + kMostLag < length; ++i) {
        sum += double{middle[a + i]} * middle[b + i + lag];
      }
      // Divided by both energies, the same wave scores about 1 even when it is played more softly.
      // The tiny term avoids dividing by zero: two silent bars score 0 and don't count as a
      // repeat.
      most = std::max(most, sum / std::sqrt(energyA * energyB + 1e-30));
    }
    return most;
  };
  std::vector<double> energies(bars);
  for (size_t bar = 0; bar < bars; ++bar) energies[bar] = energy(startOf(bar));
  size_t repeated = 0;
  // A bar counts once, however many earlier ones it matches. Bars A B A B give 2 of 4, or 0.5;
  // since the first can't repeat anything, the share stays below 1.
  for (size_t bar = 1; bar < bars; ++bar) {
    for (size_t earlier = 0; earlier < bar; ++earlier) {
      if (correlation(startOf(bar), startOf(earlier), energies[bar], energies[earlier]) >= kSameWave) {
        ++repeated;
        break;
      }
    }
  }
  return static_cast<double>(repeated) / static_cast<double>(bars);
}

void WriteWav(const std::string& file, std::span<const float> samples) {
  // Writes the lowest byte first, as RIFF wants, whatever the machine's own order.
  const auto append = [](std::string& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::string bytes = "RIFF";
  // The size of what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
  // head of the data chunk, then the samples.
  append(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  // The order and widths are fixed by the format: chunk size, PCM, channels, rate, bytes a second,
  // bytes a frame, bits a sample.
  for (const auto& [value, width] : {std::pair{16u, 4},
                                     {1u, 2},
                                     {2u, 2},
                                     {uint32_t{Mixer::kRate}, 4},
                                     {uint32_t{Mixer::kRate} * 4, 4},
                                     {4u, 2},
                                     {16u, 2}}) {
    append(bytes, value, width);
  }
  bytes += "data";
  append(bytes, dataBytes, 4);
  for (const float sample : samples) {
    // Clamps first, so that 1.5 becomes 32767 and doesn't wrap round. The cast keeps the two's
    // complement of negative values: -1 becomes -32767, stored as 0x8001.
    append(bytes, static_cast<uint16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)), 2);
  }
  std::ofstream stream(file, std::ios::binary);
  // Flushes within the test, so that a failure to write shows here.
  if (!(stream << bytes << std::flush)) throw std::runtime_error(file + ": can't be written");
}

void WriteSpectrogram(const std::string& file, std::span<const float> samples) {
  constexpr int kHeight = 360;
  constexpr float kLowest = 40;
  constexpr float kHighest = 20000;
  constexpr float kFloor = -100;  // dB under a full-scale sine, the darkest shade
  const size_t frames = samples.size() / 2;
  // A column for each 100 ms: 30 s are 300 pixels wide. From 160 s on the width stays at 1600 and
  // the columns lie further apart.
  const int width = static_cast<int>(std::clamp<size_t>(frames / (Mixer::kRate / 10), 1, 1600));
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture) throw std::runtime_error(SDL_GetError());
  // A full-scale sine peaks at a quarter of the window: half goes to its mirrored frequency and
  // the Hann curve averages a half. So 512 squared is 0 dB.
  const float fullScale = std::pow(kWindow / 4.f, 2);
  // Rows are spaced by a constant ratio, about 1.0175, with 20 kHz at the top and 40 Hz at the
  // bottom. Low rows can therefore share a bin.
  const float rowStep = std::pow(kHighest / kLowest, 1.f / (kHeight - 1));
  for (int x = 0; x < width; ++x) {
    const std::vector<float> power = Spectrum(samples, frames * static_cast<size_t>(x) / static_cast<size_t>(width));
    for (int y = 0; y < kHeight; ++y) {
      const float hertz = kLowest * std::pow(rowStep, static_cast<float>(kHeight - 1 - y));
      const auto bin = std::min(static_cast<size_t>(hertz * kWindow / Mixer::kRate), power.size() - 1);
      const float decibels = 10 * std::log10(power[bin] / fullScale + 1e-12f);
      // Maps -100 dB to 0, -50 to 0.5 and 0 to 1.
      SDL_Color shade = Shade((decibels - kFloor) / -kFloor);
      if (IsGridLine(hertz, rowStep)) shade = {255, 255, 255, 255};
      // The pitch is in bytes, and a pixel takes 4.
      static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
          SDL_MapRGBA(picture->format, shade.r, shade.g, shade.b, shade.a);
    }
  }
  const int saved = IMG_SavePNG(picture, file.c_str());
  // Freed before the result is checked, so that the throw doesn't leak it.
  SDL_FreeSurface(picture);
  if (saved != 0) throw std::runtime_error(file + ": " + SDL_GetError());
}
