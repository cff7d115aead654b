#pragma once

#include "game/tooltips/ToolTip.h"

namespace game {

class GameTextSprite;

/// The base of the small tooltips: a card with the object's name on its ribbon and a hint below.
class ToolTipCard : public ToolTip {
public:
    using ToolTip::ToolTip;

    void setInfoText(const std::string& name);
    void setHintText(const std::string& hint);

protected:
    /// What sets one kind of card apart. The heights are those of the texts' centres.
    struct Look {
        const char* background;
        const char* nameStyle;
        const char* hintStyle;
        double hintY;
    };
    static constexpr Look WORK_LOOK{"tt_work_bg", "TT_W_NAME", "TT_W_TIME", 53};

    void buildCard(const Look& look);
    /// From now on a tap anywhere on the card is a second tap on its object.
    void forwardTaps();
    /// Scales a picture, up or down, to fill the box, and sets it in the bottom-right corner. Null when there is none.
    Ref<Bitmap> addIcon(const std::string& name, const std::string& library, const Rect& box);

private:
    void eventClicked();

    Ref<GameTextSprite> _tfName;
    Ref<GameTextSprite> _tfHint;
};

} // namespace game
