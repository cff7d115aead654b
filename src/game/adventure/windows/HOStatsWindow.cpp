/*
 * Shows what a play earned, books its score towards the scene's anchors, and offers leaving,
 * replaying or sharing. The constructor settles gold and experience, `setUp` builds the panel, and
 * the first `show` books the score and reports the completion before the progress bar is drawn.
 * The buttons listen only between `activate` and `deactivate`. In the tutorial the main button
 * leaves instead of replaying, and there is no share button.
 */
#include "game/adventure/windows/HOStatsWindow.h"

#include "game/adventure/scenes/BaseScene.h"
#include "game/core/Core.h"
#include "game/core/popups/PopupScale.h"
#include "game/hud/IconsPanel.h"
#include "game/player/Player.h"
#include "game/player/SaveManager.h"
#include "game/player/save/SceneBuffor.h"
#include "game/quests/TaskEvents.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {
namespace {

// The positions below are measured on a picture of this size; `setUp` then scales and centres the
// whole content.
constexpr Point DESIGN_SIZE{Constants::DEFAULT_WIDTH, Constants::DEFAULT_HEIGHT};
constexpr Point PANEL{230, 84};
constexpr Point CLOSE_BUTTON{1014, 142};
constexpr Point MAIN_BUTTON{640, 672};
constexpr Point SHARE_BUTTON{395, 672};
constexpr Point TITLE{640, 128};
constexpr double TITLE_SCALE = 1.4;
constexpr Point TOTAL{640, 232};
constexpr Point SCORES_CAPTION{466, 316};
constexpr Point FIRST_SCORE{466, 370};
constexpr double SCORE_LINE = 35;
constexpr Point REWARDS_CAPTION{814, 316};
constexpr Point GOLD_LINE{712, 384};
constexpr Point EXPERIENCE_LINE{712, 452};
constexpr Point REWARD_TEXT_OFFSET{42, 0};
constexpr double REWARD_TEXT_WIDTH = 210;
constexpr Point BADGE{912, 218};
constexpr double BADGE_TURN = -15;
constexpr double BADGE_TEXT_WIDTH = 130;

constexpr Point ANCHOR_PANEL{729, 520};
constexpr Point FIRST_ANCHOR{13, 4};
constexpr double ANCHOR_PITCH = 33;
constexpr Rect BAR{12, 44, 146, 16};
constexpr double ARROW_INSET = 50;

constexpr double HIDE_TIME = 0.5;

// The factor is for display only. Booking, the high score and the shared text use the plain
// number.
std::string points(int score) {
    return toText(score * Constants::HOFD_POINTS_COUNTER);
}

void addCentered(Sprite* parent, std::string_view picture, Point center) {
    const Ref<Bitmap> bitmap = addBitmap(parent, picture, HOStatsWindow::LIBRARY);
    bitmap->setXY(center - Point{bitmap->width() / 2, bitmap->height() / 2});
}

} // namespace

// `scene` must not be null here, although later methods allow for its absence. The anchors are
// counted before this play is booked, so the play that earns the last anchor still pays in full.
// Only gold and experience shrink, not the score.
HOStatsWindow::HOStatsWindow(int stageWidth, int stageHeight, const SceneResult& result, BaseScene* scene)
    : PopupWindow(stageWidth, stageHeight), _result(result), _scene(scene) {
    if (scene->checkSceneAnchorsAmount() >= Constants::ANCHORS_LIMIT) {
        _result.gold = toInt(result.gold * Constants::HOFD_FOUR_ANCHORS_MULTIPLER);
        _result.experience = toInt(result.experience * Constants::HOFD_FOUR_ANCHORS_MULTIPLER);
    }
}

