/*
 * Lists the values that TrackingManager turns into event names, parameter keys and parameter
 * values. EventParameter and NameOf send a value's spelling and not its number, so a renamed value
 * starts a separate entry in the reports. Each list except ScreenState begins with none, so a
 * zeroed variable is reported as "none" and not as something real.
 */
#pragma once

// The vocabulary of analytics, as enums: no class.

#include "engine/base/named_enum.h"

// The vocabulary of analytics. The values' names are what is sent, so reports rely on every spelling.
namespace AnalyticID {

// The "type" of the "ads" event that TrackAds sends.
NAMED_ENUM(AdsType, none, banner, interstitial, rewarded);
// The "state" of that same event: a tapped banner goes out as type banner, state click.
NAMED_ENUM(MonetizationState, none, click, loaded, completed, pending, load_failed, show_failed, deny, show_success,
           close, failed, request);
// TrackEarned and TrackSpent fill this in. The amount is sent as given, so this state and not a
// minus sign tells the direction.
NAMED_ENUM(GameEconomyState, none, spend, earn);
// Serves skills too, through TrackGameSkill.
NAMED_ENUM(GameSkinState, none, unlock, trying, select, preview);
NAMED_ENUM(UseBehaviourState, none, app_quit, uninstall);
// Here the name is the event itself. TrackGamePlaying spells "game_playing" as its own text, so
// that one has to change in both places.
NAMED_ENUM(GamePlayEvent, none, game_start, game_playing, game_end);

// Keys of extra parameters.
NAMED_ENUM(GamePlayParam, none, level, mode, map, location, state, challenge_mode);

// TrackGamePlayDefault joins it to a name: "battle" with times_up gives "battle_times_up".
NAMED_ENUM(GamePlayState, none, win, lose, die, revive, quit, skip, pause, playing, times_up);
NAMED_ENUM(GamePlayingState, none, dead, revive, check_point, lose_times_up);
// The name of open also steers the code: TrackButtonGameScreen compares the button's text with it
// to decide whether the current screen changes.
NAMED_ENUM(ScreenState, open, close);

// Spellings that differ in case are separate values: selectMode is 13 and selectmode is 18. As
// skill is 16, the explicit 18 leaves 17 unused, and more_diamond goes on from 19.
NAMED_ENUM(ScreenID, none, home, gameplay, setting, shop, skin_shop, spin, daily_reward, victory, lose, revive, pause,
           newSkinPopup, selectMode, boosterBattle, newskin, skill, selectmode = 18, more_diamond, more_coin, more_time,
           win_mode_run, editProfile, booster, boosterRunMode, gameplayRunMode, gameplayRglMode, pet_shop,
           challenge_popup, victory_challenge_popup, new_pet_popup, cut_scene, tutorial_babybird, tutorial_, tutorial3,
           tutorial4, tutorial5, tutorial6, gameplayRoomEscape, gameplayBabyBird, gameplayBloodHunt, gameplayMission,
           childPopup, booster_maze, gameplayMazeEscape);

// The explicit numbers leave gaps: more_diamond is 9 but no_thanks 14, and buy_free is 21 but
// buy_by_diamond 23. A value added at the end leaves the numbers of the others as they are.
// more_coin and morecoin are two different buttons in the reports.
NAMED_ENUM(ButtonID, none, play, home, close, setting, sound, music, vibration, more_coin, more_diamond, no_thanks = 14,
           get, trying, select, pause, replay, resume, buy_free, buy_by_diamond = 23, buy_by_coin, open_free,
           open_by_ads, open_by_coin, open_by_diamond, x2_reward_free, x2_reward_ads, get_it, continues, revive_free,
           revive_ads, rewards_free, rewards_ads, open_spin, spin_free, spin_ads, shop_skin = 41, morecoin = 43,
           morediamond, selectMode1, selectMode2, selectMode3, selectMode4, moregame, selectMode5, selectMode6,
           selectMode7, randomByCoin, randomByDiamond, diamond_ads_event, pet_shop, challenge_mode, retry_challenge,
           selectmode8, children);

// Where an ad was asked for, or currency changed hands.
NAMED_ENUM(LocationTracking, none, main_menu, gameplay, spin_popup, daily_reward_popup, skin_popup, shop_popup,
           coin_ads_shop = 9, diamond_ads_shop, lose_popup, victory_popup, x2_reward_victory, revive_popup,
           x2_reward_spin, unlock_by_diamond_skin_popup, unlock_by_coin_skin_popup, random_skin_coin,
           random_skin_diamond, more_coin_skin_popup, unlock_by_ads_skin_popup, new_skin_popup, more_time_popup,
           booster_popup, bonus_diamond_ads_shop, x2_daily_reward, bonus_x2_daily_reward, bonus_more_time,
           bonus_revive_popup, setting_back_home, bonus_try_skill, skill_popup, coin_ads_shop_skin, bonus_skin_popup,
           bonus_coin_ads_skin_popup, bonus_skin_ads_skin_popup, unlock_skin_ads_skin_popup, bonus_x2_reward_victory,
           close_victory_popup, bonus_get_new_skin, get_new_skin, get_diamond_new_skin, spin_ads, bonus_spin_ads,
           bonus_x2_reward_spin, reward_spin, pet_shop, bonus_pet_ads_pet_shop, unlock_by_ads_pet_shop,
           unlock_pet_ads_pet_shop, coin_ads_pet_shop, bonus_coin_ads_pet_shop, diamond_ads_event_home, challenge_popup,
           bring_target, next_mode_victory_challenge, back_home_victory_challenge, victory_challenge_popup,
           retry_challenge_lose, bonus_retry_lose_challenge, bonus_get_new_pet, new_pet_popup, replay_gane,
           revive_and_time, foreground, close_challenge_popup, select_mode_1, select_mode_2, select_mode_3,
           select_mode_4, select_mode_5, select_mode_6, select_mode_7, select_mode_8, select_mode_9, revive_free);

}  // namespace AnalyticID

// Named at almost every ad and event.
using AnalyticID::LocationTracking;
