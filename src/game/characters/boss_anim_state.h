#pragma once

// The animations that the side modes' chasers and the loss popup play on a monster's rig.
namespace BossAnimState {
inline constexpr char Idle[] = "idle";
inline constexpr char Run[] = "run";
inline constexpr char Attack[] = "attack";
inline constexpr char AttackModeRun[] = "attack_moderun";
inline constexpr char Lose[] = "lose";
inline constexpr char Angry[] = "angry";
inline constexpr char AngryLoop[] = "angry_loop";
inline constexpr char TalkEscape[] = "talk_escape";
inline constexpr char Walk[] = "walk";
inline constexpr char Roar[] = "roar";
inline constexpr char Transform[] = "transform";
inline constexpr char TransformIdle[] = "transform_idle";
inline constexpr char TransformRun[] = "transform_run";
inline constexpr char Attack1[] = "attack1";
}  // namespace BossAnimState
