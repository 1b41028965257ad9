/*
 * Turns one layer line of a recipe into sound and adds it to a mix. AddLayer makes a Stroke for
 * each repeat, and Render takes it through fixed stages that work in place on samples_: a source,
 * filters, saturation, the envelope and scaling to the peak. The Dice are shared by all strokes
 * and move on with each roll, so a change in the order or number of rolls alters the sounds made
 * after it.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <complex>

namespace {

// Pitch, filters and envelopes are worked out once for each block of this many samples.
constexpr size_t kBlock = 16;
// The natural logarithm of 1000: a decay time is the time to fall by 60 dB.
constexpr float kSixtyDecibels = 6.908f;
constexpr float kHighestPartial = 14000;

float SecondsAt(size_t sample) { return static_cast<float>(sample) / kSampleRate; }

// A sawtooth whose edge is rounded over one sample each side, so that it doesn't alias.
float Saw(float phase, float step) {
  // Takes a phase from 0 to 1. The correction is 1 at the edge and 0 one step away, so both sides
  // meet at 0: with step 0.01, phase 0.005 gives -0.99 + 0.25.
  const float ramp = 2 * phase - 1;
  if (phase < step) return ramp + (phase / step - 1) * (phase / step - 1);
  if (phase > 1 - step) return ramp - ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
  return ramp;
}

float Wrap(float phase) { return phase - std::floor(phase); }

using Wave = float (*)(float phase, float step);

Wave WaveOf(const Line& layer) {
  const std::string name = layer.Text("wave", "sine");
  if (name == "sine") return [](float phase, float) { return std::sin(kTurn * phase); };
  if (name == "triangle") return [](float phase, float) { return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1; };
  // Two saws half a cycle apart: their slopes cancel, which leaves -1 in the first half and 1 in
  // the second.
  if (name == "square") return [](float phase, float step) { return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step); };
  if (name == "saw") return Saw;
  layer.Fail("unknown wave '" + name + "'");
}

// One of the ways in which a struck or plucked thing rings. `life` is its share of the layer's decay time.
struct Partial {
  float ratio;
  float gain;
  float life;
};

std::vector<Partial> ModesOf(const Line& layer) {
  const std::vector<float> numbers = layer.List("modes", {1, 1, 1});
  if (numbers.size() % 3 != 0) layer.Fail("each mode is ratio:gain:life");
  std::vector<Partial> partials;
  for (size_t i = 0; i < numbers.size(); i += 3) partials.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
  return partials;
}

std::vector<Partial> HarmonicsOf(const Line& layer) {
  constexpr int kHarmonics = 18;
  constexpr float kPluckPoint = 0.14f;
  constexpr float kStiffness = 0.00008f;
  const float tilt = layer.Number("tilt", 1.5f);
  const float damp = layer.Number("damp", 0.5f);
  std::vector<Partial> partials;
  // Stiffness sharpens the high harmonics, so the 10th sounds at 10.08 times the pitch. The sine
  // weakens those with a still point near the pluck, such as the 7th, at sin(0.98 pi) = 0.06.
  // `damp` shortens their ring: at 0.5 the 3rd has half the life.
  for (float n = 1; n <= kHarmonics; ++n) {
    partials.push_back({n * (1 + kStiffness * (n * n - 1)), std::sin(kTurn / 2 * n * kPluckPoint) / std::pow(n, tilt),
                        1 / (1 + damp * (n - 1))});
  }
  return partials;
}

// The three lowest resonances of the mouth, in hertz, for each letter of `vowels`; '?' draws a vowel.
std::array<Curve, 3> FormantsOf(const Line& layer, Dice& dice) {
  constexpr std::string_view kLetters = "aeioulm";
  constexpr float kFormants[][3] = {{800, 1200, 2800}, {520, 1850, 2600}, {320, 2300, 3000}, {480, 850, 2700},
                                    {330, 750, 2500},  {360, 1350, 2800}, {240, 500, 2200}};
  std::array<Curve, 3> formants;
  for (char letter : layer.Text("vowels", "a")) {
    // A roll gives rows 0 to 4, so '?' never draws 'l' or 'm'; 0.3 gives 3.25, the 'o'.
    const size_t row = letter == '?' ? static_cast<size_t>((dice.Roll() + 1) * 2.5f) : kLetters.find(letter);
    if (row == std::string_view::npos) layer.Fail(std::string("unknown vowel '") + letter + "'");
    for (size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(kFormants[row][i]);
  }
  return formants;
}

// One sounding of a layer: a source, through filters, under an envelope, brought to a peak of 1.
class Stroke {
 public:
  // Without `len` the touch sets the held time, and without that the decay. The buffer is whole
  // blocks, since the loops fill a block at a time: 0.12 s is 5292 samples, so 331 blocks or 5296.
  Stroke(const Line& layer, const Touch& touch, Dice& dice)
      : layer_(layer),
        dice_(dice),
        detune_(touch.detune),
        decay_(layer.Number("decay", 0)),
        held_(layer.Number("len", touch.seconds > 0 ? touch.seconds : decay_)),
        release_(layer.Number("release", 0.02f)),
        hertz_(layer.CurveOf("hz", touch.hertz)),
        ratio_(layer.CurveOf("ratio", 1)),
        vibrato_(layer.Pair("vibrato", {0, 0})),
        samples_((SampleCount(held_ + release_) / kBlock + 1) * kBlock) {
    if (held_ <= 0) layer.Fail("needs 'len' or 'decay'");
  }

  // Uses the stroke up, as it moves the buffer out. The envelope follows the saturation, so its
  // fade doesn't thin the distortion, and scaling comes last, so that `gain` in AddLayer sets the
  // stroke's peak.
  Samples Render() && {
    RunSource();
    Sweep("low", &Filter::Output::low);
    Sweep("high", &Filter::Output::high);
    Sweep("band", &Filter::Output::band);
    Saturate();
    Shape();
    Amplify(samples_, 1 / Peak(samples_));
    return std::move(samples_);
  }

 private:
  float Progress(size_t sample) const { return SecondsAt(sample) / held_; }

  // Cycles per sample.
  float Step(size_t sample) const {
    // A vibrato of 6 and 0.5 sways the pitch half a semitone each way, 6 times a second.
    const float waver = RatioOf(vibrato_.second * std::sin(kTurn * vibrato_.first * SecondsAt(sample)));
    return hertz_.At(Progress(sample)) * ratio_.At(Progress(sample)) * waver * detune_ / kSampleRate;
  }

  void RunSource() {
    if (layer_.kind == "tone") return Oscillate();
    if (layer_.kind == "strike") return Ring(ModesOf(layer_));
    if (layer_.kind == "string") return Ring(HarmonicsOf(layer_));
    if (layer_.kind == "noise") return Hiss();
    if (layer_.kind == "voice") return Sing();
    layer_.Fail("'" + layer_.kind + "' doesn't belong here");
  }

  void Oscillate() {
    const Wave wave = WaveOf(layer_);
    const float modulatorRatio = layer_.Number("fm", 0);
    const Curve index = layer_.CurveOf("index", 1);
    float phase = 0;
    float modulator = 0;
    for (size_t block = 0; block < samples_.size(); block += kBlock) {
      const float step = Step(block);
      // The index is in radians: 2 shifts the phase by up to 0.32 of a cycle.
      const float depth = index.At(Progress(block)) / kTurn;
      for (size_t i = block; i < block + kBlock; ++i) {
        samples_[i] = wave(modulatorRatio > 0 ? Wrap(phase + depth * std::sin(kTurn * modulator)) : phase, step);
        phase = Wrap(phase + step);
        modulator = Wrap(modulator + step * modulatorRatio);
      }
    }
  }

  // The envelope applies the layer's own decay, so each partial adds only what makes it die sooner.
  void Ring(const std::vector<Partial>& partials) {
    if (decay_ <= 0) layer_.Fail("needs 'decay'");
    for (const Partial& partial : partials) {
      // The pitch is fixed at its starting value, so a `hz` curve doesn't bend a ringing partial.
      const float step = Step(0) * partial.ratio;
      if (step * kSampleRate > kHighestPartial) continue;
      // With a life of 0.5 this equals the envelope's own loss, so together they take 60 dB off in
      // half the time.
      const double loss = kSixtyDecibels * (1 / partial.life - 1) / (decay_ * kSampleRate);
      // One multiplication per sample both turns and shrinks the swing. Its imaginary part starts
      // at 0, so the partial begins without a click.
      const std::complex<double> turn = std::polar(std::exp(-loss), double{kTurn * step});
      std::complex<double> swing = partial.gain;
      for (size_t i = 0; i < samples_.size() && std::norm(swing) > 1e-9; ++i, swing *= turn) {
        samples_[i] += static_cast<float>(swing.imag());
      }
    }
  }

  void Hiss() {
    const float chance = layer_.Number("grains", kSampleRate) / kSampleRate;
    // A roll's size is spread evenly from 0 to 1, so 4410 grains keep about one sample in ten.
    for (float& sample : samples_) sample = std::abs(dice_.Roll()) <= chance ? dice_.Roll() : 0;
  }

  void Sing() {
    constexpr std::array kFormantGains = {1.0f, 0.8f, 0.35f};
    constexpr std::array kFormantSharpness = {4.0f, 7.0f, 9.0f};
    const std::array<Curve, 3> formants = FormantsOf(layer_, dice_);
    const float size = layer_.Number("size", 1);
    const float breath = layer_.Number("breath", 0.08f);
    const float growl = layer_.Number("growl", 0);
    std::array<Filter, 3> mouth;
    // No two cycles of a throat are alike; in a growl they differ widely.
    float phase = 0;
    float cycleSpeed = 1;
    float cycleGain = 1;
    for (size_t block = 0; block < samples_.size(); block += kBlock) {
      const float step = Step(block) * cycleSpeed;
      for (size_t f = 0; f < mouth.size(); ++f) {
        // A `size` of 2 halves the resonances and leaves the pitch alone.
        mouth[f].Tune(formants[f].At(Progress(block)) / size, kFormantSharpness[f]);
      }
      for (size_t i = block; i < block + kBlock; ++i) {
        const float throat = Saw(phase, step) * cycleGain + dice_.Roll() * breath;
        // The sign matches the saw, whose own fundamental is a sine that starts downward.
        samples_[i] = -0.12f * std::sin(kTurn * phase);
        for (size_t f = 0; f < mouth.size(); ++f) samples_[i] += mouth[f].Run(throat).band * kFormantGains[f];
        // The overshoot is kept, so the pitch doesn't drift. A new gain acts at once, a new speed
        // from the next block.
        if ((phase += step) < 1) continue;
        phase -= 1;
        cycleSpeed = 1 + dice_.Roll() * (0.006f + 0.2f * growl);
        cycleGain = 1 - growl * std::abs(dice_.Roll());
      }
    }
  }

  void Sweep(const std::string& option, float Filter::Output::*output) {
    if (!layer_.Has(option)) return;
    const Curve hertz = layer_.CurveOf(option, 0);
    const float q = layer_.Number("q", option == "band" ? 1.5f : 0.7f);
    Filter filter;
    for (size_t i = 0; i < samples_.size(); ++i) {
      if (i % kBlock == 0) filter.Tune(hertz.At(Progress(i)) * detune_, q);
      samples_[i] = filter.Run(samples_[i]).*output;
    }
  }

  void Saturate() {
    if (!layer_.Has("drive")) return;
    // Dividing by the peak makes `drive` mean the same for any source: at 2 the peak becomes
    // tanh(2), or 0.96.
    const float drive = layer_.Number("drive", 1) / Peak(samples_);
    for (float& sample : samples_) sample = std::tanh(sample * drive);
  }

  void Shape() {
    // At least one sample, since the time is divided by it.
    const float attack = std::max(layer_.Number("attack", 0.002f), SecondsAt(1));
    const Curve contour = layer_.CurveOf("env", 1);
    const std::pair<float, float> tremolo = layer_.Pair("tremolo", {0, 0});
    const auto gainAt = [&](size_t sample) {
      const float time = SecondsAt(sample);
      const float edges = std::min(time / attack, 1.0f) * std::clamp(1 - (time - held_) / release_, 0.0f, 1.0f);
      const float flutter = 1 - tremolo.second * (0.5f - 0.5f * std::cos(kTurn * tremolo.first * time));
      const float dying = decay_ > 0 ? std::exp(-kSixtyDecibels * time / decay_) : 1;
      return edges * flutter * dying * contour.At(Progress(sample));
    };
    float gain = gainAt(0);
    for (size_t block = 0; block < samples_.size(); block += kBlock) {
      // The gain runs in a straight line to its value at the block's end, as a jump at each block
      // could be heard.
      const float slope = (gainAt(block + kBlock) - gain) / kBlock;
      for (size_t i = block; i < block + kBlock; ++i, gain += slope) samples_[i] *= gain;
    }
  }

  const Line& layer_;
  Dice& dice_;
  float detune_;
  // Fields are initialised in this order: held_ reads decay_, and samples_ reads held_ and
  // release_.
  float decay_;
  float held_;
  float release_;
  Curve hertz_;
  Curve ratio_;
  std::pair<float, float> vibrato_;
  Samples samples_;
};

}  // namespace

void AddLayer(Samples& mix, const Line& layer, const Touch& touch, Dice& dice) {
  const auto [count, gap] = layer.Pair("repeat", {1, 0});
  const float scatter = layer.Number("scatter", 0);
  for (float i = 0; i < count; ++i) {
    Touch stroke = touch;
    stroke.detune *= RatioOf(i * layer.Number("climb", 0) + scatter * dice.Roll());
    // The first stroke stays on time; with scatter, the others shift by up to a fifth of the gap
    // either way.
    const float lateness = scatter > 0 && i > 0 ? 0.2f * dice.Roll() : 0;
    const float gain = layer.Number("gain", 1) * std::pow(layer.Number("fade", 1), i);
    MixInto(mix, Stroke(layer, stroke, dice).Render(), layer.Number("at", 0) + (i + lateness) * gap, gain);
  }
}