void HOStatsWindow::setUp() {
    PopupWindow::setUp();
    removeBackdrop();
    TutorialManager::report("ho", "ho_items");
    // Read after the report, which may move the tutorial on. The answer is kept because the step
    // can change again while the window is open, and buttons and booking must agree on it.
    _inTutorial = TutorialManager::atStep("ho", "ho_stats");

    const Point stageCenter{_stageWidth / 2.0, _stageHeight / 2.0};
    const Ref<Bitmap> background = make<Bitmap>(imageOf("ho_bg", LIBRARY));
    // The larger ratio makes the picture cover the stage: at 1.5 times the design width and 1.2
    // times its height it is scaled by 1.5 and runs over at top and bottom.
    background->setScale(std::max(_stageWidth / DESIGN_SIZE.x, _stageHeight / DESIGN_SIZE.y));
    // Half the scaled design size is taken off the stage's centre, which puts the middle of the
    // picture there.
    background->setXY(stageCenter - DESIGN_SIZE * (background->scaleX() / 2));
    addChildAt(background, 0);

    addBitmap(_content, "ho_content", LIBRARY, PANEL);
    _anchorPanel = _content->add<Sprite>();
    _anchorPanel->setXY(ANCHOR_PANEL);
    addText(_content, textOf("how_final_score"), "HO_COMPLETE", TITLE)->setScale(TITLE_SCALE);
    addText(_content, points(_result.total()), "HO_COMPLETE_EXP", TOTAL);
    createScores();
    createRewards();
    createButtons();
    _content->setScale(popupScale(_stageWidth, _stageHeight));
    _content->setXY(stageCenter - DESIGN_SIZE * (_content->scaleX() / 2));
}

void HOStatsWindow::refresh() {
    PopupWindow::refresh();
    // Repeats the step from `setUp` after the base class has refreshed, since this window brings
    // its own full background.
    removeBackdrop();
}

void HOStatsWindow::createButtons() {
    _closeBtn = addButton(_content, "btn_close_on", "btn_close_off", "gui", CLOSE_BUTTON, {});
    // `_shareBtn` stays null on this path, which is why `activate` and `deactivate` test for it.
    if (_inTutorial) {
        _playAgainBtn = addButton(_content, "ho_ok_btn_on", "ho_ok_btn_off", LIBRARY, MAIN_BUTTON,
                                  {.text = textOf("btn_okay"), .style = "OKAY_BTN_QUEST", .textOffsetY = -3});
        return;
    }
    const std::string price = fmt::format("{}  {}", textOf("btn_play_again_for"), _scene->checkSceneEnergyCost());
    _playAgainBtn = addButton(_content, "ho_playAgain_btn_on", "ho_playAgain_btn_off", LIBRARY, MAIN_BUTTON,
                              {.text = price, .style = "HO_ENEGRY_COST", .textOffsetX = -18, .textOffsetY = -3});
    _shareBtn = addButton(_content, "btn_share_on", "btn_share_off", "gui", SHARE_BUTTON,
                          {.text = textOf("btn_share"), .style = "BTN_SHARE", .textOffsetY = -3});
}

void HOStatsWindow::createScores() {
    addText(_content, textOf("how_scores"), "HO_COMPLETE", SCORES_CAPTION);
    // `line` counts rows of 35 from y 370, so the hint bonus in row 3 is at 475. Row 4 is left
    // empty to set the total apart.
    const auto addScore = [this](int line, std::string_view textId, int score) {
        addText(_content, fmt::format("{}: {}", textOf(textId), points(score)), "HO_COMPLETE_SCORE",
                FIRST_SCORE + Point{0, line * SCORE_LINE});
    };
    addScore(0, "how_base_score", _result.baseScore);
    addScore(1, "how_combo_bonus", _result.comboBonus);
    addScore(2, "how_time_bonus", _result.timeBonus);
    addScore(3, "how_hint_bonus", _result.hintBonus);
    addScore(5, "how_total_score", _result.total());
    // A new record gets the badge and leaves row 6 empty; otherwise that row shows the standing
    // record.
    if (_scene->checkAndUpdateSceneHighScore(_result.total()))
        createHighScoreBadge();
    else
        addScore(6, "how_high_score", _scene->checkSceneHighScore());
}

void HOStatsWindow::createHighScoreBadge() {
    const Ref<Sprite> badge = _content->add<Sprite>();
    // The picture is centred on the badge's origin, so that the badge turns around its own middle.
    addCentered(badge, "high_score_order", {});
    addText(badge, textOf("how_high_score_new"), "HOFD_HS_TXT", {}, 5, TextAlign::Center, BADGE_TEXT_WIDTH);
    badge->setXY(BADGE);
    badge->setRotation(BADGE_TURN);
}

