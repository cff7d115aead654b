#pragma once

#include "game/core/widgets/Button.h"

namespace game {

/// A tab: a button whose face only its owner changes.
class MarketButton : public Button {
public:
    MarketButton(Image btnOn, Image btnOff, const std::string& text = {}, const std::string& textFormatId = {},
                 int align = 5, bool state = false)
        : Button(
              std::move(btnOn), std::move(btnOff),
              ButtonOptions{
                  .text = text, .style = textFormatId, .kind = ButtonKind::Passive, .align = align, .state = state}) {}

    void press() { showFace(btnOn()); }
    void release() { showFace(btnOff()); }
};

} // namespace game
