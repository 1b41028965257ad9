#pragma once

#include <gtest/gtest.h>

#include "app/build_info.h"
#include "engine/base/failure.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

inline void PrintTo(Vec2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

#define EXPECT_VEC_NEAR(actual, expectedX, expectedY, tolerance) \
  EXPECT_LE(Distance(actual, Vec2{expectedX, expectedY}), tolerance) << testing::PrintToString(Vec2(actual))

// A bare engine with the shipped assets and an empty scene, played at 60 frames a second.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  // A new object with one component on it.
  template <class T>
  T& Spawn(Ref<Object> parent = nullptr) {
    return *Instantiate(
                "spawned", [](Object& root) { root.Add<T>(); }, parent)
                .template Get<T>();
  }

  Engine engine{{.assetDirs = {kSourceAssetsDir, kBakedAssetsDir}, .date = DateTime::From(2026, 3, 14, 12)}};
};
