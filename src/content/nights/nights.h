#pragma once

// The builders of the nights' scene, as functions: no class.

struct ContentTables;

// The scene of the four nights, its HUD, its layouts and all that they take from the pools.
void RegisterNights();

// The tasks' stations and the collection of lost chicks.
void FillNightTables(ContentTables& tables);

// The chicks of the first night. No remote target can ask for more; the first lesson has room for this many.
inline constexpr int kLostChicks = 7;
// Half the height of a night's view.
inline constexpr float kNightViewSize = 7.5f;
