#pragma once

// What the figures and props of a level recognise each other by when they touch.
namespace Tags {

inline constexpr char kNone[] = "Untagged";
// Every hider, and the straw decoys.
inline constexpr char kPlayer[] = "Player";
inline constexpr char kBoss[] = "Boss";
inline constexpr char kCabinet[] = "Cabinet";
inline constexpr char kMission[] = "Mission";
// An item of the first night, while it lies free.
inline constexpr char kItem[] = "ItemPullDrag";
inline constexpr char kMarlowick[] = "Marlowick";
inline constexpr char kCheckpoint[] = "TargetPointRank";
inline constexpr char kEndPoint[] = "EndPointTarget";
inline constexpr char kHolepipe[] = "Holepipe";
inline constexpr char kWall[] = "Wall";
inline constexpr char kDoor[] = "Door";
// A door's switch, while it can be used.
inline constexpr char kSwitch[] = "ItemActivated";
inline constexpr char kMachine[] = "Machine";

}  // namespace Tags

// Monsters see only the first: a hider who is dead, hidden or immune moves to the second.
inline constexpr char kHuntedLayer[] = "Player";
inline constexpr char kUnseenLayer[] = "Default";

// The levels show every figure at half the size that it is drawn.
inline constexpr float kFigureScale = 0.5f;
