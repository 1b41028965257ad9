#include "studio.h"

#include <algorithm>

namespace {

// Levels are in decibels below full scale, measured over a window in seconds.
constexpr float kCeiling = -3;
constexpr float kSoundLevel = -16;
constexpr float kTuneLevel = -24;
constexpr float kNoteWindow = 0.15f;
constexpr float kTuneWindow = 8;

// How much one note's strength may differ from the next, as under a player's hand.
constexpr float kUnevenness = 0.1f;

void Master(Channels& channels, float level, float window, float trim) {
  float loudness = 0;
  float peak = 0;
  for (const Samples& channel : channels) {
    loudness = std::max(loudness, Loudness(channel, window));
    peak = std::max(peak, Peak(channel));
  }
  const float gain = std::min(GainOf(level) / loudness, GainOf(kCeiling) / peak) * GainOf(trim);
  for (Samples& channel : channels) Amplify(channel, gain);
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
  if (head.Number("level", 0) > 0) head.Fail("'level' can only make a sound quieter");
  Master(channels, kSoundLevel, kNoteWindow, head.Number("level", 0));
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
    FoldIntoLoop(channels[side], SampleCount(static_cast<float>(score.BarCount()) * beats * beatSeconds));
  }
  Master(channels, kTuneLevel, kTuneWindow, 0);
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
