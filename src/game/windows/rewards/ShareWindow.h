#pragma once

#include "game/windows/GameWindow.h"

namespace game {

/// Offers three ways of telling others about a moment of the game; "share.xml" says what each sends. Open it through
/// `PopupManager::addShareWindow`.
class ShareWindow : public GameWindow {
public:
    /// A source window is switched off until this one has closed. The values fill the texts' placeholders.
    ShareWindow(int stageWidth, int stageHeight, PopupWindow* source, std::vector<std::string> values = {});
    /// `sourceId` is one of `Constants::SHARE_SOURCE_`.
    ShareWindow(int stageWidth, int stageHeight, std::string sourceId, std::vector<std::string> values = {});

    void activate() override;
    void deactivate() override;
    void close(Delay closeTime = {}) override;

protected:
    void setUp() override;
    void windowClosingComplete() override;

private:
    void build();
    void addWay(const std::string& name, Point centre, std::function<void()> share);
    std::string filled(const std::string& textId) const;
    /// The text id that a section of "share.xml" holds for this source under the key.
    std::string textIdOf(std::string_view section, std::string_view key) const;

    Weak<PopupWindow> _source;
    std::string _sourceId;
    std::vector<std::string> _values;
};

} // namespace game
