#pragma once

#include <deque>
#include <map>

#include "game/core/pooling/base_pooling.h"
#include "game/core/singleton.h"

// Where a pooled object is put when it is handed out.
struct PoolPlacement {
  // Without one it stays under the parent that it last had.
  Ref<Object> parent;
  // In the world.
  Vec2 position;
  // Zero means 1.
  Vec2 scale;
  // Zero means the template's own.
  float rotation = 0;
};

// Hands out characters, monsters, pickups and effects, reusing those that were retired. It makes them from the
// templates in the PoolingTable and never destroys one; one that was put under a scene's object dies with that.
//
//   PoolingManager::Instance()->GetObject(ePrefabPool::Blood, {.position = Position()})->Disable(3);
class PoolingManager : public SingletonComponent<PoolingManager> {
 public:
  using Component::GetObject;

  // An active object of a variant drawn at random. A key without templates is a failure and gives none.
  Ref<BasePooling> GetObject(ePrefabPool objectName, const PoolPlacement& placement = {});
  // The same, answering with that component of the object.
  template <class T>
  Ref<T> GetObject(ePrefabPool objectName, const PoolPlacement& placement = {}) {
    const Ref<BasePooling> item = GetObject(objectName, placement);
    return item ? item->Get<T>() : nullptr;
  }

  // Makes objects of each of the key's variants ahead, until `count` of each wait to be handed out, and draws nothing
  // from the run's random sequence: for a scene that knows behind its curtain what it will take, so that the frame that
  // takes them only places them. One made ahead stands for one that would be made as it is taken: it is handed out
  // only when none that has been out before waits, and its particle systems take their seeds then.
  void Prepare(ePrefabPool objectName, int count);

  void PushToPooler(BasePooling& item);
  void DisableAllObject();

 private:
  struct Variant {
    std::deque<Ref<BasePooling>> parked;
    float rotation = 0;
  };
  struct Pool {
    Ref<Object> holder;
    std::map<int, Variant> variants;
    // Live and parked.
    std::vector<Ref<BasePooling>> all;
  };

  static Ref<BasePooling> TakeParked(Variant& variant);
  BasePooling& Make(ePrefabPool key, int index);

  std::map<ePrefabPool, Pool> pools_;
};
