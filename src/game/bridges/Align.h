#pragma once

/// The anchor codes by which the banner is placed, laid out like a numeric keypad.
namespace game::Align {

inline constexpr int BottomLeft = 1;
inline constexpr int Bottom = 2;
inline constexpr int BottomRight = 3;
inline constexpr int MiddleLeft = 4;
inline constexpr int Middle = 5;
inline constexpr int MiddleRight = 6;
inline constexpr int TopLeft = 7;
inline constexpr int Top = 8;
inline constexpr int TopRight = 9;

} // namespace game::Align
