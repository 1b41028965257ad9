#pragma once

// The failures' count, as functions in a namespace: no class.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// A failure is a slip in our own code or assets: a dead handle followed, a sprite that does not exist. It is logged
// and counted and the game goes on, so it costs a player one callback. Every test fails on one it did not ask for.
namespace Failures {

void Report(std::string message);
// Reported since the last Take().
int Count();
// Returns the messages (the first few, if there were many) and starts counting afresh.
std::vector<std::string> Take();

}  // namespace Failures

// Runs `action` and turns what it throws into a failure. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Failures::Report(std::string(where) + ": " + error.what());
    return false;
  }
}
