/*
 * Collects what the LIBRARY blocks declare into one catalogue, without drawing anything. Each
 * Listing registers its block before main(); listEverything() then runs the blocks in turn,
 * handing each a Library that appends to the shared catalogue. The methods that list pictures end
 * in add(), which returns the stored entry, so that chained calls such as alsoIn() and seeded()
 * can still change it.
 */
#include "kit/Kit.h"

namespace art {
namespace {

struct Block {
    const char* library;
    void (*list)(Library&);
};

// Being local to a function, the list is created by the first Listing that needs it, in whatever
// order the source files initialise their globals.
std::vector<Block>& blocks() {
    static std::vector<Block> all;
    return all;
}

DrawFrame still(Draw draw) {
    return [draw = std::move(draw)](int) { draw(); };
}

} // namespace

Picture& Picture::also(const std::string& name) {
    // The first name is the one it was listed under, so also() after alsoIn() still adds to the
    // original library.
    names.push_back({names.front().library, name});
    return *this;
}

Picture& Picture::alsoIn(const std::string& library, const std::string& name) {
    names.push_back({library, name.empty() ? names.front().name : name});
    return *this;
}

Picture& Picture::seeded(const std::string& text) {
    seed = text;
    return *this;
}

Picture& Picture::centred() {
    symmetric = true;
    return *this;
}

int Mask::alphaAt(int x, int y) const {
    if (x < box.x || y < box.y || x >= box.right() || y >= box.bottom())
        return 0;
    // Row by row from the top left: in a box at (-4, -2) that is 10 wide, pixel (-3, -1) has index
    // 1 * 10 + 1 = 11.
    return alpha[static_cast<std::size_t>((y - box.y) * box.w + x - box.x)];
}

Library::Library(Catalogue& catalogue, std::string name) : _catalogue(catalogue), _name(std::move(name)) {}

Library Library::other(const std::string& name) const {
    return {_catalogue, name};
}

Picture& Library::picture(const std::string& name, int width, int height, Draw draw) {
    return add(Picture::Kind::FIXED, name, width, height, still(std::move(draw)));
}

Picture& Library::sprite(const std::string& name, Draw draw) {
    return add(Picture::Kind::SPRITE, name, 0, 0, still(std::move(draw)));
}

Picture& Library::icon(const std::string& name, int width, int height, Draw draw) {
    return picture(name, width, height, [=] {
        // An 80 by 80 icon gets unit 1 and margin 4. The drawing is then fitted into 72 by 72 from
        // (3.5, 3), slightly up and left to leave room for the shadow.
        const double unit = clamp(min(width, height) / 80., .5, 1.4), margin = 1 + 3 * unit;
        WITH(dropped(.5 * unit, 1.5 * unit, unit, .45), outlined(.45 + .35 * unit)) {
            fitted({margin - .5 * unit, margin - unit, width - 2 * margin, height - 2 * margin}, draw);
        }
    });
}

Picture& Library::sheet(const std::string& name, int cellWidth, int cellHeight, int frames, int perRow,
                        DrawFrame draw) {
    Picture& sheet = add(Picture::Kind::SHEET, name, cellWidth, cellHeight, std::move(draw));
    sheet.frames = frames;
    sheet.perRow = perRow;
    return sheet;
}

Picture& Library::clip(const std::string& name, int width, int height, int frames, DrawFrame draw) {
    Picture& clip = add(Picture::Kind::CLIP, name, width, height, std::move(draw));
    clip.frames = frames;
    return clip;
}

Picture& Library::tiles(const Tiling& tiling, std::function<std::string(int, int)> tileName, Draw draw) {
    Picture& tiles = add(Picture::Kind::TILES, tileName(0, 0), tiling.width, tiling.height, still(std::move(draw)));
    tiles.tiling = tiling;
    tiles.tileName = std::move(tileName);
    return tiles;
}

Picture& Library::cutouts(std::vector<Picture::Cutout> cutouts, Draw draw) {
    // at(0) throws on an empty list. The first cutout's name also becomes the entry's name and
    // seed.
    Picture& painting = add(Picture::Kind::CUTOUTS, cutouts.at(0).name.name, 0, 0, still(std::move(draw)));
    painting.cutouts = std::move(cutouts);
    return painting;
}

void Library::proof(std::function<Proof(const Baked&)> assemble) {
    _catalogue.proofs[_name] = std::move(assemble);
}

void Library::dataFile(const std::string& path, std::function<std::string(const Baked&)> write) {
    _catalogue.dataFiles.push_back({path, std::move(write)});
}

Picture& Library::add(Picture::Kind kind, const std::string& name, int width, int height, DrawFrame draw) {
    // A deque that grows at its end keeps references valid, so a Picture& still holds after more
    // pictures are listed. The seed is the bare name, which equal names in two libraries therefore
    // share.
    return _catalogue.pictures.emplace_back(Picture{.kind = kind,
                                                    .names = {{_name, name}},
                                                    .seed = name,
                                                    .draw = std::move(draw),
                                                    .width = width,
                                                    .height = height});
}

Listing::Listing(const char* library, void (*list)(Library&)) {
    blocks().push_back({library, list});
}

Catalogue listEverything() {
    Catalogue catalogue;
    for (const Block& block : blocks()) {
        // Gone once the block returns, so a drawing function must not keep a reference to it.
        Library library(catalogue, block.library);
        block.list(library);
    }
    return catalogue;
}

} // namespace art
