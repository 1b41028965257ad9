#pragma once

// Contacts and their reporter: two classes of one topic.

#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"

class Collider;

// Two colliders that touch. A collider's ticket is new each time it is enabled, and `first` has the lower one.
struct Contact {
  uint64_t firstTicket = 0;
  uint64_t secondTicket = 0;
  bool solid = false;
  Ref<Collider> first;
  Ref<Collider> second;
};

// Remembers what touched after the last step, and turns the difference into the components' contact hooks.
class ContactReporter {
 public:
  // Exits first, then the rest in ticket order. A contact is not begun once an earlier handler has taken one of its
  // colliders away, so a pickup that two reach in the same step goes to one.
  // What touches is sorted in place.
  void Report(std::vector<Contact>& touching);

 private:
  std::vector<Contact> begun_;
  std::vector<Contact> before_;  // The last step's, kept for its room.
};
