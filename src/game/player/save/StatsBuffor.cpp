/*
 * Carries the player's name, numbers and square between the live player and the save document. One
 * table pairs each number with its section and attribute, and both directions walk it, so a number
 * added there is saved and loaded alike. A new file and a later save share one writer and differ
 * only in the square they pass to it. Loading leaves the square in the document, where position()
 * reads it.
 */
#include "game/player/save/StatsBuffor.h"

#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/objects/figures/PlayerObject.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"

namespace game {

namespace {

constexpr GridPoint START_SQUARE{Constants::PLAYER_START_I_SECTOR, Constants::PLAYER_START_J_SECTOR};

/// The file is read by position, so this order is part of its format.
enum Section { PLAYER, ENERGY, FOOD, EXPERIENCE, REPUTATION, SHARE };
// Must keep the order of Section, since sections are appended from this list and then reached by
// number: REPUTATION is 4, and "reputation" stands fifth.
constexpr std::array SECTION_NAMES{"player", "energy", "foodSupplies", "experience", "reputation", "share"};

struct Field {
    Section section;
    const char* attribute;
    int PlayerValues::*value;
};

// The attribute strings belong to the file format and may differ from the member names, as
// "foodLimit" does from maxFoodLvl. Renaming one would cut off the numbers in existing files.
constexpr std::array FIELDS{
    Field{PLAYER, "gold", &PlayerValues::gold},
    Field{PLAYER, "wood", &PlayerValues::wood},
    Field{PLAYER, "woodPlanks", &PlayerValues::woodPlanks},
    Field{PLAYER, "stone", &PlayerValues::stone},
    Field{PLAYER, "stoneBlocks", &PlayerValues::stoneBlocks},
    Field{PLAYER, "linen", &PlayerValues::linen},
    Field{PLAYER, "rope", &PlayerValues::rope},
    Field{PLAYER, "cloth", &PlayerValues::cloth},
    Field{PLAYER, "canon", &PlayerValues::canon},
    Field{PLAYER, "crytal", &PlayerValues::crystal},
    Field{PLAYER, "metal", &PlayerValues::metal},
    Field{ENERGY, "energy", &PlayerValues::energy},
    Field{ENERGY, "extraEnergy", &PlayerValues::extraEnergy},
    Field{FOOD, "food", &PlayerValues::food},
    Field{FOOD, "foodLimit", &PlayerValues::maxFoodLvl},
    Field{FOOD, "extraFood", &PlayerValues::extraFood},
    Field{EXPERIENCE, "level", &PlayerValues::level},
    Field{EXPERIENCE, "exp", &PlayerValues::experience},
    Field{EXPERIENCE, "totalExp", &PlayerValues::totalExperience},
    Field{REPUTATION, "rep", &PlayerValues::reputation},
};

class PlayerStatsParser : public Writable {
public:
    void prepareSourceXML(const Xml& root) override { write(root, START_SQUARE); }

    Xml parseToXML() override {
        const PlayerObject* avatar = player().playerObject();
        const std::optional<GridPoint> square = avatar ? avatar->gridPosition() : std::nullopt;
        const Xml root = Xml::element("data");
        // Without an avatar on a square, the square of the last save is kept. The argument of
        // value_or is evaluated even when there is a square, so SaveManager::stats() is needed at
        // every save.
        write(root, square.value_or(SaveManager::stats()->position()));
        return root;
    }

    void loadToGame(const Xml& root) override {
        player().setPlayerName(root.child(PLAYER).attr("name"));
        PlayerValues& values = player().values();
        // A negative number in the file is raised to 0, so a gold of -5 loads as 0.
        for (const Field& field : FIELDS)
            values.*field.value = std::max(0, root.child(field.section).intAttr(field.attribute));
        const Xml share = root.child(SHARE);
        values.shareRewardDate = share ? share.attr("date") : Player::shareDateOfToday();
        values.shareRewardAmount = share.intAttr("amount");
    }

private:
    static Player& player() { return *GameManager::instance().player(); }

    // The root must come in empty: the sections are appended first and then filled by position.
    static void write(const Xml& root, GridPoint square) {
        for (const char* name : SECTION_NAMES)
            root.append(name);
        root.child(PLAYER).set("name", player().playerName()).set("i", square.i).set("j", square.j);
        const PlayerValues& values = player().values();
        for (const Field& field : FIELDS)
            root.child(field.section).set(field.attribute, values.*field.value);
        root.child(SHARE).set("date", values.shareRewardDate).set("amount", values.shareRewardAmount);
    }
};

} // namespace

StatsBuffor::StatsBuffor(std::string folder) : SaveBuffor(std::move(folder), FILE_NAME, "data") {
    addParser<PlayerStatsParser>();
}

GridPoint StatsBuffor::position() const {
    const Xml player = sourceXML().child(PLAYER);
    if (!player.hasAttr("i") || !player.hasAttr("j"))
        return START_SQUARE;
    return {player.intAttr("i"), player.intAttr("j")};
}

bool StatsBuffor::isSound(const Xml& document) const {
    // Five sections are enough, so a file that ends before "share" still passes, and loadToGame
    // then dates the share reward today. A level below 1 is refused.
    return document.childCount() > REPUTATION && document.child(EXPERIENCE).intAttr("level") >= 1;
}

} // namespace game
