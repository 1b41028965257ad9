#include "engine/base/failure.h"

#include <mutex>
#include <utility>

#include "engine/base/log.h"

namespace Failures {
namespace {

// A slip in a per-frame hook repeats for as long as the game runs.
constexpr size_t kMostKept = 20;

// Not per-run state: failures during an engine's shutdown must outlive it.
int count = 0;
std::vector<std::string> messages;
// A picture that fails to rasterise on the atlas's own thread reports from there.
std::mutex guard;

}  // namespace

void Report(std::string message) {
  Log::Error("failure in {}", message);
  const std::scoped_lock lock(guard);
  ++count;
  if (messages.size() < kMostKept) messages.push_back(std::move(message));
}

int Count() {
  const std::scoped_lock lock(guard);
  return count;
}

std::vector<std::string> Take() {
  const std::scoped_lock lock(guard);
  count = 0;
  return std::exchange(messages, {});
}

}  // namespace Failures
