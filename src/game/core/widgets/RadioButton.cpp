/*
 * On a click, releases all living members of the shared group and then presses the clicked one.
 * The group holds weak references, so the loop skips members that are gone.
 */
#include "game/core/widgets/RadioButton.h"

namespace game {
namespace {

ButtonOptions asToggle(ButtonOptions options) {
    options.kind = ButtonKind::Toggle;
    return options;
}

} // namespace

RadioButton::RadioButton(int index, Image btnOn, Image btnOff, std::shared_ptr<RadioGroup> group, ButtonOptions options)
    : Button(std::move(btnOn), std::move(btnOff), asToggle(std::move(options))), _vecGroup(std::move(group)),
      _index(index) {
    _vecGroup->emplace_back(this);
    addListener(PointerEvent::CLICK, this, &RadioButton::select);
}

void RadioButton::select() {
    // The loop also releases this button, so `press()` has to follow it.
    for (RadioButton* member : *_vecGroup)
        if (member)
            member->release();
    press();
}

} // namespace game
