// The baker: renders the art, packs the libraries and installs the data files. The build runs it; so can an artist.

#include "baker/ContactSheet.h"
#include "baker/DataFiles.h"
#include "baker/Packs.h"
#include "baker/Proofs.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace baker {
namespace {

using Faults = std::vector<std::string>;

// One set of options for the four commands. `patterns` means libraries to bake for "art", pictures
// to show for "look" and beginnings of names for "proof".
struct Options {
    fs::path application, cache, generated, data;
    std::vector<std::string> patterns;
    fs::path sheet, pngs;
    SheetStyle style;
};

/// The defaults are those of the build folder that the baker lies in.
Options defaultOptions() {
    // The link leads to the running program itself, so the defaults do not depend on the working
    // directory. A baker at /b/baker writes to /b/share/saltcrown.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    return {.application = build / "share/saltcrown",
            .cache = build / "content/cache",
            .generated = build / "content/generated"};
}

// A file that fails becomes a fault and the others are still written, so one run reports as many
// problems as it can.
void writeGeneratedFiles(const art::Catalogue& catalogue, const Gallery& gallery, const fs::path& folder,
                         Faults& faults) {
    std::set<fs::path> written;
    for (const art::DataFile& file : catalogue.dataFiles) {
        try {
            // The path is noted before the file is made. A second file of the same name is
            // therefore refused, and a file whose making throws still counts among those that
            // removeAllBut is told to spare.
            if (!written.insert(file.path).second)
                throw std::runtime_error("the name is already taken");
            updateFile(folder / file.path, file.write(gallery));
        } catch (const std::exception& error) {
            faults.push_back(file.path + ": " + error.what());
        }
    }
    removeAllBut(folder, written);
}

// With patterns this is a partial bake, which writes the chosen packs and stops there.
Faults bakeArt(const Options& options) {
    const art::Catalogue catalogue = art::listEverything();
    const Gallery gallery(catalogue, Cache(options.cache), options.patterns);
    Faults faults = gallery.faults();
    const std::set<fs::path> written = writePacks(gallery, options.application);
    // These steps need the full picture: `written` names all packs, and the generated files may
    // ask the gallery for anything, only when no pattern has narrowed the bake.
    if (options.patterns.empty()) {
        completePacks(written, gallery.cache(), options.application);
        writeGeneratedFiles(catalogue, gallery, options.generated, faults);
    }
    return faults;
}

// Without --sheet or --pngs it prints a list. Either option replaces the list, and both can be
// given together.
Faults look(const Options& options) {
    const Gallery gallery(art::listEverything(), Cache(options.cache), options.patterns);
    // When there are faults they are returned at the end instead, as they say more than this
    // message.
    if (gallery.libraries().empty() && gallery.faults().empty())
        return {"no picture matches"};
    if (!options.sheet.empty())
        writeFile(options.sheet, contactSheet(gallery, options.style).png());
    for (const auto& [library, entries] : gallery.libraries()) {
        for (const auto& [name, entry] : entries) {
            if (options.sheet.empty() && options.pngs.empty())
                fmt::print("{}/{} {} x {}\n", library, name, entry.area.width, entry.area.height);
            // The condition on `pngs` keeps the loop from running without that option. A clip
            // "wave" with two keys gives wave_0.png and wave_1.png, and a still picture gives its
            // plain name.
            for (std::size_t frame = 0; !options.pngs.empty() && frame < entry.keys.size(); ++frame)
                writeFile(options.pngs / (entry.isClip ? fmt::format("{}_{}.png", name, frame) : name + ".png"),
                          readFile(gallery.cache().pngFile(entry.keys[frame])));
        }
    }
    return gallery.faults();
}

// Runs inside a signal handler, so it keeps to plain `write` and `strlen`. Formatting or
// allocating could hang if the crash came in the middle of an allocation.
void reportCrash(int signal) {
    const char* picture = pictureInHand();
    for (const char* text : {"error: the baker crashed in ", picture ? picture : "no picture", "\n"})
        std::ignore = write(STDERR_FILENO, text, std::strlen(text));
    // With the default action restored, raising the signal again ends the process as the crash
    // would have, so the caller sees the signal and a core dump can be made.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int run(int argc, char** argv) {
    Options options = defaultOptions();
    CLI::App app("Bakes Saltcrown's pictures and data files");
    // Exactly one command is required, and falling through lets the shared options stand after it,
    // as in "art --cache DIR".
    app.require_subcommand(1)->fallthrough();
    app.add_option("--out", options.application, "The application folder");
    // The variable counts when the option is not on the command line, and both go before the
    // default.
    app.add_option("--cache", options.cache, "Where rendered pictures are kept")->envname("SALTCROWN_BAKE_CACHE");
    app.add_option("--generated", options.generated, "Where generated data files wait to be installed");

    CLI::App* art = app.add_subcommand("art", "Write the libraries, loose pictures and generated data files");
    art->add_option("libraries", options.patterns, "Only these libraries");
    CLI::App* data = app.add_subcommand("data", "Install the written and the generated data files");
    data->add_option("folder", options.data, "The written ones")->required()->check(CLI::ExistingDirectory);
    CLI::App* looking = app.add_subcommand("look", "List some pictures, or write them out to look at");
    looking->add_option("patterns", options.patterns, "Libraries, or patterns such as 'gui/m_ico_*'");
    looking->add_option("--sheet", options.sheet, "Write a labelled contact sheet to this PNG file");
    looking->add_option("--pngs", options.pngs, "Write each picture into this folder");
    looking->add_option("--width", options.style.width, "The sheet's width")->check(CLI::Range(100, 8000));
    looking->add_option("--zoom", options.style.zoom, "The scale of the sheet's pictures")->check(CLI::Range(.05, 8.));
    looking->add_option("--background", options.style.background, "The sheet's colour, as #rrggbb");
    CLI::App* proof = app.add_subcommand("proof", "Put scenes together as the game will, and check them");
    proof->add_option("patterns", options.patterns, "The start of their names, such as Island_0_3")->required();
    proof->add_option("--pngs", options.pngs, "Write the pictures into this folder")->required();
    // The macro returns from this function with the exit code when parsing fails or help was asked
    // for.
    CLI11_PARSE(app, argc, argv);

    // One command has been parsed for certain, so what is left at the end can only be "look".
    const Faults faults = art->parsed()     ? bakeArt(options)
                          : data->parsed()  ? installData({options.data, options.generated}, options.application)
                          : proof->parsed() ? writeProofs(options.patterns, Cache(options.cache), options.pngs)
                                            : look(options);
    // Work that succeeded stays on disk, yet a single fault makes the exit code a failure and so
    // stops a build.
    for (const std::string& fault : faults)
        fmt::print(stderr, "error: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace baker

int main(int argc, char** argv) {
    // The handlers are set before any drawing code runs, so that a crash can be traced to a
    // picture.
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL})
        std::signal(signal, baker::reportCrash);
    try {
        return baker::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
