/*
 * Writes each matching proof as two PNGs, one plain and one with its notes drawn on top. The
 * chosen library names also select what the gallery loads, and the proof is then built from that
 * gallery. Faults in the gallery end the run before a file is written, while a proof's own faults
 * are returned after its files are written.
 */
#include "baker/Proofs.h"

#include "baker/Gallery.h"
#include "kit/Drawing.h"

namespace baker {
namespace {

void write(const art::Proof& proof, const Gallery& gallery, const std::string& library, const fs::path& folder) {
    Image image(proof.width, proof.height);
    for (const auto& [name, corner] : proof.pictures)
        image.draw(gallery.image(library, name), static_cast<int>(corner.x), static_cast<int>(corner.y));
    // Saved now because the notes are drawn onto this same image.
    writeFile(folder / (library + ".png"), image.png());

    art::Drawing notes;
    proof.notes();
    image.draw(Image::fromSvg(notes.svg({0, 0, 1. * proof.width, 1. * proof.height}), proof.width, proof.height), 0, 0);
    writeFile(folder / (library + "_notes.png"), image.png());
}

} // namespace

std::vector<std::string> writeProofs(const std::vector<std::string>& beginnings, Cache cache, const fs::path& folder) {
    const art::Catalogue catalogue = art::listEverything();
    std::vector<std::string> libraries;
    for (const auto& entry : catalogue.proofs)
        if (std::ranges::any_of(beginnings, [&](const std::string& start) { return entry.first.starts_with(start); }))
            libraries.push_back(entry.first);
    // An empty list must not reach the gallery, since bakeArt passes one for a full bake.
    if (libraries.empty())
        return {"no proof matches"};

    const Gallery gallery(catalogue, std::move(cache), libraries);
    std::vector<std::string> faults = gallery.faults();
    if (!faults.empty())
        return faults;
    for (const std::string& library : libraries) {
        const art::Proof proof = catalogue.proofs.at(library)(gallery);
        write(proof, gallery, library, folder);
        for (const std::string& fault : proof.faults)
            faults.push_back(library + ": " + fault);
    }
    return faults;
}

} // namespace baker
