#pragma once

// Ties the game's vocabulary (currencies, skins, pets, monsters, modes) to its pictures, rigs and names, and puts the
// tables in place for the run (ContentTables::Set).
void FillTables();
