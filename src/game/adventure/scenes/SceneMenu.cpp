/*
 * Builds the menu bar in two stages. The panel, buttons and hourglass are made at once in `setUp`,
 * while the bird's picture, the combo sign and the note wait for the look's library. The scene may
 * call in between, so methods that touch the late pieces check for them, and `_isHidden` remembers
 * a request to hide the note. Taps leave as events, and the menu itself changes nothing in the
 * game.
 */
#include "game/adventure/scenes/SceneMenu.h"

#include "game/adventure/scenes/ComboPanel.h"
#include "game/core/Core.h"

namespace game {
namespace {

constexpr Point MENU_BUTTON{130, 142};
constexpr Point HINT_BUTTON{1140, 142};
constexpr double BUTTON_TEXT_LIFT = 2;
constexpr Point BIRD{1086, 6};
constexpr double INFO_Y = 15;
constexpr double INFO_GONE_Y = 200;
constexpr double INFO_TEXT_SHARE = 0.35;
constexpr double INFO_MARGIN = 30;
constexpr double INFO_SLIDE_TIME = 0.2;
constexpr double COMBO_SHOWN_Y = 5;
constexpr double COMBO_HIDDEN_Y = 110;
constexpr char HOURGLASS[] = "klepsydra";

} // namespace

SceneMenu::SceneMenu(Look look) : _look(std::move(look)) {}

void SceneMenu::setUp() {
    setTakesInput(false);
    _panel = addBitmap(this, _look.panel, "gui");
    _menuBtn = addMenuButton("menu", "hofd_menu", MENU_BUTTON);
    _menuBtn->onClick(this, [this] { eventMenu(); });
    _hintBtn = addMenuButton("hint", "hofd_hint", HINT_BUTTON);
    _hintBtn->onClick(this, [this] { eventHint(); });
    _bird = add<Sprite>();
    // The bird takes taps as a second hint button, and `eventHint` serves both.
    _bird->addListener(PointerEvent::CLICK, this, &SceneMenu::eventHint);
    createHourglass();
    _library.load(this, _look.library, [this] { createMenuComponents(); });
}

void SceneMenu::onDestroy() {
    _hourglassAnim->destroy();
    _combo.destroyAndReset();
    _library.release();
    Sprite::onDestroy();
}

Ref<Button> SceneMenu::addMenuButton(std::string_view face, std::string_view textId, Point center) {
    // The prefix "ho" with the face "menu" gives "ho_menu_on" and "ho_menu_off".
    const std::string name = fmt::format("{}_{}", _look.prefix, face);
    return addButton(this, name + "_on", name + "_off", "gui", center,
                     {.text = textOf(textId), .style = "HOFD_BTNS", .textOffsetY = -BUTTON_TEXT_LIFT});
}

void SceneMenu::createHourglass() {
    const Xml row = dataFile("Animations.xml").child("hofd").find("asset", "id", HOURGLASS);
    _hourglassAnim = add<AnimatedObject>(FRAMES_PER_SECOND, false, _look.prefix);
    _hourglassAnim->setBitmapOrientation(9);
    _hourglassAnim->createFromBitmapData(HOURGLASS, row.intAttr("frames"), row.intAttr("framesInLine"),
                                         row.realAttr("time"), AnimatedObject::ANIM_LOOP_ONCE,
                                         row.intAttr("insideLoop"), AnimatedObject::ANIM_TIME_LOOP);
    _hourglassAnim->setX(_panel->width());
    _hourglassAnim->ignoreInput();
    // The hourglass stands still for as long as the application is out of focus.
    Main::instance().on(GameEvent::FOCUS_LOST, this, [this] { _hourglassAnim->suspend(); });
    Main::instance().on(GameEvent::FOCUS_REGAIN, this, [this] { _hourglassAnim->resume(); });
}

void SceneMenu::createMenuComponents() {
    _bird->addChild(_library.bitmap(_look.bird, BIRD));
    _combo = make<ComboPanel>(_look.library, _look.comboSeconds, COMBO_HIDDEN_Y);
    _combo->setShownY(COMBO_SHOWN_Y);
    _combo->setX(_panel->width() / 2);
    // Index 0 is the very back, so the sign slides out from behind the panel.
    addChildAt(_combo, 0);
    // If the note was dismissed before the library arrived, it is never made.
    if (!_isHidden)
        createInfoPanel();
}

void SceneMenu::createInfoPanel() {
    const Image picture = _library.image(_look.prefix + "_panel");
    _infoPanel = make<Sprite>();
    _infoPanel->add<Bitmap>(picture);
    // The text wraps inside a margin on both sides: a picture 400 wide leaves 340 for it. Its
    // height is a share of the picture, so 200 high puts it at 70.
    addText(_infoPanel, textOf(_look.infoTextId), "HO_INFO",
            {picture.width() / 2.0, picture.height() * INFO_TEXT_SHARE}, 5, TextAlign::Center,
            picture.width() - 2 * INFO_MARGIN);
    // Centres the note on the panel: a panel of 1000 and a picture of 400 give an x of 300.
    _infoPanel->setXY((_panel->width() - picture.width()) / 2, INFO_Y);
    _infoPanel->ignoreInput();
    addChildAt(_infoPanel, 0);
}

void SceneMenu::setEnableMenuBtn(bool enabled) {
    _menuBtn->setEnabled(enabled);
}

void SceneMenu::setEnableHintBtn(bool enabled) {
    _hintBtn->setEnabled(enabled);
}

void SceneMenu::eventMenu() {
    // Taken off before the event goes out, so the button raises MENU only once. `setEnableMenuBtn`
    // does not put the listener back.
    _menuBtn->removeListeners(this);
    dispatch(GameEvent::MENU);
}

void SceneMenu::eventHint() {
    // The bird has no enabled state of its own, so this check makes it follow the button.
    if (_hintBtn->enabled())
        dispatch(GameEvent::HINT);
}

void SceneMenu::showCombo(int value) {
    // Until the library has loaded there is no sign, and the call does nothing.
    if (_combo)
        _combo->showCombo(value);
}

void SceneMenu::resetCombo(int value) {
    if (_combo)
        _combo->resetCombo(value);
}

void SceneMenu::hideGameInfo() {
    // The flag is set even when there is no note yet, which is what `createMenuComponents` later
    // reads. A second call finds it set and starts no second slide.
    if (!std::exchange(_isHidden, true) && _infoPanel)
        tween(this, _infoPanel, INFO_SLIDE_TIME).y(INFO_GONE_Y).onComplete([this] { _infoPanel.destroyAndReset(); });
}

void SceneMenu::setBonusTime(int seconds) {
    // A running hourglass is left alone, so repeated calls do not set it back.
    if (_hourglassAnim->stopped())
        _hourglassAnim->startAt(seconds);
}

void SceneMenu::stopHourglass() {
    _hourglassAnim->stop();
}

} // namespace game
