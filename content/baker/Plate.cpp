/*
 * Turns a picture into plates, which are SVG cells with their layout, and turns plates into
 * pixels. Drawing is split from rendering so that a key can be computed from the SVG text and a
 * cached result used instead. The picture's kind decides how many plates come out, and they are
 * handed to the caller one at a time in a fixed order that can be matched with names. Rendering
 * lays the cells out in a grid and then trims the result if the plate asks for it.
 */
#include "baker/Plate.h"

#include "baker/Files.h"
#include "kit/Drawing.h"

#include <fmt/format.h>

namespace baker {
namespace {

using Kind = art::Picture::Kind;

/// Raise this whenever the same SVG would give other pixels, so that caches are not trusted.
constexpr int RENDERER_VERSION = 1;
// In pixels, without the bleed.
constexpr int LARGEST_SIDE = 8192;

std::string svgOf(const art::Drawing& drawing, Rect area, int bleed = 0) {
    if (std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > LARGEST_SIDE)
        throw std::runtime_error(fmt::format("its size would be {} x {}", area.width, area.height));
    return drawing.svg(art::Box{1. * area.x, 1. * area.y, 1. * area.width, 1. * area.height}.grown(bleed));
}

// Reseeding before every frame makes its drawing independent of which frames or pictures were
// drawn earlier, so its SVG and cache key can repeat.
void drawFrame(const art::Picture& picture, int frame) {
    art::reseed(picture.seed);
    picture.draw(frame);
}

Plate framesPlate(const art::Picture& picture, int first, int count) {
    Plate plate{.perRow = picture.perRow, .area = {0, 0, picture.width, picture.height}};
    for (int frame = first; frame < first + count; ++frame) {
        art::Drawing drawing;
        drawFrame(picture, frame);
        plate.cells.push_back(svgOf(drawing, plate.area));
    }
    return plate;
}

// The size follows from what was painted, with a margin of 4 that rendering trims away again.
Plate spritePlate(const art::Picture& picture) {
    art::Drawing drawing;
    drawFrame(picture, 0);
    art::Box box = drawing.painted().grown(4);
    if (picture.symmetric) {
        // Widens the box to be centred on x = 0, by its farther side: from -10 to 14 becomes from
        // -14 to 14, with a width of 28.
        box.x = -std::ceil(std::max(-box.x, box.right()));
        box.w = -2 * box.x;
    }
    const Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)};
    return {.cells = {svgOf(drawing, area)}, .area = area, .trimmed = true, .symmetric = picture.symmetric};
}

// Draws once and cuts windows out of that drawing. Windows overlap where a step is smaller than
// the tile.
void drawTiles(const art::Picture& picture, const std::function<void(Plate)>& take) {
    const art::Tiling& tiling = picture.tiling;
    art::Drawing drawing;
    drawFrame(picture, 0);
    for (int row = 0; row < tiling.rows; ++row) {
        for (int column = 0; column < tiling.columns; ++column) {
            const Rect area{column * tiling.stepX, row * tiling.stepY, tiling.width, tiling.height};
            take({.cells = {svgOf(drawing, area, tiling.bleed)}, .area = area, .bleed = tiling.bleed});
        }
    }
}

void drawCutouts(const art::Picture& picture, const std::function<void(Plate)>& take) {
    art::Drawing drawing;
    drawFrame(picture, 0);
    for (const art::Picture::Cutout& cutout : picture.cutouts) {
        // The window is in drawing units and the area in pixels, while the bleed is in pixels: at
        // scale 2 a bleed of 4 grows the window by 4 / 2 = 2 units.
        const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * cutout.scale)); };
        const art::Box window = cutout.window;
        Plate plate{.perRow = cutout.copies,
                    .area = {pixels(window.x), pixels(window.y), pixels(window.w), pixels(window.h)},
                    .bleed = cutout.bleed};
        // The copies are equal cells, which render() rasterizes once.
        plate.cells.assign(cutout.copies, drawing.svg(window.grown(cutout.bleed / cutout.scale)));
        take(std::move(plate));
    }
}

} // namespace

// Whatever changes the pixels must enter the summary, or the cache would return an outdated
// picture. Cells go in by digest and in order, so swapping two frames gives another key.
std::string Plate::key() const {
    std::string summary = fmt::format("{} {} {} {}", RENDERER_VERSION, perRow, bleed, trimmed);
    if (symmetric)
        summary += " symmetric";
    for (const std::string& svg : cells)
        summary += digest(svg);
    return digest(summary);
}

Plate::Rendered Plate::render() const {
    const int count = static_cast<int>(cells.size());
    // The number of rows is rounded up: 7 cells at 3 per row take (7 + 2) / 3 = 3 rows.
    Image image(perRow * area.width, (count + perRow - 1) / perRow * area.height);
    Image cell(0, 0);
    for (int i = 0; i < count; ++i) {
        // A cell equal to the one before it is reused, as rendering is the costly step.
        if (i == 0 || cells[i] != cells[i - 1])
            cell = Image::fromSvg(cells[i], area.width + 2 * bleed, area.height + 2 * bleed);
        // The cell is larger than its place by the bleed on each side and is shifted back by as
        // much, so neighbours overlap in the bleed.
        image.draw(cell, i % perRow * area.width - bleed, i / perRow * area.height - bleed);
    }
    Rect kept = trimmed ? image.visibleBounds() : Rect{0, 0, image.width(), image.height()};
    if (symmetric) {
        // Trims both sides by the smaller margin to keep the centre: in an image 28 wide, 5 free
        // on the left and 3 on the right leave x = 3 and width 22.
        kept.x = std::min(kept.x, image.width() - kept.x - kept.width);
        kept.width = image.width() - 2 * kept.x;
    }
    // The returned area is moved back into the picture's coordinates, so trimming does not shift
    // the picture.
    return {image.cropped(kept), {area.x + kept.x, area.y + kept.y, kept.width, kept.height}};
}

void drawPlates(const art::Picture& picture, const std::function<void(Plate)>& take) {
    // Also guards the divisions by perRow in render().
    if (picture.frames < 1 || picture.perRow < 1)
        throw std::runtime_error("it has no frames");
    switch (picture.kind) {
    case Kind::FIXED:
    case Kind::SHEET: return take(framesPlate(picture, 0, picture.frames));
    case Kind::SPRITE: return take(spritePlate(picture));
    case Kind::TILES: return drawTiles(picture, take);
    case Kind::CUTOUTS: return drawCutouts(picture, take);
    // A clip gives one plate per frame, so its frames are cached singly; a sheet puts its frames
    // together into one.
    case Kind::CLIP:
        for (int frame = 0; frame < picture.frames; ++frame)
            take(framesPlate(picture, frame, 1));
    }
}

} // namespace baker
