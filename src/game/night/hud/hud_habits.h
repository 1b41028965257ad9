#pragma once

class Skeleton;

// What the HUDs of all modes do alike.

// The caretaker says his piece, and then rests.
void PlayGrobbelTalk(Skeleton& grobbel);
// Shows the bottom banner, if the remote configuration wants it in levels.
void ShowBannerIfWantedInLevels();
