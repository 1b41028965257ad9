/*
 * Keeps the names in one place as inline compile-time constants, so callers use a checked
 * identifier and the spelling stands once. Single names are char arrays; a family is a std::array
 * whose length and const char* element type are deduced from its initialisers. Adding a variant
 * therefore changes size() and nothing else here. Compare the names as string views, since == on
 * two C strings compares addresses.
 */
#pragma once

// The characters' animation names, as constants: no class.

#include <array>

// The names of the characters' animations. An array holds the variants of one animation.
namespace CharacterAnimState {

inline constexpr char Idle[] = "idle";
inline constexpr char Die[] = "die";
inline constexpr char Hit[] = "hit";
inline constexpr char Attack[] = "attack";
// The first variant has no number, so the text can't be built from the index: Run[0] is "run" and
// Run[1] is "run2".
inline constexpr std::array Run{"run", "run2", "run3"};
inline constexpr std::array RunHookrig{"run_hookrig", "run_hookrig2"};
inline constexpr std::array RunItem{"run_item", "run_item2"};
inline constexpr char Walk[] = "walk";
// Indices run one behind the numbers: Dance[0] is "dance_1" and Dance[5], the last, is "dance_6".
inline constexpr std::array Dance{"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"};
inline constexpr char JumpUp[] = "jump_up";
inline constexpr char JumpDown[] = "jump_down";
inline constexpr char JumpUpParkure[] = "jump_up1";
inline constexpr char JumpDownParkure[] = "jump_down1";
inline constexpr char SlideIn[] = "slide_in";
inline constexpr char SlideLoop[] = "slide_loop";
inline constexpr char SlideOut[] = "slide_out";
inline constexpr char Caught[] = "caught";
inline constexpr char Fall[] = "fall1";
inline constexpr char DiePlushko[] = "die_plushko";
inline constexpr char DieSpindra[] = "die_spindra";
inline constexpr std::array Pose{"pose1", "pose2", "pose3", "pose4", "pose5", "pose6", "pose7"};
inline constexpr char Lose[] = "lose";
inline constexpr char DieBird[] = "die_bird";
inline constexpr char DieBrummock[] = "die_brummock";
inline constexpr char FallMode7[] = "fall_mode7";
inline constexpr char ItemBallLoop[] = "item_ball_loop";
inline constexpr char ItemBallEnd[] = "item_ball_end";
inline constexpr char ItemBallRun[] = "item_ball_run";
inline constexpr char DieRed[] = "die_red";

}  // namespace CharacterAnimState
