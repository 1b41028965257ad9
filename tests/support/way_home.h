#pragma once

#include "playtest/driver.h"

// From wherever the game is, does by touch what a player would who wants the home screen with nothing over it: closes
// what is open, takes what must be taken, finishes a lesson or a task, and leaves a level. Throws DriverError if that
// can't be done.
void GoHome(Driver& driver);

// Taps the mode's card, unlocking it or getting the diamonds for it first if need be. Returns false if the card asks
// for more than a few videos can earn.
bool EnterMode(Driver& driver, int mode);
