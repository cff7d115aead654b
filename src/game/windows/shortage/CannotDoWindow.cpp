/*
 * Fills the obstacle frame with a fixed title, the caller's message and a fixed line about the
 * market, above a market button and a cancel button. The market opens at the two bookmarks given
 * to the constructor.
 */
#include "game/windows/shortage/CannotDoWindow.h"

#include "game/core/Core.h"

namespace game {

namespace {

constexpr double LINE_GAP = 10;
constexpr double PADDING = 30;

} // namespace

CannotDoWindow::CannotDoWindow(int stageWidth, int stageHeight, std::string pirateID, std::string messageID,
                               int marketBookmark, int marketSubBookmark)
    : ObstacleWindow(stageWidth, stageHeight), _pirateID(std::move(pirateID)), _messageID(std::move(messageID)),
      _marketBookmark(marketBookmark), _marketSubBookmark(marketSubBookmark) {}

void CannotDoWindow::build() {
    const auto message = make<Sprite>();
    double y = 0;
    const auto addLine = [&](std::string_view textId, std::string_view style) {
        y += std::round(addText(message, textOf(textId), style, {0, y}, 8, TextAlign::Center, TEXT_WIDTH)->height()) +
             LINE_GAP;
    };
    addLine("msg_no_res_title", "CEM_TITLE");
    addLine(_messageID, "CEM_INFO");
    addLine("msg_no_res_mar", "CEM_TITLE");
    buildFrame(_pirateID, message, PADDING);

    addMarketChoice([this] {
        close();
        GameManager::instance().openMarket(_marketBookmark, _marketSubBookmark);
    });
    addCancelChoice();
}

} // namespace game
