#include "studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "levels.h"

namespace {

// A tune's level is its loudness over the whole loop and a sound's that of its loudest 0.15 s, both in LUFS.
// Peaks are true peaks, in dB below full scale. A sound aims to be as loud at its loudest as a tune is over its loop,
// and heard from the middle it plays on both sides, 3 LU louder than its mono file reads. It reaches that loudness
// whatever its peaks: the mixer's limiter is its headroom, turning the music down under a peak that the two would pass
// its ceiling with. The sound's own peaks are brought under that ceiling (-2 dBFS) here, less the 0.8 dB by which
// the encoder's noise lifts them, so that no sound sets the limiter off on its own.
constexpr float kTuneLoudness = Studio::kTuneLoudness;
constexpr float kTunePeak = -3.5f;
constexpr float kSoundLoudness = Studio::kSoundLoudness;
constexpr float kSoundPeak = -2.8f;
// A jingle that ends a night may stand this much over the other sounds.
constexpr float kMostLift = 4;
constexpr float kNoteWindow = Studio::kSoundStretch;
// Seconds in which the limiter lets go: slowly in a tune, where a quick release would make the beat pump.
constexpr float kTuneRelease = 0.2f;
constexpr float kSoundRelease = 0.05f;
constexpr float kLoudnessTolerance = 0.1f;
constexpr int kLevellingPasses = 4;

// A tune's top is lifted a little, as a glass hall lifts it, so that its leads and cymbals carry over a small speaker.
constexpr float kLiftFrom = 2500;
constexpr float kLift = 5;

// How much one note's strength may differ from the next, as under a player's hand.
constexpr float kUnevenness = 0.1f;

void TurnUp(Channels& channels, float decibels) {
  for (Samples& channel : channels) Amplify(channel, GainOf(decibels));
}

// Limiting takes a little loudness away, so the gain is found again until the clip is as loud as it should be.
void LevelTo(Channels& channels, float loudness, const std::function<float(const Channels&)>& measure, float peak,
             float release, bool loops) {
  const Channels dry = channels;
  float gain = loudness - measure(dry);
  float margin = 0;
  for (int pass = 0; pass < kLevellingPasses; ++pass) {
    channels = dry;
    TurnUp(channels, gain);
    margin = LimitPeaks(channels, peak, release, loops, margin);
    const float shortfall = loudness - measure(channels);
    if (std::abs(shortfall) < kLoudnessTolerance) return;
    gain += shortfall;
  }
}

// A sound with a sharp attack gives the top of its first moments to the limiter.
void MasterSound(Channels& channels, float trim, bool loops) {
  const auto loudest = [](const Channels& clip) { return LoudestStretch(clip, kNoteWindow); };
  LevelTo(channels, kSoundLoudness + trim, loudest, kSoundPeak, kSoundRelease, loops);
}

void LiftHighs(Samples& samples) {
  Filter filter;
  filter.Tune(kLiftFrom, 0.7f);
  const float extra = GainOf(kLift) - 1;
  for (float& sample : samples) sample += extra * filter.Run(sample).high;
}

void MasterTune(Channels& channels) {
  LevelTo(channels, kTuneLoudness, IntegratedLoudness, kTunePeak, kTuneRelease, true);
}

// Delays the middle of every beat by `swing` of a beat.
float Swung(float beats, float swing) {
  const float within = beats - std::floor(beats);
  return beats + swing * (1 - std::abs(2 * within - 1));
}

// The notes with their times in seconds.
std::vector<Note> Timed(std::vector<Note> notes, float beatsInBar, float beatSeconds, float swing) {
  for (Note& note : notes) {
    const float end = Swung((note.start + note.length) * beatsInBar, swing) * beatSeconds;
    note.start = Swung(note.start * beatsInBar, swing) * beatSeconds;
    note.length = end - note.start;
  }
  return notes;
}

}  // namespace

Studio::Studio(const std::vector<Recipe>& instruments) {
  for (const Recipe& instrument : instruments) instruments_[instrument.head.name] = instrument;
}

std::vector<Channels> Studio::Record(const Recipe& recipe) const {
  const Line& head = recipe.head;
  if (recipe.lines.empty()) head.Fail("'" + head.name + "' is empty");
  Dice dice(head.name);
  if (head.kind == "tune") return {RecordTune(recipe, dice)};
  if (head.kind != "sound") head.Fail("instruments belong in the instruments' file");

  std::vector<Channels> variants;
  const float count = head.Number("variants", 1);
  for (float i = 0; i < count; ++i) {
    const float semitones = count > 1 ? head.Number("spread", 1) * (2 * i / (count - 1) - 1) : 0;
    variants.push_back(RecordSound(recipe, RatioOf(semitones), dice));
  }
  return variants;
}

