#pragma once

class GameData;

// Ties the game's vocabulary (currencies, skins, pets, monsters, modes) to its pictures, rigs and names.
void FillTables(GameData& data);
