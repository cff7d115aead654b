/*
 * Lays out four panels in a row: three tiers of the tool in the chosen slot, then the free offer.
 * The content is created in the library's build callback, since its pictures come from there. Each
 * panel receives this window, through which it wires its button and closes the offer.
 */
#include "game/windows/shortage/MiniItemBuyWindow.h"

#include "game/core/Constants.h"
#include "game/core/Core.h"
#include "game/windows/Layout.h"
#include "game/windows/shortage/MiniItemBuyWindowElement.h"

namespace game {

namespace {

constexpr std::array TOOL_KINDS{Constants::ITEM_AXE, Constants::ITEM_PICKAXE, Constants::ITEM_MACHETE,
                                Constants::ITEM_HAMMER};
constexpr int TIERS = 3;

constexpr double WIDTH = 1000;
constexpr Point TITLE_PLATE{WIDTH / 2, 46};
constexpr Point TITLE{WIDTH / 2, 42};
constexpr double TITLE_WIDTH = 380;
constexpr Point INFO{WIDTH / 2, 126};
constexpr Point CLOSE{966, 46};
constexpr double PANELS_Y = 162;
constexpr double PANELS_MARGIN = 57;

} // namespace

// Clamping keeps the slot a valid index into TOOL_KINDS: -1 becomes 0 and 7 becomes 3.
MiniItemBuyWindow::MiniItemBuyWindow(int stageWidth, int stageHeight, int slot)
    : GameWindow(stageWidth, stageHeight), _slot(std::clamp<int>(slot, 0, TOOL_KINDS.size() - 1)) {}

void MiniItemBuyWindow::setUp() {
    GameWindow::setUp();
    buildFrom(LIBRARY, [this] { create(); });
}

void MiniItemBuyWindow::create() {
    addPicture("bg");
    addCentred(_content, _library.image("bgAdd"), TITLE_PLATE);
    addLabel(_content, textOf(fmt::format("item_{}", _slot)), "BTN_CEM_MARKET", TITLE, TITLE_WIDTH)->setScale(1.5);
    addText(_content, textOf("mibw_content"), "OOE_INFO", INFO);
    wire(addPushButton(_content, "closeBtn", LIBRARY, CLOSE), [this] { close(); });

    // The loop runs one step past the tiers to add the free panel. Tiers count from 1, so index 0
    // asks for the tool id ending in 1.
    for (int index = 0; index <= TIERS; ++index) {
        const auto panel = _content->add<MiniItemBuyWindowElement>(this);
        if (index < TIERS)
            panel->toolPanel(fmt::format("item{}{}", TOOL_KINDS[_slot], index + 1));
        else
            panel->freePanel();
        panel->setXY(spreadEvenly(index, TIERS + 1, MiniItemBuyWindowElement::WIDTH, WIDTH, PANELS_MARGIN), PANELS_Y);
    }
    placeContent(Fit::Inside);
}

} // namespace game