void HOStatsWindow::createRewards() {
    addText(_content, textOf("how_rewards"), "HO_COMPLETE", REWARDS_CAPTION);
    const auto addReward = [this](Point at, std::string_view icon, int amount, std::string_view textId) {
        addCentered(_content, icon, at);
        // Text that comes out wider than 210, as a long translation may, is shrunk to fit.
        addText(_content, fmt::format("+{} {}", points(amount), textOf(textId)), "HO_COMPLETE_REWARD",
                at + REWARD_TEXT_OFFSET, 4, TextAlign::Left)
            ->shrinkToFit(REWARD_TEXT_WIDTH);
    };
    addReward(GOLD_LINE, "ho_coins", _result.gold, "m_cash_2");
    addReward(EXPERIENCE_LINE, "ho_exp", _result.experience, "exp_1");
}

// Clears the panel first, because it is drawn again on each `show` and the anchors would otherwise
// pile up.
void HOStatsWindow::generateProgressBar() {
    _anchorPanel->removeChildren();
    addBitmap(_anchorPanel, "ho_panel_fg", LIBRARY);
    const int anchors = _scene->checkSceneAnchorsAmount();
    for (int i = 0; i < std::min(anchors, Constants::ANCHORS_LIMIT); ++i)
        addBitmap(_anchorPanel, "ho_anchor", LIBRARY, FIRST_ANCHOR + Point{i * ANCHOR_PITCH, 0});

    const double last = _scene->checkLastSceneAnchors();
    const double span = _scene->checkSceneAnchors() - last;
    // The share is counted from the last anchor to the next. With anchors at 100 and 300 points
    // and 150 reached, it is 50 / 200 = 0.25, which makes the bar 37 of 146 wide. A span of 0
    // gives an empty bar instead of a division by zero.
    double share = span > 0 ? (_scene->checkScenePoint() - last) / span : 0;
    if (anchors >= Constants::ANCHORS_LIMIT)
        share = 1;
    // The scroll rectangle cuts the bar off at the right instead of squeezing the picture.
    addBitmap(_anchorPanel, "ho_bar", LIBRARY, BAR.topLeft())
        ->setScrollRect(Rect{0, 0, std::round(BAR.width * std::clamp(share, 0.0, 1.0)), BAR.height});
}

void HOStatsWindow::pointAtAnchors() const {
    TutorialManager& tutorial = *TutorialManager::tm();
    tutorial.setArrowPosition(_anchorPanel->localToGlobal({ARROW_INSET, _anchorPanel->height() / 2}), 1, 1);
    tutorial.correctArrowPostion();
}

void HOStatsWindow::show() {
    if (_scene) {
        // `show` can run more than once, but a play may be booked and reported only once.
        if (!std::exchange(_sceneUpdate, true)) {
            bookScore();
            reportCompletion();
        }
        // Drawn after the booking, so that the bar already includes this play.
        generateProgressBar();
    }
    if (TutorialManager::atStep("ho", "ho_stats"))
        pointAtAnchors();
    _hideWhenPopup = false;
    PopupWindow::show();
    dispatch(CREATED);
}

void HOStatsWindow::hide(Delay hideTime) {
    PopupWindow::hide(hideTime.value_or(HIDE_TIME));
}

// Spends the score anchor by anchor. With 120 to book and 50 missing, the first pass awards an
// anchor and leaves 70; if the next anchor needs 300, the second pass books the 70 as points and
// returns.
void HOStatsWindow::bookScore() {
    int left = _result.total();
    if (left == 0 || _scene->checkSceneAnchorsAmount() < 0)
        return;
    if (_inTutorial) {
        // The tutorial grants exactly one anchor for a score above 0, however small.
        _scene->updateSceneStats(0, 1);
        return;
    }
    while (left > 0) {
        // Worked out before the update below, because a new anchor moves the threshold.
        const int needed = _scene->checkSceneAnchors() - _scene->checkScenePoint();
        if (left < needed) {
            _scene->updateSceneStats(left, 0);
            return;
        }
        _scene->updateSceneStats(0, 1);
        // What is left over once the anchor limit is reached is dropped.
        left = _scene->checkSceneAnchorsAmount() < Constants::ANCHORS_LIMIT ? left - needed : 0;
    }
}

