/*
 * Walks the display tree from the stage downwards, handing each child the clip rectangle and
 * opacity left by its parents, and lists the texts and named bitmaps that still have an area to
 * show. Children are visited in index order, which gives the list its order from bottom to top.
 * The search by name filters that same list, comparing labels with case, line breaks and outer
 * blanks evened out.
 */
#include "drive/Sighting.h"

#include "game/core/text/LyricsManager.h"

namespace drive {

using namespace rt;

namespace {

// Opacities multiply on the way down: 0.1 within 0.1 comes to 0.01 and drops out with everything
// below it.
constexpr double FAINTEST = 0.02;

void look(DisplayObject& object, Rect clip, double alpha, std::vector<Sighting>& seen) {
    alpha *= std::min(object.alpha(), 1.0);
    if (!object.visible() || alpha < FAINTEST)
        return;
    // A mask without a parent is measured in the space of the masked object's parent.
    if (const DisplayObject* mask = object.mask())
        clip = clip.intersection(mask->parent() ? mask->globalBounds()
                                                : object.parent()->globalMatrix().map(mask->boundsInParent()));

    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    // A plain container does not clip, so its children bring their own bounds.
    if (!sprite || object.scrollRect())
        clip = clip.intersection(object.globalBounds());
    if (clip.empty())
        return;

    if (sprite) {
        for (int index = 0; index < sprite->numChildren(); ++index)
            look(*sprite->childAt(index), clip, alpha, seen);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty()) {
        seen.push_back({true, field->text(), clip, &object});
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && !bitmap->image().name().empty()) {
        seen.push_back({false, bitmap->image().name(), clip, &object});
    }
}

std::string plain(std::string_view text) {
    return trim(toUpper(replaceAll(replaceAll(text, "#_n", " "), "\n", " ")));
}

} // namespace

std::vector<Sighting> lookAtStage() {
    std::vector<Sighting> seen;
    look(stage(), {0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()}, 1, seen);
    return seen;
}

std::vector<Sighting> lookFor(std::string_view name) {
    using game::LyricsManager;
    const std::string wanted = plain(name);
    const std::string described =
        LyricsManager::hasDescription(name) ? plain(LyricsManager::getDescription(name)) : wanted;

    std::vector<Sighting> seen = lookAtStage();
    std::erase_if(seen, [&](const Sighting& each) {
        const std::string label = plain(each.label);
        return label != wanted && label != described;
    });
    return seen;
}

} // namespace drive
