#pragma once

// Makes the mode of that index the current one, loads its scene (its lesson, the first time) and counts the play.
void LaunchMode(int mode);
// The last step of a victory popup: the next mode of a running challenge, or else home.
void AdvanceChallengeOrHome();
// The challenge's present step; past its last, the challenge ends and the player goes home.
void LaunchChallengeStep();