Channels Studio::RecordSound(const Recipe& sound, float detune, Dice& dice) const {
  const Line& head = sound.head;
  const Score score(sound);
  Channels channels(1);
  Samples& mix = channels.front();
  for (const Line& line : sound.lines) {
    if (line.kind == "play") {
      const std::vector<Note> notes = Timed(score.NotesOf(line), 1, line.Number("step", 0.1f), 0);
      MixInto(mix, Perform(line, notes, detune, dice), line.Number("at", 0), line.Number("gain", 1));
    } else if (line.kind != "phrase") {
      AddLayer(mix, line, {.detune = detune}, dice);
    }
  }
  AddRoom(mix, head.Number("room", 0.08f), 0);
  RemoveRumble(mix);
  if (head.Has("loop")) {
    FoldIntoLoop(mix, SampleCount(head.Number("loop", 0)));
  } else {
    EndAt(mix, head.Has("len") ? SampleCount(head.Number("len", 0)) : AudibleLength(mix));
  }
  if (head.Number("level", 0) > kMostLift) head.Fail("'level' lifts a sound by 4 dB at most");
  MasterSound(channels, head.Number("level", 0), head.Has("loop"));
  return channels;
}

Channels Studio::RecordTune(const Recipe& tune, Dice& dice) const {
  const Line& head = tune.head;
  const Score score(tune);
  if (score.BarCount() == 0) head.Fail("a tune needs chords");
  const float beats = head.Number("beats", 4);
  const float beatSeconds = 60 / head.Number("tempo", 100);
  Channels channels(2);
  for (const Line& line : tune.lines) {
    if (line.kind == "phrase" || line.kind == "chords") continue;
    if (line.kind != "play") line.Fail("'" + line.kind + "' doesn't belong in a tune");
    const Samples part =
        Perform(line, Timed(score.NotesOf(line), beats, beatSeconds, head.Number("swing", 0)), 1, dice);
    // Parts are measured before they are mixed, so a `level` means the same on every instrument.
    const float gain = GainOf(line.Number("level", 0)) / Loudness(part, kNoteWindow);
    const float angle = (line.Number("pan", 0) + 1) * kTurn / 8;
    MixInto(channels[0], part, 0, gain * std::cos(angle));
    MixInto(channels[1], part, 0, gain * std::sin(angle));
  }
  for (int side = 0; side < 2; ++side) {
    AddRoom(channels[side], head.Number("room", 0.3f), side);
    RemoveRumble(channels[side]);
    LiftHighs(channels[side]);
    FoldIntoLoop(channels[side], SampleCount(static_cast<float>(score.BarCount()) * beats * beatSeconds));
  }
  MasterTune(channels);
  fmt::print("{}: {:.1f} s, {:.1f} LUFS, {:.1f} dBTP, {:.1f}% of the energy above 2 kHz\n", head.name,
             static_cast<float>(channels.front().size()) / kSampleRate, IntegratedLoudness(channels),
             TruePeak(channels), 100 * BrightShare(channels));
  return channels;
}

Samples Studio::Perform(const Line& play, const std::vector<Note>& notes, float detune, Dice& dice) const {
  const auto instrument = instruments_.find(play.name);
  if (instrument == instruments_.end()) play.Fail("unknown instrument '" + play.name + "'");
  // A part has few distinct notes, so each is made once: by key and length in milliseconds.
  std::map<std::pair<int, long>, Samples> made;
  Samples part;
  for (const Note& note : notes) {
    Samples& samples = made[{note.key, std::lround(note.length * 1000)}];
    if (samples.empty()) {
      const Touch touch = {HertzOf(note.key), note.length, detune};
      for (const Line& layer : instrument->second.lines) AddLayer(samples, layer, touch, dice);
    }
    MixInto(part, samples, note.start, note.strength * (1 + kUnevenness * dice.Roll()));
  }
  return part;
}

bool StandsOut(const Recipe& recipe) {
  const std::string music = recipe.head.Text("music", "");
  if (!music.empty() && music != "back") recipe.head.Fail("'music' can only step back");
  return music == "back";
}