// Reports the play twice, once for the scene and once for its island, with separate events for
// mini-games.
void HOStatsWindow::reportCompletion() const {
    const bool miniGame = _scene->gameType() == Constants::MG_GAME_TYPE;
    SceneBuffor& record = *SaveManager::scene();
    record.inform(1, fmt::format("resloveScene_{}_{}", _scene->mapId(), _scene->sceneId()),
                  {miniGame ? TaskEvents::MG_EVENT : TaskEvents::HO_EVENT});
    record.inform(1, fmt::format("playOnIsland_{}", _scene->mapId()),
                  {miniGame ? TaskEvents::MG_ISLAND_EVENT : TaskEvents::ISLAND_EVENT});
}

void HOStatsWindow::activate() {
    // While a replay is loading, the window is still open but must not take clicks again.
    if (_replaying || isClosing())
        return;
    _closeBtn->addListener(PointerEvent::CLICK, this, &HOStatsWindow::eventLeave);
    _playAgainBtn->addListener(PointerEvent::CLICK, this,
                               _inTutorial ? &HOStatsWindow::eventLeave : &HOStatsWindow::eventPlayAgain);
    if (_shareBtn)
        _shareBtn->addListener(PointerEvent::CLICK, this, &HOStatsWindow::eventShare);
    TutorialManager::report("ho", "scene");
}

void HOStatsWindow::deactivate() {
    for (Button* button : {_closeBtn, _playAgainBtn, _shareBtn})
        if (button)
            button->removeListeners(this);
}

void HOStatsWindow::keyboardBack() {
    // The back key does nothing while the loader is up, so a replay being loaded cannot be left
    // halfway.
    if (!GameManager::instance().gameLoader())
        eventLeave();
}

void HOStatsWindow::eventLeave() {
    TutorialManager::report("ho", "ho_stats");
    close();
    // Asked after the report, so that a tutorial which ends with this step counts as over.
    if (TutorialManager::anyRunning()) {
        IconsPanel::leftPanel().changePanelHeight();
        GameManager::instance().addGameScene();
    } else {
        GameManager::instance().removeHOScene(_scene);
    }
}

void HOStatsWindow::eventPlayAgain() {
    // The cost is passed as a negative change. If the energy cannot be taken, the window closes
    // and the scene is left as if the player had declined.
    if (!_scene || !currentPlayer()->checkAndUpdateEnergy(-_scene->checkSceneEnergyCost())) {
        close();
        GameManager::instance().removeHOScene(_scene);
        return;
    }
    // Set before anything else, so that an `activate` during loading finds it and leaves the
    // buttons dead.
    _replaying = true;
    deactivate();
    GameManager::instance().addLoader(this);
    // Must be in place before the reset, which sets off the loading that raises this event.
    _scene->addListener(GameEvent::DATA_LOADED, this, &HOStatsWindow::eventReplayReady);
    GameManager::instance().resetHOScene(_scene);
}

// The window stays open until the new play has its data, and only then do window and loader go.
void HOStatsWindow::eventReplayReady() {
    close();
    GameManager::instance().removeLoader();
}

void HOStatsWindow::eventShare() {
    if (!_scene)
        return;
    const bool miniGame = _scene->gameType() == Constants::MG_GAME_TYPE;
    // Builds text ids such as "island_3" and "scene_3_4", or "mg_island_0" and "game_0_1" for a
    // mini-game.
    const std::string island = fmt::format("{}_{}", miniGame ? "mg_island" : "island", _scene->mapId());
    const std::string scene = fmt::format("{}_{}_{}", miniGame ? "game" : "scene", _scene->mapId(), _scene->sceneId());
    PopupManager::instance().addShareWindow(this, {textOf(island), textOf(scene), std::to_string(_result.total())});
}

} // namespace game
