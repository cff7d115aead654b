/*
 * Puts a spin phase in front of a game of pairs and pays prizes for the pairs found. A pull of the
 * lever spends a spin, sets up the reels and schedules the clearing of the old cards; the reels
 * then fetch a new deal through a hook, and endSpin reveals the open row and removes them. While
 * _reels is set a spin is under way, and further pulls, scene clicks and the menu are refused.
 * After at least one spin, a tap on a card sets _gameStarted, which rules out more spins and
 * starts the timer. Full reward bars are paid on a tap, or else on leaving or completing the
 * scene.
 */
#include "game/minigames/memory/MiniGame_0_1.h"

#include "game/adventure/scenes/ComboPanel.h"
#include "game/core/Core.h"
#include "game/minigames/memory/RewardBar.h"
#include "game/minigames/memory/SlotReels.h"
#include "game/objects/views/FloatingText.h"

namespace game {
namespace {

constexpr Point FIRST_CARD{315, 92};
constexpr Point CARD_PITCH{185, 120};
constexpr Rect FIRST_WINDOW{225, 52, 90, 440};
constexpr Point LEVER{1106, 132};
constexpr Point SPIN_BUTTON{1136, 0};
constexpr double SPIN_CAPTION_DROP = 24;
constexpr Point TIME_BAR{438, 578};
constexpr Point MENU_BUTTON{205, 601};
constexpr Point HINT_BUTTON{909, 601};
constexpr Point CONTROL_LINE{642, 646};
constexpr double CONTROL_LINE_WIDTH = 480;

constexpr int LEVER_FRAMES = 16;
constexpr int LEVER_FRAMES_IN_LINE = 15;
/// The frame at which the lever is all the way down.
constexpr int LEVER_PULLED = 10;
constexpr double CLEAR_DELAY = 1;

} // namespace

void MiniGame_0_1::preCreate() {
    addBitmap(_bgLayer, "bg", _library.name());
    addBitmap(_fgLayer, "fg", _library.name());
    _timeBar = addBitmap(_bgLayer, "timeProgressBar", _library.name(), TIME_BAR);
    _combo->setShownY(TIME_BAR.y - _combo->height());
    createLever();
    createMenu();
}

void MiniGame_0_1::createLever() {
    _lever = _bgLayer->add<AnimatedObject>();
    _lever->createFromBitmapData("lever", LEVER_FRAMES, LEVER_FRAMES_IN_LINE, AnimatedObject::ANIM_SWAP_EVERY_FRAME,
                                 AnimatedObject::ANIM_LOOP_ONCE);
    _lever->setXY(LEVER);
    // The lever and the button below lead to the same handler, whose guard ignores a second press
    // during a spin.
    _lever->addListener(PointerEvent::CLICK, this, &MiniGame_0_1::eventSpin);
    addButton(_fgLayer, "spinGlow", "spinGlow", _library.name(), SPIN_BUTTON,
              {.text = textOf("mg_0_1_spin"),
               .style = "MG_0_1_SPIN",
               .align = 7,
               .textAlign = 2,
               .textOffsetY = SPIN_CAPTION_DROP})
        ->onClick(this, [this] { eventSpin(); });
}

void MiniGame_0_1::createMenu() {
    for (int bar = 0; bar < RewardBar::COUNT; ++bar) {
        _bars.push_back(_menuLayer->add<RewardBar>(bar, this, _library, *_bgLayer));
        _bars.back()->on(PointerEvent::CLICK, this, [this, bar] { eventTapProgress(bar); });
    }
    const auto addMenuButton = [this](const std::string& face, std::string_view textId, Point position) {
        return addButton(_menuLayer, face + "_on", face + "_off", _library.name(), position,
                         {.text = textOf(textId), .style = "MG_0_1_BTN", .align = 7, .textOffsetY = -3});
    };
    addMenuButton("left_button", "btn_menu", MENU_BUTTON)->onClick(this, [this] { eventMenu(); });
    addMenuButton("right_button", "hofd_hint", HINT_BUTTON)->onClick(this, [this] { eventHint(); });
    _controlLine = addText(_menuLayer, "", "MG_0_1_TXT", CONTROL_LINE, 5, TextAlign::Center, CONTROL_LINE_WIDTH);
}

void MiniGame_0_1::postCreate(const Xml& saved) {
    BaseMemoryGame::postCreate(saved);
    const Xml params = saved.child("params");
    _gameStarted = params.attr("gameStarted") == "true";
    // A new game gets the full allowance. A saved count is forced into range, so -1 becomes 0 and
    // a number above the maximum becomes the maximum.
    _allowedSpins = saved ? std::clamp(params.intAttr("spin"), 0, Constants::MG_0_1_SPINS) : Constants::MG_0_1_SPINS;
    _prizeTaken = false;
    // No time may run before the first card is tapped; eventClickScene starts the timer then.
    if (!_gameStarted) {
        stopTimer();
        resetTimer();
    }
    updateControlLine();
}

void MiniGame_0_1::onDestroy() {
    BaseMemoryGame::onDestroy();
    _lever.destroyAndReset();
    GameManager::destroyVectors(_bars);
}

Point MiniGame_0_1::cardPosition(int column, int row) const {
    // Column 2 of row 1 lies at 315 + 2 * 185 = 685 across and 92 + 120 = 212 down.
    return FIRST_CARD + Point{column * CARD_PITCH.x, row * CARD_PITCH.y};
}

void MiniGame_0_1::updateControlLine() {
    // A prize waiting to be collected takes precedence over the news about spins, so this has to
    // be called again whenever a bar, the allowance or the start of the game changes.
    if (std::ranges::any_of(_bars, &RewardBar::full))
        _controlLine->changeText(textOf("mg_0_1_maxProgress"));
    else
        _controlLine->changeText(
            textOf(_gameStarted || _prizeTaken || _allowedSpins == 0 ? "mg_0_1_noSpin" : "mg_0_1_txt"));
}

void MiniGame_0_1::saveGame() {
    if (spinning())
        endSpin();
    BaseMemoryGame::saveGame();
}

void MiniGame_0_1::writeParams(const Xml& params) const {
    params.set("spin", _allowedSpins).set("gameStarted", _gameStarted ? "true" : "false");
}

void MiniGame_0_1::eventSpin() {
    if (_state != State::Playing || _gameStarted || _allowedSpins == 0 || spinning())
        return;
    --_allowedSpins;
    updateControlLine();
    _lever->start();
    createReels();
    // The reels are in place at once but begin to turn 10 frames later, when the lever is down.
    afterFrames(_reels.get(), LEVER_PULLED, &SlotReels::start);
    // The old cards go after a second, behind the reels. The handle is kept so that dealForReels
    // can wait for this and endSpin can bring it forward.
    _clearing = after(this, CLEAR_DELAY, &MiniGame_0_1::removeItems);
}

void MiniGame_0_1::createReels() {
    std::vector<Rect> windows(COLUMNS, FIRST_WINDOW);
    for (int column = 0; column < COLUMNS; ++column)
        windows[column].x += column * CARD_PITCH.x;
    std::vector<Image> faces;
    // The card list must not be empty here: its first card lends the cover, and the reels pick
    // random pictures from these faces.
    std::ranges::transform(_vecMemoryItems, std::back_inserter(faces), &MemoryItem::objBack);

    _reels = make<SlotReels>(windows, cardPosition(0, Constants::MG_0_1_UNCOVERED_ROW).y,
                             _vecMemoryItems.front()->objFront(), faces,
                             SlotReels::Hooks{.deal = [this] { return dealForReels(); },
                                              .stopped = [this](int column) { _uncoveredVector[column]->reveal(); },
                                              .allStopped = [this] { endSpin(); }});
    // Index 0 puts the reels beneath everything else in the layer, so the foreground picture and
    // the spin button stay on top of them.
    _fgLayer->addChildAt(_reels, 0);
}

std::vector<Image> MiniGame_0_1::dealForReels() {
    // An empty answer makes the reels ask again on a later frame. Dealing while the clearing is
    // still pending would expose the new cards to it.
    if (_clearing.pending())
        return {};
    deal();
    std::vector<Image> pictures;
    // The place in both lists serves as the column number, for the reels and for the stopped hook.
    // The board must therefore give this row in column order, and _uncoveredVector must start out
    // empty.
    for (MemoryItem* card : board())
        if (card->jPos == Constants::MG_0_1_UNCOVERED_ROW) {
            _uncoveredVector.emplace_back(card);
            pictures.push_back(card->objBack());
        }
    return pictures;
}

// Serves both the normal end, when all reels have stopped, and an early one from saveGame. Each
// step makes up for what has not happened yet: the clearing, then the deal, then the reveal. After
// a full run the first two are skipped and the reveal finds its cards already face up.
void MiniGame_0_1::endSpin() {
    if (_clearing.pending()) {
        _clearing.cancel();
        removeItems();
    }
    if (board().empty())
        dealForReels();
    for (MemoryItem* card : _uncoveredVector)
        card->reveal();
    // With the reels gone spinning() turns false, which lets clicks and the menu through again.
    _reels.destroyAndReset();
}

void MiniGame_0_1::eventClickScene(PointerEvent& click) {
    if (spinning())
        return;
    if (!_gameStarted) {
        // An untouched allowance means that nothing has been spun, so the game cannot start yet;
        // nor does a tap beside the cards start it.
        if (_allowedSpins == Constants::MG_0_1_SPINS || !as<MemoryItem>(click.target()))
            return;
        _gameStarted = true;
        startTimer();
        checkPairs();
        updateControlLine();
    }
    BaseMemoryGame::eventClickScene(click);
}

void MiniGame_0_1::eventHint() {
    if (_gameStarted)
        BaseMemoryGame::eventHint();
}

void MiniGame_0_1::removeItem(MemoryItem& card) {
    BaseMemoryGame::removeItem(card);
    // A card whose type matches no bar's kind adds to none of them.
    for (RewardBar* bar : _bars)
        if (bar->kind() == card.type())
            bar->countPair();
    updateControlLine();
}

void MiniGame_0_1::eventTapProgress(int bar) {
    RewardBar& glow = *_bars[bar];
    if (!glow.full())
        return;
    const Ref<FloatingText> line = _menuLayer->add<FloatingText>();
    line->setXY(glow.x() + glow.childAt(0)->width() / 2, glow.y());
    line->ignoreInput();
    // The listener holds a plain pointer, because a Ref stored in the text's own listener would
    // keep the text alive.
    line->on(GameEvent::NO_FLOATING_TEXTS, line, [faded = line.get()] { faded->destroy(); });
    // takeAward pays as well as giving the caption, so it must be called just once per prize. It
    // also clears the full state, and a second tap then stops at the check above.
    line->addText(glow.takeAward());
    _prizeTaken = true;
    updateControlLine();
}

void MiniGame_0_1::payFullBars() {
    for (RewardBar* bar : _bars)
        if (bar->full())
            bar->takeAward();
    updateControlLine();
}

void MiniGame_0_1::eventMenu() {
    // canLeave is asked before anything is paid, so a refused exit leaves the full bars as they
    // are.
    if (spinning() || !canLeave())
        return;
    payFullBars();
    BaseMemoryGame::eventMenu();
}

void MiniGame_0_1::sceneComplete() {
    // A bar already paid in eventMenu is no longer full, so passing through both methods does not
    // pay it twice.
    payFullBars();
    BaseMemoryGame::sceneComplete();
}

} // namespace game
