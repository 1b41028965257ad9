#pragma once

// Red Light Green Light: its scene, its layouts, its HUD and its rocket.
void RegisterRedLight();
