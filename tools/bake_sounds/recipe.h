#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value that moves through evenly spaced points while its progress goes from 0 to 1.
struct Curve {
  float At(float progress) const;

  std::vector<float> points;
};

// One line of a recipe: `kind [name] [option=value ...] [: word ...]`. A value that can't be read throws an error
// that names the file and the line.
struct Line {
  bool Has(const std::string& option) const { return options.contains(option); }
  std::string Text(const std::string& option, const std::string& fallback) const;
  // A note's name stands for its frequency wherever a number is expected.
  float Number(const std::string& option, float fallback) const { return List(option, {fallback}).front(); }
  std::vector<float> List(const std::string& option, std::vector<float> fallback) const;
  Curve CurveOf(const std::string& option, float fallback) const { return {List(option, {fallback})}; }
  std::pair<float, float> Pair(const std::string& option, std::pair<float, float> fallback) const;
  [[noreturn]] void Fail(const std::string& problem) const;

  std::string place;
  std::string kind;
  std::string name;
  std::map<std::string, std::string> options;
  std::vector<std::string> words;
};

// An instrument, a sound or a tune: its opening line and the lines under it.
struct Recipe {
  Line head;
  std::vector<Line> lines;
};

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

std::vector<std::string> Split(std::string_view text, char separator);

// Takes "C", "F#" or "Bb" off the front of the text and gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);
// The key of a note such as "F#4", in semitones; middle C, "C4", is 60.
std::optional<int> KeyOf(std::string_view note);
float HertzOf(int key);
