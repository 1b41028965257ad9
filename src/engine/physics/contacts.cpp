/*
 * Compares what touches now with what touched after the last step and calls the components' hooks
 * accordingly. Report sorts the contacts so that both lists can be binary-searched, sends the
 * exits, then goes through the present contacts while it builds the list for the next step.
 * Deliver tells both sides of each contact.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

struct Hooks {
  const char* name;
  void (Component::*trigger)(Collider&);
  void (Component::*collision)(Collider&);
};
constexpr Hooks kEnter{"contact enter", &Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Hooks kStay{"contact stay", &Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Hooks kExit{"contact exit", &Component::OnTriggerExit, &Component::OnCollisionExit};

// `solid` is part of the key, so a collider that becomes a trigger while touching ends one contact
// with a collision exit and begins another with a trigger enter.
auto KeyOf(const Contact& contact) { return std::tuple(contact.firstTicket, contact.secondTicket, contact.solid); }

bool Lists(const std::vector<Contact>& sorted, const Contact& contact) {
  return std::ranges::binary_search(sorted, KeyOf(contact), {}, KeyOf);
}

void Tell(Object& object, const Hooks& hooks, bool solid, Collider& other) {
  // By index: a handler may add components.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsRunning() && component.HearsContacts())
      component.Send(hooks.name, solid ? hooks.collision : hooks.trigger, other);
  }
}

void TellSide(Collider& own, const Hooks& hooks, bool solid, Collider& other) {
  Tell(own.GetObject(), hooks, solid, other);
  const Ref<RigidBody> body = own.Body();
  // The body's object hears of solid contacts on its child colliders too. The comparison keeps a
  // collider on the body's own object from being told twice.
  if (solid && body && &body->GetObject() != &own.GetObject()) Tell(body->GetObject(), hooks, solid, other);
}

void Deliver(const Contact& contact, const Hooks& hooks) {
  Collider* earlier = contact.first.Get();
  Collider* later = contact.second.Get();
  // Once either collider is destroyed, the survivor hears nothing either, not even an exit.
  if (!earlier || !later) return;
  if (later->isTrigger && !earlier->isTrigger) std::swap(earlier, later);
  TellSide(*earlier, hooks, contact.solid, *later);
  TellSide(*later, hooks, contact.solid, *earlier);
}

}  // namespace

void ContactReporter::Report(std::vector<Contact>& touching) {
  std::ranges::sort(touching, {}, KeyOf);
  touching.erase(std::ranges::unique(touching, {}, KeyOf).begin(), touching.end());

  std::swap(before_, begun_);
  begun_.clear();
  const std::vector<Contact>& before = before_;
  for (const Contact& contact : before) {
    if (!Lists(touching, contact)) Deliver(contact, kExit);
  }
  for (const Contact& contact : touching) {
    const bool known = Lists(before, contact);
    const bool live = contact.first->IsLive() && contact.second->IsLive();
    // A known contact whose collider was just disabled stays listed but gets no stay, so its exit
    // follows once it is no longer touching. An unknown one that is not live is dropped: without
    // an enter it must not get an exit.
    if (known || live) begun_.push_back(contact);
    if (live) Deliver(contact, known ? kStay : kEnter);
  }
}
