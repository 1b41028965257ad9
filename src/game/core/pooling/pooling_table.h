#pragma once

#include <map>

#include "engine/scene/object.h"
#include "engine/scene/per_run.h"
#include "game/core/pooling/prefab_pool.h"

// The templates of every pool key, which the content registers: PerRun<PoolingTable>().Add(key, BuildThing).
class PoolingTable {
 public:
  // Adding to the same key again gives it another variant.
  void Add(ePrefabPool key, Template variant) { variants_[key].push_back(std::move(variant)); }
  int VariantCount(ePrefabPool key) const;

  // Runs that variant's template on `root` and writes the key and the index into its BasePooling. A template without
  // one gets a plain one.
  void Build(ePrefabPool key, int index, Object& root) const;

 private:
  std::map<ePrefabPool, std::vector<Template>> variants_;
};
