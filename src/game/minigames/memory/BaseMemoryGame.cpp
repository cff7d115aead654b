/*
 * Plays a game of pairs on a board of card objects that are built once and reused for each deal.
 * postCreate either deals at random or puts the cards where the resume file has them. A tap goes
 * through eventClickScene, which ends in takePair, in mismatch or in waiting for a second card;
 * takePair scores, clears the pair from the lists and completes the scene when no card is left.
 * _vecMemoryItems owns the cards, while the other lists and the attempt and hint fields refer to
 * them weakly.
 */
#include "game/minigames/memory/BaseMemoryGame.h"

#include "game/core/Core.h"
#include "game/minigames/memory/ExplosionParticle.h"

#include <ranges>

namespace game {
namespace {

// Five columns of four rows make 20 places, hence 10 pairs.
constexpr int PAIRS = BaseMemoryGame::COLUMNS * BaseMemoryGame::ROWS / 2;
constexpr char TWIN_SUFFIX[] = "_clone";
constexpr double MISMATCH_TIME = 1;
constexpr double HINT_END_TIME = 0.3;

/// True for the resume file of a board that was cleared, but not yet paid for.
bool awaitsReward(const Xml& saved) {
    // An empty list of cards alone could also come from a damaged file. The score settles it: ten
    // pairs found must have earned at least ten times the reward.
    return saved.child("assets").childCount() == 0 &&
           saved.child("params").realAttr("baseScore") >= PAIRS * Constants::MG_POINTS_REWARD;
}

} // namespace

bool BaseMemoryGame::hasUsableData() const {
    // With fewer pictures a deal could not fill the board. More are welcome, as each deal then
    // leaves some out.
    return _xmlGame.child("active").childCount() >= PAIRS;
}

bool BaseMemoryGame::partCreate() {
    const Xml pictures = _xmlGame.child("active");
    // Each step adds a card and its twin, so the number of cards tells how far the build has come:
    // with 6 cards made, picture 3 is next.
    const int next = static_cast<int>(_vecMemoryItems.size()) / 2;
    const Xml asset = pictures.child(next);
    const std::string name = asset.attr("name");
    const Image cover = _library.image(pictures.attr("reverse"));
    const Image face = _library.image(name);

    const Ref<MemoryItem> card = make<MemoryItem>(cover, face, name, asset.attr("type"));
    const Ref<MemoryItem> twin = make<MemoryItem>(cover, face, name + TWIN_SUFFIX, asset.attr("type"));
    card->pairWith(*twin);
    _vecMemoryItems.insert(_vecMemoryItems.end(), {card, twin});
    return next + 1 == pictures.childCount();
}

MemoryItem* BaseMemoryGame::findMemoryItem(std::string_view name) const {
    const auto found = std::ranges::find(_vecMemoryItems, name, &MemoryItem::name);
    return found == _vecMemoryItems.end() ? nullptr : found->get();
}

Xml BaseMemoryGame::loadSavedGame() const {
    Xml saved = loadResumeFile();
    if (!saved || awaitsReward(saved) || isSoundBoard(saved.child("assets").children("asset")))
        return saved;
    // A board that cannot be played to its end is thrown away, and the null document returned
    // below leads to a fresh deal.
    deleteResumeFile();
    return {};
}

bool BaseMemoryGame::isSoundBoard(const std::vector<Xml>& assets) const {
    std::set<const MemoryItem*> cards;
    std::set<int> places;
    for (const Xml& asset : assets) {
        const MemoryItem* card = findMemoryItem(asset.attr("name"));
        const int column = asset.intAttr("i");
        const int row = asset.intAttr("j");
        const bool onBoard = column >= 0 && column < COLUMNS && row >= 0 && row < ROWS;
        // The sets catch repeats, as insert reports false for a card or place already seen. Column
        // 2 in row 3 is place 17.
        if (!card || !onBoard || !cards.insert(card).second || !places.insert(row * COLUMNS + column).second)
            return false;
    }
    // A card without its twin could never be taken, so the board would never empty.
    return !cards.empty() && std::ranges::all_of(cards, [&](auto* card) { return cards.contains(card->pair()); });
}

void BaseMemoryGame::postCreate(const Xml& saved) {
    BaseMiniGame::postCreate(saved);
    if (!saved)
        deal();
    else if (awaitsReward(saved))
        after(this, 0, [this] { sceneComplete(); });
    for (const Xml& asset : saved.child("assets").children("asset")) {
        // The lookup cannot fail here: loadSavedGame lets a file with cards through only if
        // isSoundBoard has found each name.
        MemoryItem& card = *findMemoryItem(asset.attr("name"));
        put(card, asset.intAttr("i"), asset.intAttr("j"));
        if (asset.intAttr("uncovered") > 0) {
            _uncoveredVector.emplace_back(&card);
            card.reveal();
        }
    }
}

// Cards are appended to the board, so it must be empty beforehand, as removeItems leaves it.
void BaseMemoryGame::deal() {
    Cards pictures;
    for (std::size_t i = 0; i < _vecMemoryItems.size(); i += 2)
        pictures.push_back(_vecMemoryItems[i]);
    // The first shuffle decides which pictures take part, the second where their cards lie. With
    // 12 pictures, two sit out.
    shuffle(pictures);

    Cards cards;
    for (MemoryItem* card : pictures | std::views::take(PAIRS))
        cards.insert(cards.end(), {card, card->pair()});
    shuffle(cards);
    // Places run row by row: place 7 is column 2 in row 1.
    for (int place = 0; place < std::ssize(cards); ++place)
        put(*cards[place], place % COLUMNS, place / COLUMNS);
}

void BaseMemoryGame::put(MemoryItem& card, int column, int row) {
    card.prepareToPut();
    card.iPos = column;
    card.jPos = row;
    card.setXY(cardPosition(column, row));
    _gameLayer->addChild(&card);
    _vecActiveItems.emplace_back(&card);
}

// The cards themselves survive in _vecMemoryItems, ready for the next deal.
void BaseMemoryGame::removeItems() {
    if (_gameLayer)
        _gameLayer->removeChildren();
    _vecActiveItems.clear();
    _uncoveredVector.clear();
    _fstItem = _sndItem = _hintItem = nullptr;
    _hintIsActive = false;
}

void BaseMemoryGame::saveGame() {
    // Lost focus can ask for a save at other times too, when the board is not yet set out or the
    // game is over.
    if (_state != State::Playing)
        return;
    const Xml document = resumeDocument();
    writeParams(document.child("params"));
    const Xml assets = document.append("assets");
    for (const MemoryItem* card : _vecActiveItems) {
        const auto revealedAt = std::ranges::find(_uncoveredVector, card);
        // Counted from one, so that 0 can stand for a covered card: the first revealed card is
        // saved as 1.
        const auto place = revealedAt == _uncoveredVector.end() ? 0 : revealedAt - _uncoveredVector.begin() + 1;
        assets.append("asset")
            .set("name", card->name())
            .set("i", card->iPos)
            .set("j", card->jPos)
            .set("uncovered", static_cast<int>(place));
    }
    DataManager::saveXML(_file, document);
}

void BaseMemoryGame::dismantle() {
    BaseMiniGame::dismantle();
    removeItems();
}

void BaseMemoryGame::onDestroy() {
    BaseMiniGame::onDestroy();
    GameManager::destroyVectors(_vecMemoryItems);
}

bool BaseMemoryGame::isRevealed(const MemoryItem* card) const {
    return std::ranges::find(_uncoveredVector, card) != _uncoveredVector.end();
}

void BaseMemoryGame::eventClickScene(PointerEvent& click) {
    auto* card = as<MemoryItem>(click.target());
    // A second card is set only while a mismatch is on show, so this also blocks taps until both
    // cards turn back.
    if (_state != State::Playing || _hintIsActive || _sndItem)
        return;
    // A found card stays on the layer while it bursts and can still be the target of a tap.
    if (!card || card->found || card == _fstItem || isRevealed(card))
        return;
    (_fstItem ? _sndItem : _fstItem) = card;
    card->press();
    // The twin may have been revealed earlier, in which case one tap is enough, or it may be the
    // first card of this attempt.
    if (isRevealed(card->pair()) || card->pair() == _fstItem)
        takePair(*card);
    else if (_sndItem)
        mismatch();
}

void BaseMemoryGame::checkPairs() {
    // revealed() returns a copy, so takePair may shorten the real list during the loop. The test
    // of found skips the twin of a pair just taken.
    for (MemoryItem* card : revealed())
        if (!card->found && isRevealed(card->pair()))
            takePair(*card);
}

void BaseMemoryGame::takePair(MemoryItem& card) {
    // Comes first because it marks the pair as found. The loop below then turns back only a card
    // that does not belong to it: if A was opened first and the second tap completes a revealed B,
    // A is covered again.
    removeItem(card);
    updateScore(true);
    for (MemoryItem* turned : {_fstItem.get(), _sndItem.get()})
        if (turned && !turned->found)
            turned->release();
    _fstItem = _sndItem = _hintItem = nullptr;
    // Waits until the tapped card has finished turning, so that its face is seen before it bursts.
    // The Ref keeps the card alive until then.
    after(this, MemoryItem::TURN_TIME, [this, taken = Ref(&card)] { hideItems(*taken); });
    if (_vecActiveItems.empty())
        sceneComplete();
}

void BaseMemoryGame::removeItem(MemoryItem& card) {
    card.found = card.pair()->found = true;
    const auto isFound = [](const MemoryItem* other) { return other->found; };
    std::erase_if(_vecActiveItems, isFound);
    std::erase_if(_uncoveredVector, isFound);
}

void BaseMemoryGame::mismatch() {
    updateScore(false);
    // Both cards remain set during the wait, which is what keeps further taps out.
    after(this, MISMATCH_TIME, [this] {
        _fstItem->release(0);
        _sndItem->release(0);
        _fstItem = _sndItem = nullptr;
    });
}

void BaseMemoryGame::hideItems(MemoryItem& card) {
    for (MemoryItem* half : {&card, card.pair()}) {
        half->vanish();
        burst(*half);
    }
}

void BaseMemoryGame::burst(const MemoryItem& card) {
    const Point reach{card.objFront().width() / 2.0, card.objFront().height() / 2.0};
    for (int i = 0; i < Constants::HOFD_PARTICLES; ++i) {
        // Spreads the sparks evenly over an ellipse that fits the card. For a face of 100 by 140
        // the first flies 50 to the side, and one at a quarter turn flies 70 along the other axis.
        const double angle = 2 * std::numbers::pi * i / Constants::HOFD_PARTICLES;
        _fgLayer->add<ExplosionParticle>(card.center(), Point{std::cos(angle) * reach.x, std::sin(angle) * reach.y})
            ->start();
    }
}

void BaseMemoryGame::eventHint() {
    if (_state != State::Playing || _hintIsActive || _vecActiveItems.empty())
        return;
    _hintIsActive = true;
    if (!_hintItem)
        _hintItem = _vecActiveItems[randomBelow(static_cast<int>(_vecActiveItems.size()))];
    _hintItem->press();
    _hintItem->pair()->press();
    countHint();
    after(this, Constants::MG_0_HINT_TIME, &BaseMemoryGame::endHint);
}

void BaseMemoryGame::endHint() {
    // Cards that lie revealed for good must not be covered by the end of a hint.
    for (MemoryItem* card : {_hintItem.get(), _hintItem->pair()})
        if (!isRevealed(card))
            card->release(0);
    // Taps and new hints stay blocked a little longer, while the cards are turning back.
    after(this, HINT_END_TIME, [this] { _hintIsActive = false; });
}

} // namespace game
