/*
 * Runs the game camera against targets, screen shapes and scripted moves. The builder gives it a
 * size of 9 and boundaries of 60 by 10, and the tests reach it through Instance.
 */
#include "content/world/game_camera.h"
#include "support/engine_test.h"

namespace {

class CameraControllerTest : public EngineTest {
 protected:
  CameraControllerTest() {
    Instantiate("scene", [](Object& root) { AddGameCamera(root, {.size = 9, .bounds = Rect{{-30, -5}, {30, 5}}}); });
    camera = CameraController::Instance();
  }
  static Object& Marker(Vec2 at) { return Instantiate("marker", nullptr, nullptr, at); }

  Ref<CameraController> camera;
};

TEST_F(CameraControllerTest, FollowsTheWeightedMiddleOfItsTargetsWithinItsBoundaries) {
  Object& far = Marker({100, 40});
  camera->SetFollow(far);
  camera->SetFollow(Marker({8, 4}), {}, 3, 1);
  camera->SetFollow(far);
  camera->SetFollow(Marker({0, 0}), {0, 2});
  RunFor(2);
  // The view is 16 to each side, so x stops at 30 - 16 = 14. It is taller than the boundaries, so
  // y rests at their middle.
  EXPECT_VEC_NEAR(camera->CurrentCamPos(), 14, 0, 0.01f);

  camera->ClearFollow(far);
  camera->SetEnableCameraBoundaries(false);
  RunFor(2);
  // One ClearFollow removes far although it was set twice. The weights 3 and 1 are for x and y: (3
  // * 8 + 0) / 4 = 6 and (4 + 2) / 2 = 3.
  EXPECT_VEC_NEAR(camera->CurrentCamPos(), 6, 3, 0.01f);
}

TEST_F(CameraControllerTest, KeepsTheAuthoredWidthOnNarrowScreens) {
  // A half width of 16 needs 16 / (4 / 3) = 12 on the second screen. The last would need about
  // 34.7 but gets 28.4, so the growth has a ceiling.
  const std::pair<Vec2, float> cases[] = {{{2340, 1080}, 9}, {{2048, 1536}, 12}, {{1080, 2340}, 9 * 3.1605f}};
  for (const auto& [screen, size] : cases) {
    engine.SetScreenSize(screen);
    camera->ChangeCameraSizeFollowResolution();
    EXPECT_NEAR(camera->CurrentOrthoSizeCam(), size, 0.01f);
  }
}

TEST_F(CameraControllerTest, ASecondMoveReplacesTheFirstAndAShakeLeavesNoTrace) {
  std::string arrivals;
  camera->SmoothMoveCameraToPos({5, 0}, 10, Ease::InOutQuad, {camera, [&] { arrivals += "first"; }});
  Step(5);
  camera->SmoothMoveCameraToPos({0, 5}, 10, Ease::InOutQuad, {camera, [&] { arrivals += "second"; }});
  camera->ShakeCamera();
  Step(5);
  // The shake shows in drawOffset and not in the camera's position, so it must have faded from the
  // sum below.
  EXPECT_GT(camera->GetObject().drawOffset.Length(), 0.01f);
  RunFor(1);
  EXPECT_EQ(arrivals, "second");
  EXPECT_VEC_NEAR(camera->CurrentCamPos() + camera->GetObject().drawOffset, 0, 5, 1e-4f);
}

}  // namespace
