#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

class NavAgent;
class SpineAnimationController;
class SpriteRenderer;
class Text;

// The guide's speech box.
class BossCanvasController : public Component {
 public:
  Ref<Text> chatText;
  Ref<Object> boxChatObject;
  Ref<SpriteRenderer> iconObjectImage;
  // What there is to find on the nights of items and of blood.
  Sprite iconWinMode1;
  Sprite iconWinMode2;

  void ActiveBoxChat(bool active) { boxChatObject->SetActive(active); }
  void ActiveIconObject(bool active);
  void SetChatText(std::string text);
  // Any other night leaves the icon as it is.
  void SetIconObject(int idMode);
};

// The harmless caretaker. When the level starts he says what the night asks for, and from then on he potters between
// his points.
class BossGrobbel : public Component {
 public:
  Ref<SpineAnimationController> skeGrobbel;
  Ref<NavAgent> agent;
  float moveSpeed = 1;
  // With none he stays where he is.
  std::vector<Ref<Object>> listPoint;
  Ref<BossCanvasController> canvasControl;

  void ShowChatBox() { RestartRoutine("Speak", Speak()); }

  void OnStart() override;

 private:
  Routine Live();
  Routine Speak();
  Routine Idling();
  Routine Running();
};
