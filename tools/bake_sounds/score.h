#pragma once

#include <map>
#include <string>
#include <vector>

#include "recipe.h"

// A note of a part. Times are in bars from the start; a sound has no bars and counts in steps.
struct Note {
  float start = 0;
  float length = 0;
  int key = 0;
  float strength = 1;
};

// The written music of a recipe. It knows the recipe's phrases and chords, and with them turns a `play` line into
// notes.
class Score {
 public:
  explicit Score(const Recipe& recipe);

  // A tune lasts as long as its chords.
  int BarCount() const { return static_cast<int>(chords_.size()); }
  std::vector<Note> NotesOf(const Line& play) const;

 private:
  struct Chord {
    int root = 0;
    // Semitones above the root of the third, the fifth and any further tone.
    std::vector<int> tones;
  };
  using Bar = std::vector<std::string>;

  void ReadChords(const Line& line);
  std::vector<std::string> Expand(const Line& line) const;
  std::vector<Bar> BarsOf(const Line& play) const;
  std::vector<int> KeysOf(const std::string& word, float time, const Line& play) const;

  // Zero in a sound.
  size_t beats_ = 0;
  std::map<std::string, std::vector<std::string>> phrases_;
  // For each bar, the chords that share it evenly.
  std::vector<std::vector<Chord>> chords_;
};
