#pragma once

#include "game/Prelude.h"

namespace game {

inline constexpr char DEFAULT_TEXT_STYLE[] = "BRADY_BUNCH_1";

/// One row of "fontStyles.xml".
struct FontStyles {
    std::string styleName;
    std::string fontName;
    int size = 0;
    std::string align;
    Color color = 0;
    std::string style;
    double spacing = 0;
};

/// The named text styles. The display face gets a dark outline whenever its colour is light, so that it reads on any
/// background.
class TextFormatsGenerator {
public:
    static void init();

    /// An unknown style is a fault and gives the default style, as does "" without the fault.
    static TextFormat getTextFormat(std::string_view styleName);

private:
    std::map<std::string, FontStyles, std::less<>> _styles;
};

} // namespace game
