#include "game/core/pooling/pooling_manager.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "game/core/pooling/pooling_table.h"

Ref<BasePooling> PoolingManager::GetObject(ePrefabPool objectName, const PoolPlacement& placement) {
  const int variantCount = PerRun<PoolingTable>().VariantCount(objectName);
  if (variantCount == 0) {
    Failures::Report("Prefab of " + NameOf(objectName) + " is empty");
    return nullptr;
  }
  const int index = Random::Range(0, variantCount);
  Variant& variant = pools_[objectName].variants[index];
  Ref<BasePooling> item = TakeParked(variant);
  if (!item) item = Make(objectName, index);
  // It updates where one made now would, and its effects play as they would, as before it was made ahead.
  if (std::exchange(item->prepared_, false)) {
    World::Current().Renumber(item->GetObject());
    for (const Ref<ParticleSystem>& system : std::exchange(item->unseeded_, {})) {
      if (system) system->TakeSeed();
    }
  }

  Object& object = item->GetObject();
  // One that was parked because its parent was hidden must not wake up before it is placed.
  object.SetActive(false);
  if (placement.parent) object.SetParent(placement.parent);
  object.SetPosition(placement.position);
  object.SetLocalScale(placement.scale == Vec2{} ? Vec2{1, 1} : placement.scale);
  object.SetRotation(placement.rotation == 0 ? variant.rotation : placement.rotation);
  object.SetActive(true);
  item->Init();
  return item;
}

void PoolingManager::Prepare(ePrefabPool objectName, int count) {
  const int variantCount = PerRun<PoolingTable>().VariantCount(objectName);
  for (int index = 0; index < variantCount; ++index) {
    Variant& variant = pools_[objectName].variants[index];
    std::erase_if(variant.parked, [](const Ref<BasePooling>& item) { return !item; });
    const auto waiting = std::ranges::count_if(
        variant.parked, [](const Ref<BasePooling>& item) { return !item->GetObject().IsActiveInScene(); });
    for (auto made = waiting; made < count; ++made) {
      const LaterParticleSeeds seeds;
      BasePooling& item = Make(objectName, index);
      item.queued_ = true;
      item.prepared_ = true;
      item.unseeded_.assign(seeds.Made().begin(), seeds.Made().end());
      variant.parked.push_back(item);
    }
  }
}

void PoolingManager::PushToPooler(BasePooling& item) {
  item.CheckEnum();
  const auto pool = pools_.find(item.poolName);
  // The same components also sit on objects that a scene has built for itself, and those belong to no pool.
  if (pool == pools_.end() || std::exchange(item.queued_, true)) return;
  pool->second.variants[item.index].parked.push_back(item);
}

void PoolingManager::DisableAllObject() {
  for (const auto& [key, pool] : pools_) {
    // A copy, since a deactivation hook may take more objects.
    for (const Ref<BasePooling>& item : std::vector(pool.all)) {
      if (item) item->Disable();
    }
  }
}

// One that has been out before goes first: one made ahead stands for one that would only now be made.
Ref<BasePooling> PoolingManager::TakeParked(Variant& variant) {
  for (auto parked = variant.parked.begin(); parked != variant.parked.end();) {
    const Ref<BasePooling> item = *parked;
    if (item && item->prepared_) {
      ++parked;
      continue;
    }
    parked = variant.parked.erase(parked);
    if (!item) continue;
    item->queued_ = false;
    // Its last user may have switched it on again, and then still has it.
    if (!item->GetObject().IsActiveInScene()) return item;
  }
  if (variant.parked.empty()) return nullptr;
  const Ref<BasePooling> prepared = variant.parked.front();
  variant.parked.pop_front();
  prepared->queued_ = false;
  return prepared;
}

BasePooling& PoolingManager::Make(ePrefabPool key, int index) {
  Pool& pool = pools_[key];
  if (!pool.holder) {
    pool.holder = GetObject().AddChild(NameOf(key) + "Parent");
    pool.holder->SetPosition({});
  }
  // Inactive, so that a new object's hooks find it placed, just as a reused one's do.
  const auto build = [&](Object& root) {
    PerRun<PoolingTable>().Build(key, index, root);
    root.SetActive(false);
  };
  BasePooling& item = *Instantiate(NameOf(key), build, pool.holder).Get<BasePooling>();
  item.SetParrentTrans(pool.holder);
  pool.variants[index].rotation = item.GetObject().LocalRotation();
  std::erase(pool.all, Ref<BasePooling>());
  pool.all.push_back(item);
  return item;
}
