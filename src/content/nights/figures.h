#pragma once

// The templates of the nights' figures, as functions: no class.

#include "engine/scene/object.h"
#include "game/core/game_enums.h"

// The templates of everybody who appears in the nights. Hiders and monsters are built at full size, and whoever places
// one scales it to kFigureScale; the others need no scaling.
namespace nights {

// --- Hiders ---
void BuildPlayer(Object& root);
void BuildCompanion(Object& root);
void BuildStraw(Object& root);
void BuildPet(Object& root);
void BuildLevelPet(Object& root);

// --- Monsters ---
void BuildKorrinBird(Object& root);
void BuildTizzara(Object& root);
void BuildBrummockTobb(Object& root);
// Plushko, Spindrella or Cubbetwick: roaming, or for the player to steer.
void BuildCarrier(Object& root, BossType kind);
void BuildSteeredCarrier(Object& root, BossType kind);
void BuildDummy(Object& root);

// --- The others ---
void BuildLostChick(Object& root);
void BuildMarlowick(Object& root);
// The points are in the world.
void BuildGuide(Object& root, const std::vector<Vec2>& points);
void BuildStandingHazard(Object& root);
// `reach` is the way that it strikes: right, left or down.
void BuildHandHazard(Object& root, Vec2 reach);

}  // namespace nights
