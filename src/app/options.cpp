/*
 * Reads the arguments from left to right into the options, the switches that the caller knows and
 * the operands. The first argument that fits none of these, or has a bad value, ends the parsing
 * with an exception, so no half-read line is returned. When an option is repeated, the last value
 * wins.
 */
#include "app/options.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// A side that can't be read becomes 0, and so does the height when there aren't exactly two parts.
// The range check therefore catches every malformed size: "1280" gives 1280 by 0 and is refused.
void ReadSize(const std::string& text, AppOptions& options) {
  const auto sides = Split(text, 'x');
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = sides.size() == 2 ? ParseInt(sides.back()).value_or(0) : 0;
  if (std::min(options.width, options.height) < kSmallestSide ||
      std::max(options.width, options.height) > kLargestSide) {
    throw std::runtime_error("--size wants WIDTHxHEIGHT, such as 1280x720, not \"" + text + "\"");
  }
}

int ReadSeed(const std::string& text) {
  if (const auto seed = ParseInt(text)) return *seed;
  throw std::runtime_error("--seed wants a whole number, not \"" + text + "\"");
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv, const std::vector<std::string>& knownSwitches,
                               size_t mostOperands) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // Moves the loop's own index on, so the value isn't read again as an option. It is taken as it
    // stands, even if it begins with a dash.
    const auto value = [&]() -> std::string {
      if (++i == argc) throw std::runtime_error(word + " wants a value");
      return argv[i];
    };
    if (word == "--data-dir") {
      line.options.dataDir = value();
      // Left empty, it would silently mean the player's own folder.
      if (line.options.dataDir.empty()) throw std::runtime_error("--data-dir wants a folder, not an empty name");
    } else if (word == "--assets") {
      line.options.assetsDir = value();
    } else if (word == "--size") {
      ReadSize(value(), line.options);
    } else if (word == "--seed") {
      line.options.seed = ReadSeed(value());
    } else if (std::ranges::count(knownSwitches, word)) {
      line.switches.push_back(word);
    } else if (!word.starts_with('-') && line.operands.size() < mostOperands) {
      line.operands.push_back(word);
    } else {
      throw std::runtime_error("unknown option " + word + " (try --help)");
    }
  }
  return line;
}

bool CommandLine::Has(const std::string& name) const { return std::ranges::count(switches, name) > 0; }
