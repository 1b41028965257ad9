/*
 * Lends each tracked object a counter and takes it back, bumped, at its death, so that handles to
 * an earlier borrower no longer match.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/type_name.h"

namespace {

// Counters are reused but never freed, since a handle may outlive even the engine.
struct Counters {
  // A deque, because growing at its end leaves the addresses held by handles and `spare` valid.
  std::deque<uint32_t> all;
  std::vector<uint32_t*> spare;
};

Counters& GetCounters() {
  static auto* counters = new Counters;
  return *counters;
}

}  // namespace

Tracked::Tracked() {
  Counters& counters = GetCounters();
  if (counters.spare.empty()) counters.spare.push_back(&counters.all.emplace_back(0));
  counter_ = counters.spare.back();
  counters.spare.pop_back();
  generation_ = *counter_;
}

Tracked::~Tracked() {
  Expire();
  GetCounters().spare.push_back(counter_);
}

void ThrowDeadRef(const std::type_info& refType) {
  throw std::logic_error("followed an empty or dead " + TypeName(refType));
}
