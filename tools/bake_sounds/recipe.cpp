/*
 * Turns a text file of recipes into Recipe records and reads the values in their lines.
 * ReadRecipes takes the file line by line: ReadLine sorts the words, CheckOptions refuses unknown
 * kinds and options, and the line then opens a recipe or joins the latest one. Values stay text
 * until a Line method asks for them, so a malformed number fails only then. Each line carries its
 * place for the error that Fail throws.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The options that each kind of line takes, so that a misspelt one is an error and not a silent default.
const std::map<std::string, std::string>& KnownOptions() {
  // The space at the end matters: without it "fade" and a kind's own first option, such as "wave",
  // would run together into one name.
  static const std::string kLayer =
      "at len gain hz ratio attack decay release env vibrato tremolo low high band q drive repeat climb scatter fade ";
  static const std::map<std::string, std::string> kOptions = {
      {"instrument", ""},
      {"sound", "level room variants spread len loop music"},
      {"tune", "tempo beats swing room"},
      {"tone", kLayer + "wave fm index"},
      {"strike", kLayer + "modes"},
      {"string", kLayer + "tilt damp"},
      {"noise", kLayer + "grains"},
      {"voice", kLayer + "vowels size breath growl"},
      {"play", "at step gain bars level pan shift above"},
      {"phrase", ""},
      {"chords", ""},
  };
  return kOptions;
}

void CheckOptions(const Line& line) {
  const auto known = KnownOptions().find(line.kind);
  if (known == KnownOptions().end()) line.Fail("unknown kind of line '" + line.kind + "'");
  const std::vector<std::string> names = Split(known->second, ' ');
  for (const auto& [option, value] : line.options) {
    if (std::ranges::count(names, option) == 0) line.Fail("'" + line.kind + "' has no option '" + option + "'");
  }
}

// Sorts words by where they stand and whether they hold a '='. "play bass at=2 : C4 E4" gives the
// kind "play", the name "bass", the option at=2 and the words C4 and E4. A '#' starts a comment
// only at the front of a word, so F#4 stays whole.
Line ReadLine(const std::string& text, std::string place) {
  Line line;
  line.place = std::move(place);
  std::istringstream stream(text);
  bool afterColon = false;
  for (std::string word; stream >> word && word.front() != '#';) {
    const size_t equals = word.find('=');
    if (line.kind.empty()) {
      line.kind = word;
    } else if (afterColon) {
      // Tested before the '=' and the name, so that whatever follows the colon is kept as it
      // stands.
      line.words.push_back(word);
    } else if (word == ":") {
      afterColon = true;
    } else if (equals != std::string::npos) {
      // Splits at the first '=', so the value may hold more of them. An option given twice keeps
      // its last value.
      line.options[word.substr(0, equals)] = word.substr(equals + 1);
    } else if (line.name.empty()) {
      line.name = word;
    } else {
      line.Fail("unexpected '" + word + "'");
    }
  }
  return line;
}

}  // namespace

// Needs at least one point. With the points 100, 200 and 400, a progress of 0.75 is position 1.5,
// halfway from 200 to 400, which gives 300. At a progress of 1 there is no next point to blend
// with, so the last is returned.
float Curve::At(float progress) const {
  const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<size_t>(position);
  if (index + 1 >= points.size()) return points.back();
  return std::lerp(points[index], points[index + 1], position - static_cast<float>(index));
}

std::string Line::Text(const std::string& option, const std::string& fallback) const {
  return Has(option) ? options.at(option) : fallback;
}

std::vector<float> Line::List(const std::string& option, std::vector<float> fallback) const {
  if (!Has(option)) return fallback;
  std::string text = options.at(option);
  // Colons and commas separate alike, so "0:1,2:3" becomes four numbers in a row.
  std::ranges::replace(text, ':', ',');
  std::vector<float> numbers;
  for (const std::string& item : Split(text, ',')) {
    char* end = nullptr;
    const float number = std::strtof(item.c_str(), &end);
    const std::optional<int> key = KeyOf(item);
    // For "C4" strtof stops at the first letter, which would be an error if the item weren't a
    // note.
    if (!key && *end != '\0') Fail("'" + item + "' is neither a number nor a note");
    numbers.push_back(key ? HertzOf(*key) : number);
  }
  // "at=" and "at=," both end here, as Split drops empty pieces. Number and Curve::At rely on a
  // value being there.
  if (numbers.empty()) Fail("'" + option + "' has no value");
  return numbers;
}

std::pair<float, float> Line::Pair(const std::string& option, std::pair<float, float> fallback) const {
  const std::vector<float> numbers = List(option, {fallback.first, fallback.second});
  if (numbers.size() != 2) Fail("'" + option + "' takes two numbers");
  return {numbers[0], numbers[1]};
}

void Line::Fail(const std::string& problem) const { throw std::runtime_error(place + ": " + problem); }

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(file.string() + ": can't be read");
  std::vector<Recipe> recipes;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // Counts blank and comment lines too, so that the number in an error matches the file.
    Line line = ReadLine(text, file.string() + ":" + std::to_string(++number));
    if (line.kind.empty()) continue;
    CheckOptions(line);
    if (line.kind == "instrument" || line.kind == "sound" || line.kind == "tune") {
      if (line.name.empty()) line.Fail("the " + line.kind + " needs a name");
      recipes.push_back({std::move(line), {}});
    } else if (recipes.empty()) {
      line.Fail("expected 'instrument', 'sound' or 'tune' first");
    } else {
      recipes.back().lines.push_back(std::move(line));
    }
  }
  return recipes;
}

// Empty pieces are dropped, so repeated separators act as one and those at the ends add nothing.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream{std::string(text)};
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

// A letter's index in kKeyboard is its semitone: F is at 5, and the dots stand for the black keys.
// The result isn't wrapped into an octave: "Cb" gives -1 and "B#" gives 12. Without a leading note
// letter the text is left untouched.
std::optional<int> TakePitchClass(std::string_view& text) {
  constexpr std::string_view kKeyboard = "C.D.EF.G.A.B";
  if (text.empty() || text.front() < 'A' || text.front() > 'G') return std::nullopt;
  const auto natural = static_cast<int>(kKeyboard.find(text.front()));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return natural + accidental;
}

// Exactly one digit must be left after the pitch class. "F#4" is 6 + 12 * 5 = 66, and "Cb4" is 59,
// the same key as "B3".
std::optional<int> KeyOf(std::string_view note) {
  const std::optional<int> pitchClass = TakePitchClass(note);
  if (!pitchClass || note.size() != 1 || note.front() < '0' || note.front() > '9') return std::nullopt;
  return *pitchClass + 12 * (note.front() - '0' + 1);
}

// Key 69, "A4", is 440 Hz, and each 12 keys double it: 81 gives 880.
float HertzOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }
