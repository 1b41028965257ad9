/*
 * Keeps a list of listeners for each event id, for the length of a run, and calls them when that
 * id is posted. A post walks a copy while registering and removing change the list in the table,
 * so listeners may do either during a post.
 */
#include "game/core/events.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/per_run.h"

namespace EventDispatcher {
namespace {

// Shared, so that a post can tell whether a listener that it began with is still registered.
using Listeners = std::vector<std::shared_ptr<EventListener>>;

struct ListenerTable {
  std::map<EventID, Listeners> byId;
};

// An id without a list gets an empty one here.
Listeners& ListenersOf(EventID id) { return PerRun<ListenerTable>().byId[id]; }

void DropOrphans(Listeners& listeners) {
  std::erase_if(listeners, [](const auto& listener) { return !listener->Owner(); });
}

Listeners& ListenersToRemoveFrom(EventID id) {
  Listeners& listeners = ListenersOf(id);
  if (listeners.empty()) Log::Warning("RemoveListener, event : {0}, no listener found", NameOf(id));
  return listeners;
}

}  // namespace

void RegisterListener(EventID id, EventListener listener) {
  Listeners& listeners = ListenersOf(id);
  DropOrphans(listeners);
  listeners.push_back(std::make_shared<EventListener>(std::move(listener)));
}

void PostEvent(EventID id, Ref<Component> sender, EventParam param) {
  const Listeners atStart = ListenersOf(id);
  if (atStart.empty()) Log::Warning("PostEvent, event : {0}, no listener for this event", NameOf(id));
  DropOrphans(ListenersOf(id));
  for (const auto& listener : atStart) {
    // Looked up anew for each listener, since an earlier one may have removed it, ended its owner
    // or cleared the table. Pointers are compared, so an equal listener registered meanwhile
    // doesn't count.
    if (!listener->Owner() || std::ranges::count(ListenersOf(id), listener) == 0) continue;
    try {
      (*listener)(sender, param);
    } catch (const std::exception& error) {
      Log::Warning("Error when PostEvent : {0}, message : {1}", NameOf(id), error.what());
      ReportFailureOf(listener->Owner(), "listener", error);
      // Drops this registration; an equal one made separately stays.
      std::erase(ListenersOf(id), listener);
    }
  }
}

void RemoveListener(EventID id, const EventListener& listener) {
  Listeners& listeners = ListenersToRemoveFrom(id);
  // Compares owner and method, as the caller's listener is a different object from the stored one.
  const auto found = std::ranges::find_if(listeners, [&](const auto& other) { return *other == listener; });
  if (found != listeners.end()) listeners.erase(found);
}

void RemoveListener(EventID id) { ListenersToRemoveFrom(id).clear(); }

void RemoveRedundancies() {
  for (auto& [id, listeners] : PerRun<ListenerTable>().byId) DropOrphans(listeners);
}

void ClearAllListener() { PerRun<ListenerTable>().byId.clear(); }

}  // namespace EventDispatcher
