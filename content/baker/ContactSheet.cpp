/*
 * Draws all plates of a gallery on one labelled sheet, to be looked over together. Sizes are
 * worked out first, then places, row by row, which also yields the height; only then are the
 * backdrop and labels rendered and the plates pasted on top.
 */
#include "baker/ContactSheet.h"

#include "kit/Drawing.h"

namespace baker {
namespace {

constexpr int GAP = 8, LABEL_SIZE = 12, LABEL_HEIGHT = 16;

struct Exhibit {
    std::string label, key;
    double scale = 1;
    art::Box box;
};

std::vector<Exhibit> exhibitsOf(const Gallery& gallery, const SheetStyle& style) {
    std::vector<Exhibit> exhibits;
    for (const auto& [library, entries] : gallery.libraries()) {
        for (const auto& [name, entry] : entries) {
            // Shrinks a plate that is wider than the sheet between its margins: with a width of
            // 800, a plate of 1568 gets 784 / 1568 = .5.
            const double scale = std::min(style.zoom, (style.width - 2. * GAP) / entry.area.width);
            const art::Box box{0, 0, entry.area.width * scale, entry.area.height * scale};
            // Only the first frame bears the name; later ones show their number.
            for (std::size_t frame = 0; frame < entry.keys.size(); ++frame)
                exhibits.push_back({frame == 0 ? name : std::to_string(frame), entry.keys[frame], scale, box});
        }
    }
    return exhibits;
}

/// Returns the height of the sheet.
int layOut(std::vector<Exhibit>& exhibits, int width) {
    double x = GAP, y = GAP, bottom = GAP;
    for (Exhibit& exhibit : exhibits) {
        const double room = std::max(exhibit.box.w, art::lettersWidth(exhibit.label, LABEL_SIZE, art::Font::BODY));
        // The first exhibit of a row stays even if its label is too wide, as a new row would not
        // help.
        if (x > GAP && x + room + GAP > width) {
            x = GAP;
            y = bottom;
        }
        // Whole pixels, so that the pasted plate lands exactly on its box.
        exhibit.box.x = std::floor(x + (room - exhibit.box.w) / 2);
        exhibit.box.y = y;
        x += room + GAP;
        // The tallest exhibit sets where the next row starts: a box 100 high at 8 gives 108 + 16 +
        // 8 = 132.
        bottom = std::max(bottom, std::ceil(exhibit.box.bottom()) + LABEL_HEIGHT + GAP);
    }
    return static_cast<int>(bottom);
}

} // namespace

Image contactSheet(const Gallery& gallery, const SheetStyle& style) {
    std::vector<Exhibit> exhibits = exhibitsOf(gallery, style);
    const int height = layOut(exhibits, style.width);
    const art::Box whole{0, 0, 1. * style.width, 1. * height};
    const art::Colour background = style.background.c_str();

    art::Drawing backdrop;
    art::fill(art::rect(whole), art::mix(background, art::SHADE, .25));
    for (const Exhibit& exhibit : exhibits) {
        art::fill(art::rect(exhibit.box), background);
        art::caption(exhibit.box.centre().x, exhibit.box.bottom() + LABEL_SIZE, exhibit.label, LABEL_SIZE, art::WHITE);
    }
    Image sheet = Image::fromSvg(backdrop.svg(whole), style.width, height);
    // Pasted after the backdrop is rendered, since the plates are finished pixels and must lie
    // over their boxes.
    for (const Exhibit& exhibit : exhibits)
        sheet.draw(Image::fromPng(readFile(gallery.cache().pngFile(exhibit.key))), static_cast<int>(exhibit.box.x),
                   static_cast<int>(exhibit.box.y), exhibit.scale);
    return sheet;
}

} // namespace baker
