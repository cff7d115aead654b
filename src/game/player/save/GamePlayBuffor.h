#pragma once

#include "game/player/save/SaveBuffor.h"

namespace game {

class Quest;

/// What the game has in motion: quests, special items, countdowns, waiting messages, tutorials and trigger progress.
/// Loading it puts things on the island, so it is loaded after the island is built.
class GamePlayBuffor : public SaveBuffor {
public:
    static constexpr char FILE_NAME[] = "gamePlay.xml";

    explicit GamePlayBuffor(std::string folder);

    /// Notes the running countdowns in the document, for `loadTimer`, whether or not a save follows.
    void noteTimers();
    /// Restarts the noted countdowns less the time that has passed, after the game clock has dropped them.
    void loadTimer();
    /// When the countdowns were noted, in seconds since 1970; 0 for never.
    double getSavedTimer() const;

    void startQuest(const Quest& quest);
    void updateQuest(const Quest& quest);
    /// Also tells the trigger rules.
    void finishQuest(const std::string& id, const std::string& type);
    int finishedQuestsNumber() const;

    void startSpecialItem(std::string_view icon, std::string_view id);
    void finishSpecialItem(std::string_view icon, std::string_view id);

    /// Keeps a story message until the home island is shown.
    void addToMessagesQueue(std::string_view id);
    void displayMessagesQueue();

    void updateTutorial(std::string_view name, std::string_view status);

protected:
    bool isSound(const Xml& document) const override;

private:
    /// Moves a record from "active" to "finished". `key` is the attribute that, with the id, tells records apart.
    static void finishRecord(const Xml& section, const Xml& record, std::string_view key);
};

} // namespace game
