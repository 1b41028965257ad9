/*
 * Starts a death animation on a pooled figure, together with a blood effect from the pool, and
 * lets the caller mirror the figure.
 */
#include "game/characters/side/character_die_controller.h"

#include "game/core/animation/spine_animation_controller.h"
#include "game/core/pooling/pooling_manager.h"

void CharacterDieController::SetAnimDead(int /*skinId*/, bool /*isBotSkin*/, std::string_view animName) {
  animationController->SetAnimationLoopSame(animName, false);
  // The effect appears half a unit above the figure's own position.
  PoolingManager::Instance()->GetObject(ePrefabPool::Blood, {.position = Position() + Vec2{0, 0.5f}});
}

void CharacterDieController::SetScaleX(float scale) { animationController->SetScaleSkeletonX(scale); }
