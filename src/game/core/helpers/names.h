#pragma once

// Object tags that rules compare against.
namespace TagName {
inline constexpr char Untagged[] = "Untagged";
inline constexpr char Player[] = "Player";
inline constexpr char Obstacle[] = "Obstacle";
inline constexpr char WinCollider[] = "WinCollider";
}  // namespace TagName

// Sorting layers that rules move things between.
namespace LayerName {
inline constexpr char Default[] = "Default";
inline constexpr char UI[] = "UI";
inline constexpr char Character[] = "Character";
inline constexpr char Ground[] = "Ground";
inline constexpr char Obstacle[] = "Obstacle";
inline constexpr char Attack[] = "Attack";
inline constexpr char Player[] = "Player";
}  // namespace LayerName
