/*
 * Builds a popup with three share buttons, whose texts depend on an id for the place that opened
 * it. That id is derived from the type of a source window or given directly by the caller; it
 * prefixes the ids of the body text and selects the entries of the data file. A source window is
 * deactivated in setUp and activated again in windowClosingComplete, so those two steps must stay
 * paired. In the same way activate covers the tutorial overlays and deactivate uncovers them.
 */
#include "game/windows/rewards/ShareWindow.h"

#include "game/bridges/Device.h"
#include "game/bridges/Social.h"
#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/windows/QuestFinishWindow.h"
#include "game/windows/Layout.h"
#include "game/windows/rewards/DailyRewardWindow.h"
#include "game/windows/rewards/LevelUpWindow.h"

namespace game {

namespace {

constexpr double WIDTH = 620;
constexpr double TEXT_WIDTH = 490;
constexpr double TEXT_LEADING = 4;
constexpr Point CLOSE{588, 32};
constexpr double BUTTON_ROW_HEIGHT = 128;
constexpr double BUTTON_STEP = 140;
constexpr double CLOSE_AFTER_SHARING_TIME = 0.3;

std::string sourceIdOf(PopupWindow* window) {
    if (as<QuestFinishWindow>(window))
        return Constants::SHARE_SOURCE_FINISH_QUEST_WINDOW;
    if (as<LevelUpWindow>(window))
        return Constants::SHARE_SOURCE_LEVEL_UP_WINDOW;
    if (as<DailyRewardWindow>(window))
        return Constants::SHARE_SOURCE_DAILY_WINDOW;
    // The only other window with a share button is that of a scene's results.
    return Constants::SHARE_SOURCE_HO_STATS_WINDOW;
}

} // namespace

ShareWindow::ShareWindow(int stageWidth, int stageHeight, PopupWindow* source, std::vector<std::string> values)
    : GameWindow(stageWidth, stageHeight), _source(source), _sourceId(sourceIdOf(source)), _values(std::move(values)) {}

ShareWindow::ShareWindow(int stageWidth, int stageHeight, std::string sourceId, std::vector<std::string> values)
    : GameWindow(stageWidth, stageHeight), _sourceId(std::move(sourceId)), _values(std::move(values)) {}

void ShareWindow::setUp() {
    GameWindow::setUp();
    if (_source)
        _source->deactivate();

    // Sharing is offered all through the game, so its library is loaded once and kept.
    struct KeptLibrary : LibraryLease {};
    service<KeptLibrary>().load(&PopupManager::instance(), "shareWindow");
    buildFrom("shareWindow", [this] { build(); });
}

void ShareWindow::build() {
    const Image top = _library.image("top");
    const std::string lines =
        join({filled(_sourceId + "_top"), filled(_sourceId + "_mid"), filled(_sourceId + "_bot")}, "\n");
    const auto text = make<GameTextSprite>(lines, 8, "SHARE_WINDOW_TEXT", TextAlign::Center, TEXT_WIDTH, TEXT_LEADING);
    // The text is measured before the frame is built, because the frame's middle must hold it and
    // the button row: a text 100 high needs 100 + 128 = 228.
    const double textHeight = std::round(text->height());
    addStretchedFrame(_content, top, _library.image("content"), _library.image("bottom"),
                      textHeight + BUTTON_ROW_HEIGHT);
    text->setXY(WIDTH / 2, top.height());
    _content->addChild(text);

    // With a top piece 50 high and a text 100 high, the buttons are centred at y = 50 + 100 + 64 +
    // 8 = 222, and at x = 170, 310 and 450.
    const Point middle{WIDTH / 2, top.height() + textHeight + BUTTON_ROW_HEIGHT / 2 + 8};
    addWay("twitter", middle - Point{BUTTON_STEP, 0}, [this] {
        Social::twitterShare(filled(textIdOf("twitter", "message")) + "\n" + textOf(textIdOf("twitter", "link")));
    });
    addWay("google", middle, [this] { Social::googlePlusShare(filled(textIdOf("google", "message"))); });
    addWay("mail", middle + Point{BUTTON_STEP, 0},
           [this] { Device::email({}, {}, filled(textIdOf("mail", "message"))); });
    wire(addButton(_content, "closeON", "closeOFF", _library.name(), CLOSE, {}), [this] { close(); });
    placeContent(Fit::Design);
}

void ShareWindow::addWay(const std::string& name, Point centre, std::function<void()> share) {
    // The share action runs first; the short delay then applies to the close that follows it.
    wire(addButton(_content, name + "ON", name + "OFF", _library.name(), centre, {}), [this, share = std::move(share)] {
        share();
        close(CLOSE_AFTER_SHARING_TIME);
    });
}

std::string ShareWindow::filled(const std::string& textId) const {
    return _values.empty() ? textOf(textId) : textOf(textId, _values);
}

std::string ShareWindow::textIdOf(std::string_view section, std::string_view key) const {
    // The path is section, then source, then key. The value found is itself a text id, so callers
    // still have to look it up.
    return dataFile("share.xml").child(section).find("source", "id", _sourceId).find("asset", "key", key).attr("value");
}

void ShareWindow::activate() {
    GameWindow::activate();
    // The base class may leave the window inactive, and then the overlays must not be covered.
    if (!isActive())
        return;
    TutorialManager::coverOverlays();
}

void ShareWindow::deactivate() {
    // Without this check a second call would uncover the overlays with no matching cover.
    if (!isActive())
        return;
    GameWindow::deactivate();
    TutorialManager::uncoverOverlays();
}

void ShareWindow::close(Delay closeTime) {
    // The window disappears at once, even when the close itself is delayed.
    setVisible(false);
    GameWindow::close(closeTime);
}

void ShareWindow::windowClosingComplete() {
    // Empty for a window opened by id, which has no source to switch back on.
    if (_source)
        _source->activate();
    GameWindow::windowClosingComplete();
}

} // namespace game
