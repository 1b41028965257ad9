/*
 * Turns the text of a recipe's phrases, chords and `play` lines into timed notes. The constructor
 * reads the lines from the top and stores phrases already expanded, so a phrase must stand above
 * any phrase that uses it. NotesOf has BarsOf cut a line into bars, then KeysOf find each word's
 * keys, using the chord at that time where the word needs one. In a sound, where beats_ is zero,
 * each word is a bar of its own.
 */
#include "score.h"

#include <cmath>

namespace {

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;
constexpr float kSoftHit = 0.5f;

// The lowest key of that pitch class from `floor` up.
int FirstKeyFrom(int floor, int pitchClass) { return floor + ((pitchClass - floor) % kOctave + kOctave) % kOctave; }

}  // namespace

Score::Score(const Recipe& recipe) {
  if (recipe.head.kind == "tune") beats_ = static_cast<size_t>(recipe.head.Number("beats", 4));
  for (const Line& line : recipe.lines) {
    if (line.kind == "chords") ReadChords(line);
    if (line.kind != "phrase") continue;
    for (const std::string& word : Expand(line)) phrases_[line.name].push_back(word);
    // Closes the phrase's last bar, so that the words after it start a new one.
    phrases_[line.name].push_back("|");
  }
}

void Score::ReadChords(const Line& line) {
  // KeysOf takes the first number for the third and the second for the fifth, so every row needs
  // both.
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {4, 7}},       {"m", {3, 7}},    {"dim", {3, 6}},   {"7", {4, 7, 10}},
      {"m7", {3, 7, 10}}, {"6", {4, 7, 9}}, {"m6", {3, 7, 9}}, {"maj7", {4, 7, 11}}};
  for (const std::string& word : line.words) {
    std::vector<Chord>& bar = chords_.emplace_back();
    for (const std::string& name : Split(word, ',')) {
      std::string_view quality = name;
      const std::optional<int> root = TakePitchClass(quality);
      if (!root || !kQualities.contains(quality)) line.Fail("unknown chord '" + name + "'");
      bar.push_back({*root, kQualities.at(quality)});
    }
  }
}

std::vector<std::string> Score::Expand(const Line& line) const {
  std::vector<std::string> words;
  for (const std::string& word : line.words) {
    if (!word.starts_with('$')) {
      words.push_back(word);
      continue;
    }
    const auto phrase = phrases_.find(word.substr(1));
    if (phrase == phrases_.end()) line.Fail("unknown phrase '" + word + "'");
    words.insert(words.end(), phrase->second.begin(), phrase->second.end());
  }
  return words;
}

std::vector<Score::Bar> Score::BarsOf(const Line& play) const {
  std::vector<Bar> bars;
  bool open = false;
  for (const std::string& word : Expand(play)) {
    if (word != "|") (open ? bars.back() : bars.emplace_back()).push_back(word);
    open = word != "|" && beats_ > 0;
  }
  if (bars.empty()) play.Fail("no notes to play");
  for (size_t i = 0; i < bars.size() && beats_ > 0; ++i) {
    const size_t count = bars[i].size();
    // One or two words fit any bar. With 4 beats, 8 words pass and 6 fail.
    if (count > 2 && count % beats_ != 0) play.Fail("bar " + std::to_string(i + 1) + " doesn't divide into the beats");
  }
  return bars;
}

std::vector<int> Score::KeysOf(const std::string& word, float time, const Line& play) const {
  if (word == "x" || word == "o") return {kMiddleC};
  if (const std::optional<int> key = KeyOf(word)) return {*key};
  if (time >= static_cast<float>(BarCount())) play.Fail("'" + word + "' is not a note, and there is no chord here");

  const std::vector<Chord>& bar = chords_[static_cast<size_t>(time)];
  // The 0.001 makes up for rounding that leaves a time just short of a chord's start. With two
  // chords, time 0.5 gives 0.501 * 2, the second.
  const Chord& chord = bar[static_cast<size_t>((time - std::floor(time) + 0.001f) * static_cast<float>(bar.size()))];
  const std::optional<int> floor = KeyOf(play.Text("above", "G3"));
  if (!floor) play.Fail("'above' takes a note");
  const int root = FirstKeyFrom(*floor, chord.root);
  if (word == "c") {
    std::vector<int> keys = {root};
    // Each tone is placed from the floor by itself, which keeps the chord within an octave: floor
    // 55 and tones 4 and 7 over pitch class 0 give 60, 64 and 55.
    for (int tone : chord.tones) keys.push_back(FirstKeyFrom(*floor, chord.root + tone));
    return keys;
  }
  const int third = chord.tones[0];
  const int fifth = chord.tones[1];
  const std::map<std::string, int> degrees = {
      {"-5", fifth - kOctave}, {"1", 0}, {"3", third}, {"5", fifth}, {"8", kOctave}, {"10", third + kOctave},
      {"12", fifth + kOctave}};
  if (!degrees.contains(word)) play.Fail("'" + word + "' is not a note");
  return {root + degrees.at(word)};
}

std::vector<Note> Score::NotesOf(const Line& play) const {
  const std::vector<Bar> bars = BarsOf(play);
  // Counted from 1, the last included. Bars 3 to 6 play a two-bar pattern twice, starting at time
  // 2.
  const auto [first, last] = play.Pair("bars", {1, beats_ > 0 ? chords_.size() : bars.size()});
  const auto shift = static_cast<int>(play.Number("shift", 0));
  std::vector<Note> notes;
  size_t firstHeld = 0;
  for (size_t i = 0; first + static_cast<float>(i) <= last; ++i) {
    const Bar& bar = bars[i % bars.size()];
    const float step = 1 / static_cast<float>(bar.size());
    for (size_t slot = 0; slot < bar.size(); ++slot) {
      const float time = first - 1 + static_cast<float>(i) + static_cast<float>(slot) * step;
      // A rest moves this past the last note too, so a hold after it lengthens nothing. A hold
      // after a chord lengthens all its notes, even across a bar line.
      if (bar[slot] != "-") firstHeld = notes.size();
      if (bar[slot] != "-" && bar[slot] != ".") {
        for (const std::string& word : Split(bar[slot], '+')) {
          for (int key : KeysOf(word, time, play)) notes.push_back({time, 0, key + shift, word == "o" ? kSoftHit : 1});
        }
      }
      for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += step;
    }
  }
  return notes;
}
