/*
 * Draws six gauges along the top, each with a slide behind it that drops down to show a text and,
 * for four of them, an offer button. New values arrive through the setters and end in showValue(),
 * which stores and writes the number and then lets followThreshold() open or close the slide. A
 * tap opens a slide for a limited time through the same toggle, movePlusContent(). A clock entry
 * that renews itself keeps the energy and food countdowns current while there is something to wait
 * for.
 */
#include "game/hud/TopPanel.h"

#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/windows/shortage/OutOfWindow.h"

namespace game {
namespace {

// Marks what a section does not have: a bar, a plus, an offer or a threshold.
constexpr int NONE = -1;

// One section's places, skins and offer. The x values are all measured from the panel's left edge,
// and a null skin means that the section gets no bar.
struct SectionLayout {
    double barX;
    const char* skin;
    const char* overFullSkin;
    double counterX;
    double plusX;
    double slideX;
    double tapX;
    /// The number of the slide's offer button, and the value below which the slide stays open.
    int offer;
    int threshold;
};

// The rows stand in the order of the Section values, which index both this table and _sections. A
// new section needs its row at the matching place.
constexpr SectionLayout SECTIONS[] = {
    {121, "barBlue", "barFullEnergy", 204.5, 131, 121, 121, 0, Constants::HUD_MIN_ENERGY},
    {320, "barGreen", "barFullFood", 403.5, 328, 318, 330, 1, Constants::HUD_MIN_FOOD},
    {517, "barYellow", nullptr, 600.5, NONE, 501, 517, NONE, NONE},
    {NONE, nullptr, nullptr, 800, NONE, 704, 713, NONE, NONE},
    {NONE, nullptr, nullptr, 1013, 926, 907, 908, 2, Constants::HUD_MIN_COINS},
    {NONE, nullptr, nullptr, 1210, 1119, 1104, 1104, 3, Constants::HUD_MIN_DONGS}};

constexpr Rect BAR{0, 10.5, 167, 33};
constexpr double BAR_SPEED = 3;
constexpr double COUNTER_WIDTH = 112;
constexpr Point LEVEL{523, 33};
constexpr double PLUS_Y = 28;
constexpr Rect TAP_AREA{0, 1, 167, 50};

constexpr double SLIDE_OPEN_Y = 54;
constexpr double SLIDE_TIME = 0.5;
constexpr double INFO_BELOW_OFFER = 66.5;
constexpr double INFO_PADDING = 10;
constexpr double OFFER_TEXT_SHARE = 0.8;
constexpr double OFFER_TEXT_LEADING = -8;

constexpr int CURRENCY_BOOKMARK = 4;

constexpr TopPanel::Section ALL_SECTIONS[] = {TopPanel::ENERGY,     TopPanel::FOOD, TopPanel::EXPERIENCE,
                                              TopPanel::REPUTATION, TopPanel::GOLD, TopPanel::MONEY};

/// The row of the island that reputation unlocks next; null when all are open.
Xml nextIsland() {
    const SceneBuffor* progress = SaveManager::scene();
    // The number of unlocked islands serves as the index of the next one, so the islands have to
    // be unlocked in the order of the data file: with 3 unlocked, islands[3] is the fourth.
    // Without a save the count is 0 and the first island is next.
    const auto unlocked = progress ? progress->sourceXML().child("islands").children("island").size() : 0;
    const auto islands = dataFile("Islands.xml").descendants("island");
    return unlocked < islands.size() ? islands[unlocked] : Xml();
}

std::string countdown(const TimerManagerEvents* entry) {
    constexpr int HOURS_AND_COLON = 3;
    // A time such as 00:04:59 loses its first three characters and is shown as 04:59. A null entry
    // counts as 0 seconds.
    const std::string time = TimeManager::toTimeStringInSeconds(entry ? entry->secondsLeft() : 0);
    return textOf("hud_energy_text") + " " + time.substr(HOURS_AND_COLON);
}

} // namespace

void TopPanel::setUp() {
    // Slides are added first and so lie behind the background and the gauges, which lets them come
    // out from under the panel.
    for (const Section section : ALL_SECTIONS)
        addSlide(section);
    // Puts the lower edge of a closed slide's tag level with SLIDE_OPEN_Y. With a tag 40 high the
    // slide rests at 54 - 66.5 - 40 = -52.5, and its tag ends at -52.5 + 66.5 + 40 = 54. Slides
    // without an offer carry the tag 66.5 higher, so the same y hides them too.
    _closedY = SLIDE_OPEN_Y - INFO_BELOW_OFFER - imageOf("hud_top_info", "gui").height();
    for (Parts& parts : _sections)
        parts.slide->setY(_closedY);

    addBitmap(this, "hud_top_bg", "gui");
    for (const Section section : ALL_SECTIONS)
        addGauge(section);

    // The foreground's icons hang over the open slides, and must not take their taps.
    const auto foreground = add<Sprite>();
    foreground->ignoreInput();
    addBitmap(foreground, "hud_top_panel", "gui");
    _playerLevel = addText(foreground, "", "HUD_LEVEL", LEVEL);
    for (const Section section : ALL_SECTIONS) {
        // The tap area is a child of the panel and not of the foreground, which ignores input.
        addTapArea(section);
        if (SECTIONS[section].plusX != NONE)
            _sections[section].plus = addBitmap(foreground, "hud_top_plus", "gui", {SECTIONS[section].plusX, PLUS_Y});
    }
    addCrewIcon();
}

void TopPanel::onDestroy() {
    // The countdown entry is taken off the clock, so that no timer event reaches a panel that is
    // gone.
    TimerManager::timerManager().removeElementByObject(this);
    for (const Parts& parts : _sections)
        if (parts.bar)
            parts.bar->destroy();
    Sprite::onDestroy();
}

void TopPanel::addSlide(Section section) {
    const SectionLayout& layout = SECTIONS[section];
    Parts& parts = _sections[section];
    parts.slide = add<Sprite>();
    parts.slide->setX(layout.slideX);
    parts.info = parts.slide->add<Sprite>();
    // Subtracting slideX turns the counter's x into the slide's own coordinates, which puts the
    // text under the counter: for energy, 204.5 - 121 = 83.5. Without an offer button above it the
    // text starts at 0.
    parts.info->setXY(layout.counterX - layout.slideX, layout.offer == NONE ? 0 : INFO_BELOW_OFFER);
    if (layout.offer == NONE)
        return;

    const auto button = addButton(parts.slide, "hud_top_btn_add", "hud_top_btn_add", "gui", {},
                                  {.align = 7, .name = fmt::format("plusButtons_{}", layout.offer)});
    const Rect face = button->localBounds();
    addText(button, textOf(fmt::format("hud_btn_add_{}", layout.offer)), "HUD_ADD_BTN", face.center(), 5,
            TextAlign::Center, face.width * OFFER_TEXT_SHARE, OFFER_TEXT_LEADING);
    button->onClick(this, [this, section] { onPlusTap(section); });
    _buttons.push_back(button);
}

void TopPanel::addGauge(Section section) {
    const SectionLayout& layout = SECTIONS[section];
    Parts& parts = _sections[section];
    if (layout.skin) {
        const auto skin = make<ProgressBarSkin>(BAR.width, BAR.height, false, imageOf(layout.skin, "gui"));
        parts.bar = add<ProgressBar>(0, 1, BAR.width, BAR.height, skin, Image(), 0, BAR_SPEED);
        parts.bar->setXY(layout.barX, BAR.y);
        skin->setXY(0, 0);
    }
    parts.counter = addText(this, "0", DEFAULT_TEXT_STYLE, {layout.counterX, BAR.center().y});
}

void TopPanel::addTapArea(Section section) {
    // An unseen picture that gives the button its size, so that the whole gauge can be tapped.
    const Image area = Image::filled(toInt(TAP_AREA.width), toInt(TAP_AREA.height), 0xffffff, 0);
    const auto button =
        add<Button>(area, area, ButtonOptions{.align = 7, .name = fmt::format("invisibleButtons_{}", int(section))});
    button->setXY(SECTIONS[section].tapX, TAP_AREA.y);
    button->onClick(this, [this, section] { onSectionTap(section); });
    _buttons.push_back(button);
}

void TopPanel::addCrewIcon() {
    _buttonIco = addButton(this, "hud_top_ico_0", "hud_top_ico_0", "gui", {}, {.align = 7, .name = "buttonIco"});
    _buttonIco->on(PointerEvent::CLICK, this, [this] {
        if (_active && !isTutorialRunning() && currentIsland())
            currentIsland()->goToPlayer();
    });
    _buttons.push_back(_buttonIco);
}

void TopPanel::setSupply(Section section, int value) {
    const SectionLayout& layout = SECTIONS[section];
    ProgressBar& bar = *_sections[section].bar;
    // The bar stops at its maximum, but the counter shows the full value: 120 of 100 fills the
    // bar, writes 120 and puts on the over-full skin, while exactly 100 keeps the normal one. Only
    // energy and food may be passed in, as only they have both skins.
    bar.moveBarTo(std::min(value, bar.maxValue()));
    bar.bar()->switchSkinBitmap(imageOf(value > bar.maxValue() ? layout.overFullSkin : layout.skin, "gui"));
    showValue(section, value);
    refreshCountdowns();
}

void TopPanel::setLimit(Section section, int limit) {
    // The skin is not chosen again here; that happens at the next setSupply(), so a new limit
    // should be set before the value that goes with it.
    _sections[section].bar->updateMaxValue(limit);
}

void TopPanel::setExperience(int inLevel, int newLimit, std::int64_t total) {
    // The counter shows the total experience, while the bar shows the part gained within the
    // level.
    showValue(EXPERIENCE, total);
    _sections[EXPERIENCE].bar->moveBarTo(inLevel, true, 0, newLimit);
    writeExperienceInfo();
}

void TopPanel::setCounter(Section section, std::int64_t value) {
    showValue(section, value);
    if (section == REPUTATION)
        writeReputationInfo();
}

void TopPanel::setCrewState(int state) {
    const Image face = imageOf(fmt::format("hud_top_ico_{}", state), "gui");
    // Both states get the same face, so that it does not change while the button is held down.
    _buttonIco->setBtnOn(face);
    _buttonIco->setBtnOff(face);
}

void TopPanel::showValue(Section section, std::int64_t value) {
    Parts& parts = _sections[section];
    // Stored before followThreshold() runs, because isShort() reads it from here.
    parts.value = value;
    parts.counter->changeText(std::to_string(value));
    parts.counter->setScale(1);
    parts.counter->shrinkToFit(COUNTER_WIDTH);
    followThreshold(section);
}

void TopPanel::setInfo(Section section, const std::string& text) {
    Sprite& info = *_sections[section].info;
    // The old tag and line are removed first, so an empty text leaves the slide without a tag.
    info.removeChildren();
    if (text.empty())
        return;
    const auto tag = addBitmap(&info, "hud_top_info", "gui");
    const auto line = addText(&info, text, "HUD_INFO", {0, tag->height() / 2});
    tag->setWidth(line->width() + 2 * INFO_PADDING);
    tag->setX(-tag->width() / 2);
}

void TopPanel::writeExperienceInfo() {
    const Player& player = *currentPlayer();
    _playerLevel->changeText(std::to_string(player.level()));
    // Shows what is still missing and the level it leads to: with 320 of 500 at level 4, the
    // numbers are 180 and 5.
    setInfo(EXPERIENCE, fmt::format("{} {} {}", player.maxExperiencePerLvl() - player.experience(),
                                    textOf("hud_level_text"), player.level() + 1));
}

void TopPanel::writeReputationInfo() {
    const Xml island = nextIsland();
    if (!island) {
        // With every island unlocked there is no goal to name, so the slide is hidden altogether;
        // showSlides() makes the same test.
        _sections[REPUTATION].slide->setVisible(false);
        return;
    }
    setInfo(REPUTATION,
            fmt::format("{} {}", island.intAttr("repo") - currentPlayer()->reputation(), textOf("hud_repo_text")));
}

void TopPanel::refreshCountdowns() {
    TimerManager& clock = TimerManager::timerManager();
    // The entry is removed on each pass and added again only while energy or food is being waited
    // for, so there is one at most and it ends by itself.
    clock.removeElementByObject(this);
    Player* player = currentPlayer();
    if (!player)
        return;

    const TimerManagerEvents* energy = player->timerEnergyEvent();
    const TimerManagerEvents* food = player->timerFoodEvent();
    // Food at 0 counts as waiting even when no food timer exists. The text then shows a time of
    // zero, and the clock goes on checking until that changes.
    const bool waitsForFood = food || player->food() == 0;
    setInfo(ENERGY, energy ? countdown(energy) : "");
    setInfo(FOOD, waitsForFood ? countdown(food) : "");
    if (energy || waitsForFood)
        clock.addElement(this, 1);
}

void TopPanel::onTimerEvent(int) {
    refreshCountdowns();
}

void TopPanel::showSlides() {
    for (const Parts& parts : _sections) {
        parts.slide->setVisible(true);
        if (parts.plus)
            parts.plus->setVisible(true);
    }
    // Set after the loop, which has just shown this slide along with the others.
    _sections[REPUTATION].slide->setVisible(bool(nextIsland()));
}

void TopPanel::hideEnergySlide() {
    Parts& energy = _sections[ENERGY];
    energy.plus->setVisible(false);
    // The pending close has to be cancelled, because movePlusContent() is a toggle: called late on
    // a slide marked closed, it would open it. The running tween is stopped too, or it would go on
    // moving the slide after it has been put at its closed y.
    energy.autoClose.cancel();
    energy.open = false;
    killTweens(energy.slide);
    energy.slide->setVisible(false);
    energy.slide->setY(_closedY);
}

bool TopPanel::isShort(Section section) const {
    return SECTIONS[section].threshold != NONE && _sections[section].value < SECTIONS[section].threshold;
}

void TopPanel::followThreshold(Section section) {
    const Parts& parts = _sections[section];
    // Nothing moves when the slide already agrees with the value, that is, open while short or
    // closed while not short.
    if (SECTIONS[section].threshold == NONE || parts.open == isShort(section))
        return;
    // In an adventure scene the energy slide is held open even when the energy is no longer short.
    const bool heldByMap = section == ENERGY && Main::instance().game().adventureScene();
    // A closed slide opens at once when its value is short. An open one closes when the value has
    // recovered, unless a tap has opened it and its wait is still running, or the map holds it.
    if (!parts.open || !(parts.autoClose.pending() || heldByMap))
        movePlusContent(section);
}

void TopPanel::movePlusContent(Section section) {
    Parts& parts = _sections[section];
    // A slide whose value is short cannot be closed, neither by a tap nor when the wait runs out;
    // followThreshold() closes it once the value has recovered.
    if (parts.open && isShort(section))
        return;
    parts.open = !parts.open;
    tween(this, parts.slide, SLIDE_TIME).y(parts.open ? SLIDE_OPEN_Y : _closedY);
}

void TopPanel::onSectionTap(Section section) {
    if (!_active)
        return;
    writeExperienceInfo();
    writeReputationInfo();
    refreshCountdowns();

    Parts& parts = _sections[section];
    // The old wait is dropped before the toggle, so that a tap that closes the slide leaves no
    // timer behind to open it again.
    parts.autoClose.cancel();
    movePlusContent(section);
    // Read after the toggle: a wait starts for a slide that has just opened, and also for one that
    // stayed open because its value is short.
    if (parts.open)
        parts.autoClose = after(this, Constants::HUD_TOP_VISIBLE_TIME, [this, section] { movePlusContent(section); });
}

void TopPanel::onPlusTap(Section section) {
    if (!_active)
        return;
    if (section == ENERGY || section == FOOD) {
        const int tab = section == ENERGY ? 1 : 0;
        queuePopupInFront(make<OutOfWindow>(stage().stageWidth(), stage().stageHeight(), "ooef", tab));
        return;
    }
    GameManager& manager = GameManager::instance();
    // From any other scene the game scene is brought back before the market opens.
    if (manager.currentScene() != Constants::GAME_SCENE_ON)
        manager.addGameScene();
    // Only gold and money get this far: energy and food have returned above, and the other two
    // sections have no offer button.
    manager.openMarket(CURRENCY_BOOKMARK, section == GOLD ? 2 : 1);
}

} // namespace game
