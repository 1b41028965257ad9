#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"

// All objects of a run: the loaded scene and those kept across scenes. It knows the scenes and resources by name, and
// runs the components' start, update and destruction hooks for the Engine.
class World {
 public:
  World();
  static World& Current();

  // Scenes are numbered in the order they are added. The builder is given the scene's root.
  void AddScene(std::string name, Template build);
  std::vector<std::string> SceneNames() const;
  // At the start of the next frame the present scene is destroyed and this one is built. The last request wins; an
  // unknown name is a failure and loads nothing.
  void LoadScene(std::string name) { requestedScene_ = std::move(name); }
  // Destroys the scene's objects at the end of the frame, if it is the loaded one.
  void UnloadScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }

  // Resources are templates that the game asks for by path, such as level layouts. An unknown path throws.
  void AddResource(std::string path, Template build);
  const Template& Resource(std::string_view path) const;

  // The two invisible objects that everything else is under.
  Object& SceneRoot() const { return *sceneRoot_; }
  Object& PersistentRoot() const { return *persistentRoot_; }

  // Gives the components of the tree serials as if they were added now, in the order that they were: for a tree made
  // ahead of its use, so that it then updates where one made at that moment would.
  void Renumber(const Object& tree);

  // These search both trees, inactive objects included.
  Ref<Object> Find(std::string_view name) const;
  template <class T>
  Ref<T> FindFirst() const {
    const Ref<T> kept = persistentRoot_->GetInChildren<T>();
    return kept ? kept : sceneRoot_->GetInChildren<T>();
  }
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> all = persistentRoot_->GetAllInChildren<T>();
    for (const Ref<T>& found : sceneRoot_->GetAllInChildren<T>()) all.push_back(found);
    return all;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;
  friend Object& Instantiate(std::string, const Template&, Ref<Object>);

  // The started components that override one per-frame hook.
  struct HookList {
    uint8_t bit;
    const char* name;
    void (Component::*hook)();
    std::vector<Ref<Component>> components;
    bool sorted = true;
  };

  Object& Build(std::string name, const Template& build, Ref<Object> parent);
  uint64_t NextSerial() { return ++serial_; }
  void StartLater(Component& component) { toStart_.push_back(component); }
  void DestroyLater(Object& object) { toDestroy_.push_back(object); }
  void RemoveLater(Component& component) { toRemove_.push_back(component); }

  void LoadRequestedScene();
  void RunStarts();
  void Run(HookList& list);
  void RunDestructions();
  void DestroyNow(Object& object);
  void RemoveNow(Component& component);
  void Clear(Object& root);
  static void Retire(Object& object);
  static void SendDestroy(Component& component);
  static bool UpdatesBefore(const Ref<Component>& a, const Ref<Component>& b);

  std::unique_ptr<Object> persistentRoot_;
  std::unique_ptr<Object> sceneRoot_;
  std::vector<std::pair<std::string, Template>> scenes_;
  std::map<std::string, Template, std::less<>> resources_;
  std::string sceneName_;
  std::optional<std::string> requestedScene_;

  HookList fixedUpdates_{Component::kFixedUpdate, "OnFixedUpdate", &Component::OnFixedUpdate};
  HookList updates_{Component::kUpdate, "OnUpdate", &Component::OnUpdate};
  HookList lateUpdates_{Component::kLateUpdate, "OnLateUpdate", &Component::OnLateUpdate};
  std::vector<Ref<Component>> toStart_;
  std::vector<Ref<Component>> toRemove_;
  std::vector<Ref<Object>> toDestroy_;
  uint64_t serial_ = 0;
};
