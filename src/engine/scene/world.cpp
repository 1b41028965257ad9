/*
 * Queues what hooks ask for, such as scene loads, starts and destructions, and works it off at set
 * points of the frame, so that the loops over hooks aren't disturbed. A tree is built and torn
 * down while its root is dormant, and woken or retired as a whole. The queues and hook lists hold
 * weak handles, so entries whose target has died are dropped before they are followed.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/scene/engine.h"

World::World() : persistentRoot_(new Object("", nullptr)), sceneRoot_(new Object("", nullptr)) {}

World& World::Current() { return PerRun<World>(); }

void World::AddScene(std::string name, Template build) { scenes_.emplace_back(std::move(name), std::move(build)); }

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& scene : scenes_) names.push_back(scene.first);
  return names;
}

void World::UnloadScene(std::string_view name) {
  if (name != sceneName_) return;
  sceneName_.clear();
  for (const auto& child : sceneRoot_->children_) child->Destroy();
}

void World::AddResource(std::string path, Template build) { resources_[std::move(path)] = std::move(build); }

const Template& World::Resource(std::string_view path) const {
  const auto found = resources_.find(path);
  if (found == resources_.end()) throw std::out_of_range("no resource named " + std::string(path));
  return found->second;
}

Ref<Object> World::Find(std::string_view name) const {
  const Ref<Object> inScene = sceneRoot_->Find(name);
  return inScene ? inScene : persistentRoot_->Find(name);
}

Object& World::Build(std::string name, const Template& build, Ref<Object> parent) {
  Object& root = (parent ? *parent : *sceneRoot_).AddChild(std::move(name));
  // Must come before the builder: components added to an object already active would run their
  // first hooks at once, before the rest of the tree exists.
  root.dormant_ = true;
  root.activeInScene_ = false;
  try {
    if (build) build(root);
  } catch (...) {
    root.Destroy();  // Half wired, it would only fail again in every hook.
    throw;
  }
  root.dormant_ = false;
  root.RefreshActivity();
  return root;
}

void World::LoadRequestedScene() {
  if (!requestedScene_) return;
  // Taken out first, so that a LoadScene called by the hooks or the builder below is kept for the
  // next frame.
  const std::string name = *std::exchange(requestedScene_, std::nullopt);
  const auto scene = std::ranges::find(scenes_, name, [](const auto& entry) { return entry.first; });
  if (scene == scenes_.end()) return Failures::Report("LoadScene: no scene named " + name);
  Clear(*sceneRoot_);
  sceneName_ = name;
  Guarded(name, [&] { scene->second(*sceneRoot_); });
  sceneRoot_->dormant_ = false;
  sceneRoot_->RefreshActivity();
}

namespace {

void GatherComponents(const Object& tree, std::vector<Component*>& components) {
  for (const auto& component : tree.Components()) components.push_back(component.get());
  for (int i = 0; i < tree.ChildCount(); ++i) GatherComponents(tree.Child(i), components);
}

}  // namespace

// Sorting by the old serials keeps the order of adding: with the counter at 20, serials 3, 9 and 5
// become 21, 23 and 22.
void World::Renumber(const Object& tree) {
  std::vector<Component*> components;
  GatherComponents(tree, components);
  std::ranges::sort(components, {}, &Component::serial_);
  for (Component* component : components) component->serial_ = NextSerial();
  for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) list->sorted = false;
}

// Throws on a dead handle, so Run erases those before it sorts. Equal orders fall back to the
// serial.
bool World::UpdatesBefore(const Ref<Component>& a, const Ref<Component>& b) {
  return std::pair(a->updateOrder, a->serial_) < std::pair(b->updateOrder, b->serial_);
}

void World::RunStarts() {
  // An OnStart may add components; they land in the emptied queue and are started by the next
  // round.
  while (!toStart_.empty()) {
    auto batch = std::exchange(toStart_, {});
    std::erase(batch, Ref<Component>());
    std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->updateOrder; });
    for (const auto& component : batch) {
      // `started_` is set before the hook, so a component queued twice starts once.
      if (component->started_ || !component->IsRunning()) continue;
      component->started_ = true;
      for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        if (!(component->frameHooks_ & list->bit)) continue;
        list->components.push_back(component);
        list->sorted = false;
      }
      component->Send("OnStart", &Component::OnStart);
    }
  }
}

// The list can't change under the loop: it only grows in RunStarts, and nothing is freed before the frame's end.
void World::Run(HookList& list) {
  RunStarts();
  std::erase(list.components, Ref<Component>());
  if (!std::exchange(list.sorted, true)) std::ranges::sort(list.components, UpdatesBefore);
  for (const auto& component : list.components) {
    if (component->IsRunning()) component->Send(list.name, list.hook);
  }
}

void World::RunDestructions() {
  // OnDestroy may ask for further destructions, hence the outer loop. Handles are tested because
  // an earlier entry may already have taken this one with it, as a parent does its child.
  while (!toRemove_.empty() || !toDestroy_.empty()) {
    for (const auto& component : std::exchange(toRemove_, {})) {
      if (component) RemoveNow(*component);
    }
    for (const auto& object : std::exchange(toDestroy_, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void World::RemoveNow(Component& component) {
  component.SetEnabled(false);
  SendDestroy(component);
  std::erase_if(component.object_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::DestroyNow(Object& object) {
  Retire(object);
  // The returned owner is dropped here, which frees the object and all under it.
  object.Detach();
}

// Leaves the root dormant, so that whatever is built under it next runs no hook until it is woken.
void World::Clear(Object& root) {
  Retire(root);
  root.children_.clear();
  root.components_.clear();
}

// All of the tree is disabled, and then told of its end, while every handle into it is still good.
void World::Retire(Object& object) {
  object.dormant_ = true;
  object.RefreshActivity();
  for (const auto& component : object.GetAllInChildren<Component>()) SendDestroy(*component);
}

void World::SendDestroy(Component& component) {
  // Clearing the flag first means OnDestroy is sent once at most, and not at all where it was
  // never set.
  if (std::exchange(component.created_, false)) component.Send("OnDestroy", &Component::OnDestroy);
}
