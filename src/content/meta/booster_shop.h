#pragma once

// The builders of the booster shops, as functions: no class.

struct SkillInfoData;

void FillBoosters(SkillInfoData& boosters);
// One shop for the nights and one for each side mode.
void RegisterBoosterShops();
