/*
 * Restarts a skill's countdown by killing the earlier tweens, draining the fill evenly from 1 to
 * 0, and pulsing the icon on completion.
 */
#include "game/characters/side/character_canvas_controller.h"

#include "engine/anim/tween.h"

void CharacterCanvasController::CountdownSkillEffect(float time) {
  Tween::Kill(skillProgress);
  Tween::Kill(skillImage->GetObject());
  // A pulse killed halfway would otherwise leave the icon enlarged.
  skillImage->GetObject().SetLocalScale(1);
  SetSkillProgress(1);
  Tween::Fill(skillProgress, 0, time).Ease(Ease::Linear).OnComplete({this, &CharacterCanvasController::PulseSkill});
}

void CharacterCanvasController::PulseSkill() {
  // Two yoyo loops go up to 1.2 and back.
  Tween::Scale(skillImage->GetObject(), 1.2f, 0.4f).Ease(Ease::InOutQuad).Loops(2, Loop::Yoyo);
}
