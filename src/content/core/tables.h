#pragma once

// What fills the content's tables, as functions: no class.

// Ties the game's vocabulary (currencies, skins, pets, monsters, modes) to its pictures, rigs and names, and puts the
// tables in place for the run (ContentTables::Set).
void FillTables();
