#pragma once

#include "game/core/widgets/Button.h"

namespace game {

class RadioButton;

/// The members of one group, shared by all of them: `auto group = std::make_shared<RadioGroup>();`
using RadioGroup = std::vector<Weak<RadioButton>>;

/// A toggle button of a group in which exactly the member clicked last shows its on face. It joins the group itself.
class RadioButton : public Button {
public:
    RadioButton(int index, Image btnOn, Image btnOff, std::shared_ptr<RadioGroup> group, ButtonOptions options = {});

    void press() { showFace(btnOn()); }
    void release() { showFace(btnOff()); }
    /// Presses this member and releases the others, as a click does.
    void select();
    int index() const { return _index; }

private:
    std::shared_ptr<RadioGroup> _vecGroup;
    int _index;
};

} // namespace game
