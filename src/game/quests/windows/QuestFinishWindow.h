#pragma once

#include "game/Prelude.h"
#include "game/core/graphics/LibraryLease.h"
#include "game/core/popups/PopupWindow.h"

namespace game {

class Quest;

/// Celebrates a completed quest and shows what it has paid. Only when it has closed is the quest recorded as finished
/// and the next one started.
class QuestFinishWindow : public PopupWindow {
public:
    QuestFinishWindow(int stageWidth, int stageHeight, Quest* quest);

    void activate() override;
    void deactivate() override;

protected:
    void setUp() override;
    void windowClosingComplete() override;

private:
    void build();
    void addPortrait(double middle);
    void addReward(const std::string& picture, int amount, double x);
    std::string title() const;

    Weak<Quest> _quest;
    LibraryLease _library;
    bool _active = false;
};

} // namespace game
