#pragma once

// What fills the content's tables, as functions: no class.

class GameData;

// Ties the game's vocabulary (currencies, skins, pets, monsters, modes) to its pictures, rigs and names.
void FillTables(GameData& data);
