/*
 * Builds one book page from a picture and two columns of text, then waits for a tap to hand over
 * to the scene. Everything is laid out in the default screen size on one sprite, which is scaled
 * to the stage at the end.
 */
#include "game/adventure/scenes/EmptyBook.h"

#include "game/adventure/scenes/BaseScene.h"
#include "game/adventure/scenes/SceneTable.h"
#include "game/core/Core.h"

namespace game {
namespace {

constexpr Rect LEFT_TEXT{300, 240, 300, 250};
constexpr Rect RIGHT_TEXT{680, 240, 250, 250};
constexpr Point INVITATION{930, 732};

void addPageText(Sprite* content, const Xml& page, const Rect& box, TextAlign align) {
    std::vector<std::string> paragraphs;
    for (const Xml& text : page.children("text"))
        paragraphs.push_back(textOf(text.attr("id"), {}));
    // The paragraphs are joined into a single text, so they shrink together when they are too tall
    // for the box.
    addText(content, join(paragraphs, "\n"), "BOOK_TEXT", box.topLeft(), 7, align, box.width)
        ->shrinkToFit(0, box.height);
}

} // namespace

void EmptyBook::create() {
    _library.load(this, "emptyBook", [this] { createPage(); });
}

void EmptyBook::createPage() {
    const Ref<Sprite> content = add<Sprite>();
    content->addChild(_library.bitmap(SceneTable::dataName(Constants::HOFD_GAME_TYPE, _mapId, _sceneId)));
    const Xml scene = dataFile("bookText.xml").child(_sceneId);
    addPageText(content, scene.child("firstPage"), LEFT_TEXT, TextAlign::Right);
    addPageText(content, scene.child("secondPage"), RIGHT_TEXT, TextAlign::Left);
    addText(content, textOf("book_turn_page"), "ISLAND_SCENE_NAME", INVITATION);
    // Width and height are scaled separately, so the page fills the stage whatever its shape. A
    // stage twice the default width and of default height gives scales of 2 and 1.
    content->setScale(1.0 * stage().stageWidth() / Constants::DEFAULT_WIDTH,
                      1.0 * stage().stageHeight() / Constants::DEFAULT_HEIGHT);
    setChildrenTakeInput(false);
    addListener(PointerEvent::CLICK, this, &EmptyBook::openScene);
    dispatch(GameEvent::DATA_LOADED);
}

void EmptyBook::openScene() {
    // Removed before the scene is made, so that a quick second tap cannot open it twice.
    removeListeners(PointerEvent::CLICK, this);
    GameManager::instance().addHOScene(SceneTable::makeScene(Constants::HOFD_GAME_TYPE, _mapId, _sceneId));
}

void EmptyBook::onDestroy() {
    _library.release();
    Sprite::onDestroy();
}

} // namespace game
