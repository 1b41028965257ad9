/*
 * Draws a seedling's look at random, from 0 to 7.
 */
#include "game/core/data/skin_records.h"

#include "engine/scene/random.h"

int Children::RandomSkin() { return Random::Range(0, kSkinCount); }
