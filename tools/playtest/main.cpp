/*
 * Plays a script of commands against one running game and prints a JSON answer for each. The
 * script is the file named on the command line, or standard input when none is named. A command
 * that isn't ok doesn't stop those after it, but makes the exit code 1; an exception ends the run
 * with the same code.
 */
#include <fstream>
#include <iostream>

#include "engine/base/failure.h"
#include "engine/base/strings.h"
#include "playtest/commands.h"

namespace {

constexpr const char* kHelp =
    "Usage: playtest [--data-dir DIR] [--assets DIR] [--size WxH] [--seed N] [--watch] [--audio] [SCRIPT]\n"
    "Plays the game by the commands in SCRIPT or on standard input; docs/playtest.md lists them.\n"
    "--audio opens an audio device and plays in real time; SDL_AUDIODRIVER=disk records it to a file.\n";

bool RunScript(const CommandLine& line, std::istream& script) {
  Driver driver(line.options, line.Has("--watch"), line.Has("--audio"));
  bool allOk = true;
  for (std::string command; std::getline(script, command);) {
    if (Trim(command).empty() || Trim(command).starts_with('#')) continue;
    const Json answer = RunCommand(driver, command);
    allOk &= answer["ok"].AsBool();
    // endl flushes, so a program that pipes commands in can read each answer before it sends the
    // next.
    std::cout << answer.Dump() << std::endl;
  }
  return allOk;
}

}  // namespace

int main(int argc, char** argv) try {
  CommandLine line = CommandLine::Parse(argc, argv, {"--watch", "--audio", "--help"}, 1);
  if (line.Has("--help")) {
    std::cout << kHelp;
    return 0;
  }
  line.options.seed = line.options.seed.value_or(1);
  line.options.date = DateTime::FromSystemClock();  // From here on it follows the simulated time.
  std::ifstream file;
  if (!line.operands.empty()) {
    file.open(line.operands[0]);
    if (!file) throw std::runtime_error("can't read " + line.operands[0]);
  }
  const bool allOk = RunScript(line, file.is_open() ? file : std::cin);
  // Failures counted along the way spoil even a run whose answers were all ok.
  return allOk && Failures::Count() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << "\n";
  return 1;
}
