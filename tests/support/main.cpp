#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace {

// Fails every test that leaves an engine failure behind. One that expects a failure calls Failures::Take() itself.
class FailureCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& message : Failures::Take()) ADD_FAILURE() << "Engine failure in " << message;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("PIMBOLO_WATCH")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::SetLevel(std::getenv("PIMBOLO_TEST_LOG") ? Log::Level::Info : Log::Level::Error);
  testing::UnitTest::GetInstance()->listeners().Append(new FailureCheck);
  return RUN_ALL_TESTS();
}
