#include "engine/base/failure.h"

#include <utility>

#include "engine/base/log.h"

namespace Failures {
namespace {

// A slip in a per-frame hook repeats for as long as the game runs.
constexpr size_t kMostKept = 20;

// Not per-run state: failures during an engine's shutdown must outlive it.
int count = 0;
std::vector<std::string> messages;

}  // namespace

void Report(std::string message) {
  Log::Error("failure in {}", message);
  ++count;
  if (messages.size() < kMostKept) messages.push_back(std::move(message));
}

int Count() { return count; }

std::vector<std::string> Take() {
  count = 0;
  return std::exchange(messages, {});
}

}  // namespace Failures
