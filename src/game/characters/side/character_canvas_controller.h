#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The label over a side-mode character: its name, the arrow that marks the player, and the booster that is running.
class CharacterCanvasController : public Component {
 public:
  Ref<Object> arrowCharacterObj;
  Ref<Text> characterNameText;
  Ref<Image> skillImage;
  // Empties while the booster lasts.
  Ref<Image> skillProgress;

  void SetCharacterNameText(std::string name) { characterNameText->text = std::move(name); }
  // Nothing in the game calls this.
  void SetColorCharacterNameText(Color color) { characterNameText->color = color; }
  void ActiveCharacterName(bool active) { characterNameText->SetActive(active); }
  void ActiveArrowCharacter(bool active) { arrowCharacterObj->SetActive(active); }
  // Nothing in the game calls these.
  void ActiveSkill(bool active) { skillImage->SetActive(active); }
  void SetSkillImage(Sprite sprite) { skillImage->sprite = std::move(sprite); }

  void SetSkillProgress(float amount) { skillProgress->fillAmount = amount; }
  // Drains the fill over that many seconds, then pulses the icon.
  // Nothing in the game calls this.
  void CountdownSkillEffect(float time);

 private:
  void PulseSkill();
};
