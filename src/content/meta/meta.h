#pragma once

// The builders of the screens between levels, as functions: no class.

class Object;

// The screens between levels: the shops and offers, the wheel, the daily reward and the rescued children's nursery.
void RegisterMeta();

// Their templates.
void BuildSkinPopup(Object& root);
void BuildPetPopup(Object& root);
void BuildNewSkinPopup(Object& root);
void BuildNewPetPopup(Object& root);
void BuildNotEnoughCoinPopup(Object& root);
void BuildDailyRewardPopup(Object& root);
void BuildSpinPopup(Object& root);
void BuildChildrenPopup(Object& root);
void BuildHowToRescuePopup(Object& root);
// The scene, its room and its children.
void RegisterNursery();
