#pragma once

#include <map>
#include <string>
#include <vector>

#include "recipe.h"
#include "samples.h"
#include "score.h"
#include "synth.h"

// Performs sounds and tunes on a set of instruments and masters them. Every sound comes out equally loud, and so does
// every tune, unless a recipe's `level` moves it; nothing comes near full scale.
class Studio {
 public:
  // In LUFS: a tune's over its whole loop, and a sound's over its loudest 0.15 s, unless its `level` moves it.
  static constexpr float kTuneLoudness = -16;
  static constexpr float kSoundLoudness = -14;
  static constexpr float kSoundStretch = 0.15f;

  explicit Studio(const std::vector<Recipe>& instruments);

  // One clip for a tune; one for each variant of a sound.
  std::vector<Channels> Record(const Recipe& recipe) const;

 private:
  Channels RecordSound(const Recipe& sound, float detune, Dice& dice) const;
  Channels RecordTune(const Recipe& tune, Dice& dice) const;
  // The notes' times are in seconds here.
  Samples Perform(const Line& play, const std::vector<Note>& notes, float detune, Dice& dice) const;

  std::map<std::string, Recipe> instruments_;
};

// Whether the music steps back for the sound, which rewards or warns: its recipe says `music=back`.
bool StandsOut(const Recipe& recipe);
