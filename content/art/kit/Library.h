#pragma once

// How a source file hands its pictures and generated data files to the baker. A LIBRARY block only lists them; the
// drawing functions run later and on any thread, so they capture by value and share nothing that changes.

#include "kit/Canvas.h"

#include <deque>
#include <map>

namespace art {

using DrawFrame = std::function<void(int frame)>;

/// How one painting is cut up. Tiles overlap if they are larger than their step.
struct Tiling {
    int columns = 1, rows = 1;
    int width = 0, height = 0;
    int stepX = 0, stepY = 0;
    /// How far beyond its edges a tile is rendered, so that blurs meet; about three times the widest blur radius.
    int bleed = 32;
};

/// One entry of a library, as listed. Its operations can be chained onto the call that lists it.
struct Picture {
    enum class Kind { FIXED, SPRITE, SHEET, CLIP, TILES, CUTOUTS };
    struct Name {
        std::string library, name;
    };
    /// A window onto a painting, kept as a picture of its own.
    struct Cutout {
        Name name;
        Box window;
        /// The picture's pixels to one unit of the painting.
        double scale = 1;
        /// As for tiles.
        int bleed = 0;
        /// How many times the window is repeated, side by side.
        int copies = 1;
    };

    /// The same pixels under another name in the same library.
    Picture& also(const std::string& name);
    /// The same pixels in another library, under the same name unless one is given.
    Picture& alsoIn(const std::string& library, const std::string& name = {});
    /// Takes its chance from this seed and not from its name, so that related pictures share their grain.
    Picture& seeded(const std::string& text);
    /// Trims a sprite equally far to the left and right of its anchor, so that it can be mirrored in place.
    Picture& centred();

    Kind kind = Kind::FIXED;
    std::vector<Name> names;
    std::string seed;
    DrawFrame draw;
    int width = 0, height = 0;
    int frames = 1, perRow = 1;
    bool symmetric = false;
    Tiling tiling;
    std::function<std::string(int column, int row)> tileName;
    std::vector<Cutout> cutouts;
};

/// Which pixels of a baked picture are solid.
struct Mask {
    /// In the coordinates that the picture was drawn in; 0 outside it.
    int alphaAt(int x, int y) const;

    Box box;
    std::vector<unsigned char> alpha;
};

/// What a generated data file may ask about the finished pictures. An unknown picture stops the bake.
class Baked {
public:
    virtual ~Baked() = default;
    /// The picture's pixels in the coordinates it was drawn in: for a sprite, x and y are its offset from the anchor.
    virtual Box box(const std::string& library, const std::string& name) const = 0;
    virtual Mask mask(const std::string& library, const std::string& name) const = 0;
};

struct DataFile {
    std::string path;
    std::function<std::string(const Baked&)> write;
};

/// A library's pictures put together as the game will show them, for the artist to look at.
struct Proof {
    int width = 0, height = 0;
    /// Pictures by name, from back to front, each with its top left corner.
    std::vector<std::pair<std::string, Point>> pictures;
    /// Drawn over a second copy.
    Draw notes;
    std::vector<std::string> faults;
};

/// Everything that the LIBRARY blocks list.
struct Catalogue {
    std::deque<Picture> pictures;
    std::vector<DataFile> dataFiles;
    std::map<std::string, std::function<Proof(const Baked&)>> proofs;
};

/// The name of the "library" whose pictures are written as single files, pictures/NAME.png.
inline constexpr const char* LOOSE = "pictures";
/// The name of the "library" whose pictures are only there to be looked at; a whole bake passes them over.
inline constexpr const char* SAMPLES = "samples";

class Library {
public:
    Library(Catalogue& catalogue, std::string name);

    const std::string& name() const { return _name; }
    /// Another library, for a block that fills several.
    Library other(const std::string& name) const;

    /// Exactly that size, with the origin at its top left.
    Picture& picture(const std::string& name, int width, int height, Draw draw);
    /// Drawn anywhere round the origin, which is its anchor, and trimmed to its pixels; see Baked::box().
    Picture& sprite(const std::string& name, Draw draw);
    /// Exactly that size, with the drawing (at any scale, round any origin) fitted in, outlined and given a shadow.
    Picture& icon(const std::string& name, int width, int height, Draw draw);
    /// One picture of equal cells, filled row by row. Each frame has its origin at its cell's top left and the same
    /// chance.
    Picture& sheet(const std::string& name, int cellWidth, int cellHeight, int frames, int perRow, DrawFrame draw);
    /// A frame clip: like a sheet, but each frame is kept by itself.
    Picture& clip(const std::string& name, int width, int height, int frames, DrawFrame draw);
    /// One painting, drawn once, whose first tile has its top left at the origin.
    Picture& tiles(const Tiling& tiling, std::function<std::string(int column, int row)> tileName, Draw draw);
    /// One painting, drawn once, of which only the cutouts are kept.
    Picture& cutouts(std::vector<Picture::Cutout> cutouts, Draw draw);
    /// What `saltcrown-bake proof` shows of this library.
    void proof(std::function<Proof(const Baked&)> assemble);
    /// A file that joins those of content/data, written once the pictures are baked. Throwing stops the bake.
    void dataFile(const std::string& path, std::function<std::string(const Baked&)> write);

private:
    Picture& add(Picture::Kind kind, const std::string& name, int width, int height, DrawFrame draw);

    Catalogue& _catalogue;
    std::string _name;
};

/// Made by LIBRARY before main() starts.
struct Listing {
    Listing(const char* library, void (*list)(Library&));
};

/// Runs every LIBRARY block of the program.
Catalogue listEverything();

#define ART_LISTING(name, line)                                                                                        \
    static void list##line(::art::Library& lib);                                                                       \
    static const ::art::Listing listing##line(name, list##line);                                                       \
    static void list##line([[maybe_unused]] ::art::Library& lib)
#define ART_LISTING_AT(name, line) ART_LISTING(name, line)
/// LIBRARY("gui") { lib.picture(...); } adds to that library. Any number of files and blocks may add to one.
#define LIBRARY(name) ART_LISTING_AT(name, __LINE__)

} // namespace art
