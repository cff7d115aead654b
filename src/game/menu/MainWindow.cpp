/*
 * Builds the start menu's column of buttons and passes each choice on to the menu or a platform
 * bridge. Setting up lays the panel, stacks the buttons, each placed from the one before, and
 * starts the bottle's timer, which renews itself until the window is destroyed. Choices that lead
 * to another window or into the game deactivate this one first, since the menu may take it away
 * with an animation during which its buttons must not answer. The menu reads the same active state
 * to decide whether this window can slide back or has to be replaced.
 */
#include "game/menu/MainWindow.h"

#include "game/bridges/Device.h"
#include "game/bridges/Quorvex.h"
#include "game/core/Core.h"
#include "game/core/clock/ClockCheck.h"
#include "game/menu/Menu.h"
#include "game/menu/information/InformationWindow.h"

namespace game {
namespace {

constexpr double WINDOW_Y = 5;
constexpr double INSIDE_HEIGHT_SCALE = 220;
constexpr double PANEL_OVERLAP = 2;

constexpr double FIRST_BUTTON_Y = 57;
constexpr double BUTTON_GAP = 13;
constexpr double NEWS_EXTRA_GAP = 15;
/// The label makes room for the bottle.
constexpr double NEWS_LABEL_X = 40;
/// The labels of the two buttons that lead out of the game stand a little higher than the rest.
constexpr double OUTWARD_LABEL_LIFT = 2;

constexpr int BOTTLE_FRAMES = 20;
constexpr double BOTTLE_LIFT = 8;
constexpr double COVER_LIFT = 1;

constexpr double PRIVACY_DELAY = 1;

} // namespace

MainWindow::MainWindow(Menu* menu) : MenuWindow(menu) {}

// The panel comes first because the button positions and the window's x depend on its width. The
// news button comes before the first timer call, which starts the bottle.
void MainWindow::setUp() {
    addPanel();
    addMenuButton("btn_play_game", [this] { play(); });
    addMenuButton("btn_credits", [this] { openCredits(); });
    addMenuButton("btn_support", &Quorvex::showCustomerSupport);
    addMenuButton("btn_help", [this] { openInformation(InformationWindow::BOOKMARK_WINDOW); });
    addMenuButton("btn_more", &Quorvex::showMoreApps, OUTWARD_LABEL_LIFT);
    _btnPrivacyPolicy = addMenuButton(
        "btn_privacy", [this] { openPrivacyPage(); }, OUTWARD_LABEL_LIFT);
    addNewsButton();

    setXY(getDefaultXPos(), getDefaultYPos());
    SpecialKeysManager::addToBackKeyListener(this);
    onTimerEvent();
}

void MainWindow::activate() {
    // Returning early keeps a repeated call from enabling the privacy button again during its
    // pause.
    if (active())
        return;
    MenuWindow::activate();
    for (const auto& button : _menuButtons)
        button->setEnabled(true);
}

void MainWindow::deactivate() {
    MenuWindow::deactivate();
    for (const auto& button : _menuButtons)
        button->setEnabled(false);
}

void MainWindow::onTimerEvent(int) {
    _animatedBottle->start();
    TimerManager::timerManager().addElement(this, Constants::BOTTLES_TIME_DELAY);
}

void MainWindow::keyboardBack() {
    menu().createExitWindow();
}

double MainWindow::getDefaultXPos() const {
    return (Constants::DEFAULT_WIDTH - _panelWidth) / 2;
}

double MainWindow::getDefaultYPos() const {
    return WINDOW_Y;
}

// The timer entry goes first, so that no later tick can start a destroyed bottle.
void MainWindow::onDestroy() {
    TimerManager::timerManager().removeElementByObject(this);
    _animatedBottle->destroy();
    MenuWindow::onDestroy();
}

void MainWindow::addPanel() {
    const auto top = addBitmap(_content, "menu_start_bg_top", LIBRARY);
    const auto centre = addBitmap(_content, "menu_start_bg_center", LIBRARY, {0, top->height()});
    centre->setHeight(INSIDE_HEIGHT_SCALE);
    // With a top piece 30 high, the lower piece goes to 30 + 220 - 2 = 248, two units over the end
    // of the stretched middle.
    addBitmap(_content, "menu_start_bg_down", LIBRARY, {0, top->height() + INSIDE_HEIGHT_SCALE - PANEL_OVERLAP});
    _panelWidth = centre->width();
}

Button* MainWindow::addMenuButton(std::string_view textId, std::function<void()> action, double labelLift) {
    ButtonOptions options = labelled(textId, 8);
    // The usual label offset is -3, so a lift of 2 gives -5.
    options.textOffsetY -= labelLift;
    return _menuButtons.emplace_back(addAction("menu_button", nextButtonPosition(), options, std::move(action)));
}

void MainWindow::addNewsButton() {
    ButtonOptions options = labelled("btn_news", 8);
    options.textOffsetX = NEWS_LABEL_X;
    const auto news = addButton(_content, "news_button_bg", "news_button_bg", LIBRARY,
                                nextButtonPosition() + Point{0, NEWS_EXTRA_GAP}, options);
    bind(*news, [this] { openInformation(InformationWindow::NEWS_WINDOW); });
    _menuButtons.push_back(news);

    // The bottle and its cover hang from the lower edge of the face. With that edge at 100, a
    // bottle 60 high goes to 100 - 8 - 60 = 32. The cover is added last and so lies over the
    // bottle.
    const Rect face = news->content()->boundsInParent();
    _animatedBottle = news->add<AnimatedObject>();
    _animatedBottle->createFromBitmapData("animation_bottle", BOTTLE_FRAMES, BOTTLE_FRAMES, Constants::BOTTLE_TIME,
                                          Constants::BOTTLE_LOOPS, 0, AnimatedObject::ANIM_TIME_LOOP, false, LIBRARY);
    _animatedBottle->setXY(face.x, face.bottom() - BOTTLE_LIFT - _animatedBottle->height());
    const auto cover = addBitmap(news, "news_button_cover", LIBRARY);
    cover->setXY(face.x, face.bottom() - COVER_LIFT - cover->height());
}

Point MainWindow::nextButtonPosition() const {
    // The first button goes to y 57. If its face is 40 high, the next goes to 57 + 40 + 13 = 110.
    if (_menuButtons.empty())
        return {_panelWidth / 2, FIRST_BUTTON_Y};
    const Button& last = *_menuButtons.back();
    return last.xy() + Point{0, last.content()->height() + BUTTON_GAP};
}

void MainWindow::play() {
    // A failed clock check leaves the window active, so PLAY can be tried again.
    if (!checkDeviceClock())
        return;
    deactivate();
    menu().playGame();
}

void MainWindow::openCredits() {
    deactivate();
    menu().createCreditsWindow();
}

void MainWindow::openInformation(int type) {
    deactivate();
    menu().removeMainWindow();
    menu().removeWelcomeWindow();
    menu().createInformationWindow(type);
}

void MainWindow::openPrivacyPage() {
    _btnPrivacyPolicy->setEnabled(false);
    // The button comes back only if the window is active by then; otherwise a window on its way
    // out would regain a live button.
    after(this, PRIVACY_DELAY, [this] { _btnPrivacyPolicy->setEnabled(active()); });
    // The menu outlives this window, so the page opens even if the window has gone by then.
    after(&menu(), PRIVACY_DELAY, &Device::openPrivacyPage);
}

} // namespace game
