#pragma once

class Object;

// The screens between levels: the shops and offers, the wheel, the daily reward and the rescued children's nursery.
void RegisterMeta();

// Their templates.
void BuildNewSkinPopup(Object& root);
void BuildNewPetPopup(Object& root);
void BuildNotEnoughCoinPopup(Object& root);
void BuildDailyRewardPopup(Object& root);
