#pragma once

namespace game::TutorialEvent {

/// Raised on an overlay that has finished closing.
inline constexpr char CLOSING_COMPLETE[] = "WINDOW_CLOSING_COMPLETE";
/// Raised on the tutorial manager by a blocked market window once its lists are built.
inline constexpr char TUTORIAL_MARKET_LOADED[] = "TUTORIAL_MARKET_LOADED";

} // namespace game::TutorialEvent
