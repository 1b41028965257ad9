/*
 * Counts the templates registered for a pool key and builds an object from one, marking it with
 * the key and index by which it later finds its pool.
 */
#include "game/core/pooling/pooling_table.h"

#include "game/core/pooling/base_pooling.h"

int PoolingTable::VariantCount(ePrefabPool key) const {
  return variants_.contains(key) ? static_cast<int>(variants_.at(key).size()) : 0;
}

void PoolingTable::Build(ePrefabPool key, int index, Object& root) const {
  // Both at() calls throw on an unknown key or index, so the index must lie below VariantCount.
  variants_.at(key).at(index)(root);
  BasePooling& item = root.Get<BasePooling>() ? *root.Get<BasePooling>() : root.Add<BasePooling>();
  item.poolName = key;
  item.poolNameString = NameOf(key);
  item.index = index;
}
