#pragma once

// Run For It: its scene, HUD, layouts and missiles.
void RegisterRunMode();
