/*
 * Shows one message as a speech box beside a portrait. Set-up asks for every library that the
 * message needs, and the last to arrive triggers the build: the page is laid out and measured, the
 * frame is stretched to it, and only then are the portrait, the buttons and the stage position
 * settled. An answer reports to the tutorials, schedules the closed notice on a dispatcher that
 * outlives the window, and closes it.
 */
#include "game/windows/MessageWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/core/GameEvent.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/windows/Layout.h"

namespace game {

namespace {

constexpr char LIBRARY[] = "messageWindow";
constexpr char PORTRAITS[] = "questsWindow";

constexpr double WIDTH = 471;
constexpr double TEXT_WIDTH = 0.7 * WIDTH;
constexpr double LEAST_BODY_HEIGHT = 150;
constexpr double TITLE_Y = 12;
constexpr double BODY_Y = 38;
constexpr double BODY_LEADING = -1;
constexpr double ITEM_GAP = 14;
constexpr double ICON_X = 0.1 * WIDTH - 6;
constexpr double ICON_SIZE = 61;
constexpr double BUTTON_MARGIN = 23;
constexpr double BUTTON_DROP = 22;
constexpr double NOTICE_DELAY = 0.05;

bool hasIcon(const Xml& item) {
    return !item.attr("icon").empty() && !item.attr("swf").empty();
}

Image iconOf(const Xml& item) {
    return imageOf(item.attr("icon"), item.attr("swf"));
}

} // namespace

// Members are initialised in the order of their declaration, and this relies on it: `_message` is
// looked up by `_messageName`, and `_box` is added to `_pivot`.
MessageWindow::MessageWindow(int stageWidth, int stageHeight, std::string messageName)
    : GameWindow(stageWidth, stageHeight), _messageName(std::move(messageName)),
      _message(dataFile("Messages.xml").find("message", "name", _messageName)), _notices(make<EventDispatcher>()),
      _pivot(make<Sprite>()), _box(_pivot->add<Sprite>()) {}

void MessageWindow::setUp() {
    GameWindow::setUp();
    // A set, so that a library shared by several items is loaded and counted once.
    std::set<std::string> names{LIBRARY, PORTRAITS};
    for (const Xml& item : _message.children("item"))
        if (hasIcon(item))
            names.insert(item.attr("swf"));

    // The total has to stand before the first load, because a library that is already there may
    // call back at once; counting up inside the loop could reach zero too early.
    _librariesAwaited = static_cast<int>(names.size());
    for (const std::string& name : names)
        _libraries.emplace_back().load(this, name, [this] { buildWhenLoaded(); });
}

void MessageWindow::onDestroy() {
    _libraries.clear();
    GameWindow::onDestroy();
}

void MessageWindow::buildWhenLoaded() {
    if (--_librariesAwaited == 0)
        build();
}

void MessageWindow::build() {
    const Image top = imageOf("top", LIBRARY);
    const auto page = make<Sprite>();
    const bool isPicture = _message.attr("desc") == Constants::BIG_ICO;
    // The page is laid out before the frame because its height decides the stretch, yet it is
    // added after the frame so that it lies on top. Short content still gets a body of 150.
    const double bodyHeight = std::max(isPicture ? layOutBigPicture(page) : layOutItems(page), LEAST_BODY_HEIGHT);
    addStretchedFrame(_box, top, imageOf("content", LIBRARY), imageOf("bottom", LIBRARY), bodyHeight);
    page->setY(top.height());
    _box->addChild(page);
    // The buttons are not there yet, so they do not count in the height that is centred here.
    _box->setXY(-std::round(WIDTH / 2), -std::round(_box->height() / 2));
    placeSpeech();
}

double MessageWindow::layOutItems(Sprite* page) const {
    if (!_message)
        return 0;
    addLabel(page, textOf(_message.attr("desc")), "MESSAGE_TITLE", {WIDTH / 2, TITLE_Y}, TEXT_WIDTH);

    const auto items = _message.children("item");
    // One icon shifts the texts of all items, to keep them in a common column: the centre is at
    // 283 with icons and at 236 without.
    const double centreX = std::round((std::ranges::any_of(items, hasIcon) ? 0.6 : 0.5) * WIDTH);
    double y = BODY_Y;
    for (const Xml& item : items) {
        const auto text = addText(page, itemText(item), "MESSAGE_CONTENT", {centreX, y}, 8, TextAlign::Left,
                                  std::round(TEXT_WIDTH), BODY_LEADING);
        if (hasIcon(item))
            addFitted(page, iconOf(item), {ICON_X, y, ICON_SIZE, ICON_SIZE});
        // A row is as high as the taller of its text and its icon: a text of 40 beside an icon of
        // 61 moves the next row down by 75.
        y += std::round(std::max(text->height(), hasIcon(item) ? ICON_SIZE : 0)) + ITEM_GAP;
    }
    // The gap after the last item does not belong to the content.
    return y - ITEM_GAP;
}

double MessageWindow::layOutBigPicture(Sprite* page) const {
    const Xml item = _message.child("item");
    if (!hasIcon(item))
        return 0;
    // What the design height leaves between the frame's top and bottom, so the finished frame is
    // no taller than the design.
    const double room =
        Constants::DEFAULT_HEIGHT - imageOf("top", LIBRARY).height() - imageOf("bottom", LIBRARY).height();
    const auto picture = addFitted(page, iconOf(item), {0.05 * WIDTH, 0, 0.9 * WIDTH, room});
    // addFitted centres the picture in the whole room; the page needs it at the top, since its
    // height becomes the body's height.
    picture->setY(0);
    return picture->height();
}

std::string MessageWindow::itemText(const Xml& item) const {
    // An item's own description wins. Without one, the text is found by the item's place, counted
    // from 1: the second item of a message "a" uses "msg_a_2".
    if (const std::string description = item.attr("desc"); !description.empty())
        return StringConverter::prepareValuesFromLyrics(description);
    const auto items = _message.children("item");
    return textOf(fmt::format("msg_{}_{}", _messageName, std::ranges::find(items, item) - items.begin() + 1));
}

void MessageWindow::addButtons(double y) {
    const auto ok = addPushButton(_box, "okBtn", LIBRARY, {}, textOf("btn_okay"), "OKAY_BTN_QUEST");
    // The width is known only once the button exists, hence the second placing. A button 100 wide
    // has its centre at 73, which leaves 23 to the box's left edge.
    ok->setXY(BUTTON_MARGIN + ok->width() / 2, y);
    wire(ok, [this] { eventButtonClicked(); });

    const auto skip = addButton(_box, "gtm_ON", "gtm_OFF", PORTRAITS, {},
                                {.text = textOf("btn_skip_dialogs"), .style = "BTN_TEXT", .textOffsetY = -3});
    fitCaption(*skip);
    skip->setXY(WIDTH - BUTTON_MARGIN - skip->width() / 2, y);
    wire(skip, [] { PopupManager::instance().closeAllMessageWindows(); });
}

void MessageWindow::placeSpeech() {
    // A name that matches no message still gets a portrait, number 1, beside an empty box.
    const int speakerNumber = _message ? _message.intAttr("icon") : 1;
    const Speaker speaker = arrangeSpeech(_content, imageOf(fmt::format("pirate_{}", speakerNumber), PORTRAITS),
                                          imageOf("link", LIBRARY), _pivot);
    // Added after the speech is arranged, so that the buttons do not shift the box's middle away
    // from the portrait's.
    addButtons(_box->localBounds().bottom() + BUTTON_DROP);
    scaleContent(Fit::Design);

    // The portrait stays level with the middle of the stage even when a tall box has to hang lower.
    const double portraitMiddle = speaker.portrait->y() + speaker.portrait->height() / 2;
    const double wantedTop = _stageHeight / 2.0 - portraitMiddle * _content->scaleY();
    const double top = std::max<double>(wantedTop, Constants::WINDOW_TOP_OFFSET);
    _content->setXY(std::round((_stageWidth - _content->width()) / 2), std::round(top));
    // The shift is in stage units and the parts move in content units, hence the division: content
    // pushed down by 30 at scale 0.5 moves them up by 60. If the wanted top was kept, this moves
    // nothing.
    for (Bitmap* part : {speaker.portrait.get(), speaker.link.get()})
        part->moveBy(0, (wantedTop - top) / _content->scaleY());
}

void MessageWindow::show() {
    GameWindow::show();
    // While libraries are awaited the box is still empty, so there is nothing to grow.
    if (_librariesAwaited > 0)
        return;
    _pivot->setScale(0);
    tween(this, _pivot, Constants::POP_UP_SHOW_TIME, Ease::CircOut).scale(1);
}

void MessageWindow::eventButtonClicked() {
    // The exchange returns the old value, so a second tap or back key during the closing ends
    // here.
    if (std::exchange(_answered, true))
        return;
    if (TutorialManager::anyRunning())
        for (const char* tutorial : {"start", "shipyard_1", "ho"})
            TutorialManager::report(tutorial, _messageName);

    killTweens(_pivot);
    // The timer belongs to the dispatcher, and the callback holds its own reference to it, so the
    // notice still goes out after the window is destroyed.
    after(_notices, NOTICE_DELAY, [notices = _notices] { notices->dispatch(GameEvent::MESSAGE_WINDOW_CLOSED); });
    close(0);
}

} // namespace game
