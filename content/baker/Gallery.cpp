/*
 * Bakes the wanted pictures of a catalogue and then answers lookups by library and name. The
 * constructor runs three steps in order: worker threads draw the pictures into plates, worker
 * threads render the plates that the cache lacks, and the calling thread enters the results under
 * their names. A job carries its cache keys and its fault from step to step, so one failing
 * picture does not stop the others. Lookups read sizes from the entries and pixels from the cache.
 */
#include "baker/Gallery.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace baker {
namespace {

using Kind = art::Picture::Kind;

// One per thread, as several pictures are in hand at once. It points into a job's label, so it is
// cleared when the work on that job ends.
thread_local const char* inHand = nullptr;

/// A picture on its way through the bake.
struct Job {
    // Points into the catalogue, which must outlive the bake.
    const art::Picture* picture;
    std::string label;
    // In the order in which the plates were drawn; hang() relies on it to match keys with names.
    std::vector<std::string> keys;
    std::string fault;
};

// A plate that the cache lacks. `job` points into the list of jobs, so that list must not grow
// while these exist.
struct Unrendered {
    Job* job;
    std::string key;
    Plate plate;

    // Pixels to render: 4 cells of 100 x 50 count 20000.
    std::size_t effort() const { return plate.cells.size() * plate.area.width * plate.area.height; }
};

std::string labelOf(const art::Picture::Name& name) {
    return name.library + "/" + name.name;
}

// Threads draw indices from one shared counter, so a thread that finishes early takes the next
// item. The threads are joined as the vector goes out of scope, so the call returns when the work
// is done. `work` must not throw, since an exception leaving a thread ends the program.
template <class Item, class Work>
void onAllCores(std::vector<Item>& items, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads;
    // The number of cores may be reported as 0 if unknown; one thread is started even then.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        threads.emplace_back([&] {
            for (std::size_t index = next++; index < items.size(); index = next++)
                work(items[index]);
        });
    }
}

/// Does part of a job, and keeps the reason if that fails.
void attempt(Job& job, const std::function<void()>& work) {
    // Shared by all calls, because plates of the same job can fail on different threads at once.
    // The last fault written is the one kept.
    static std::mutex faultMutex;
    inHand = job.label.c_str();
    try {
        work();
    } catch (const std::exception& error) {
        const std::scoped_lock lock(faultMutex);
        job.fault = error.what();
    }
    inHand = nullptr;
}

std::vector<Unrendered> drawAll(std::vector<Job>& jobs, const Cache& cache) {
    std::vector<Unrendered> missing;
    std::mutex mutex;
    onAllCores(jobs, [&](Job& job) {
        const auto take = [&](Plate plate) {
            // Needs no lock, since a job is drawn by a single thread; the list of missing plates
            // is shared and does.
            const std::string& key = job.keys.emplace_back(plate.key());
            if (cache.has(key))
                return;
            const std::scoped_lock lock(mutex);
            missing.push_back({&job, key, std::move(plate)});
        };
        attempt(job, [&] { drawPlates(*job.picture, take); });
    });
    return missing;
}

void renderAll(std::vector<Unrendered> missing, const Cache& cache) {
    using namespace std::chrono;
    // Largest first, so that no core is left alone with a big picture at the end.
    std::ranges::sort(missing, std::greater{}, &Unrendered::effort);
    std::mutex mutex;
    std::size_t done = 0;
    auto lastReport = steady_clock::now();
    onAllCores(missing, [&](Unrendered& item) {
        attempt(*item.job, [&] {
            // Asks again because pictures with equal plates are listed once each, and another
            // thread may have stored this one meanwhile.
            if (!cache.has(item.key))
                cache.store(item.key, item.plate.render());
        });
        // Frees the SVG text at once instead of holding it until the whole list is done.
        item.plate = {};
        const std::scoped_lock lock(mutex);
        if (++done == missing.size() || steady_clock::now() - lastReport > 3s) {
            fmt::print(stderr, "[{}/{}] pictures rendered\n", done, missing.size());
            lastReport = steady_clock::now();
        }
    });
}

bool isCutUp(const art::Picture& picture) {
    return picture.kind == Kind::TILES || picture.kind == Kind::CUTOUTS;
}

/// The names of a painting's tiles or cutouts, or else the names that the picture was given.
std::vector<art::Picture::Name> namesOf(const art::Picture& picture) {
    if (!isCutUp(picture))
        return picture.names;
    std::vector<art::Picture::Name> names;
    for (const art::Picture::Cutout& cutout : picture.cutouts)
        names.push_back(cutout.name);
    if (picture.kind == Kind::CUTOUTS)
        return names;
    // Row by row, the order in which the tiles are drawn, so that names and keys line up.
    for (int row = 0; row < picture.tiling.rows; ++row)
        for (int column = 0; column < picture.tiling.columns; ++column)
            names.push_back({picture.names.front().library, picture.tileName(column, row)});
    return names;
}

} // namespace

const char* pictureInHand() {
    return inHand;
}

Gallery::Gallery(const art::Catalogue& catalogue, Cache cache, std::vector<std::string> patterns)
    : _cache(std::move(cache)), _patterns(std::move(patterns)) {
    // Filled completely before drawing begins, as the later steps keep pointers to its elements.
    std::vector<Job> jobs;
    for (const art::Picture& picture : catalogue.pictures)
        if (std::ranges::any_of(namesOf(picture), [&](const auto& name) { return wanted(name); }))
            jobs.push_back({&picture, labelOf(picture.names.front())});

    renderAll(drawAll(jobs, _cache), _cache);

    // Runs after the rendering, since hang() asks the cache for facts about the pixels. Going in
    // catalogue order on one thread also makes the winner of a doubly used name independent of
    // thread timing.
    for (Job& job : jobs) {
        if (job.fault.empty())
            attempt(job, [&] { hang(*job.picture, job.keys); });
        if (!job.fault.empty())
            _faults.push_back(job.label + ": " + job.fault);
    }
}

// A pattern may be a bare library name or a shell pattern: "gui" takes that whole library,
// "gui/b*" the names in it that start with b. Without patterns the samples are left out.
bool Gallery::wanted(const art::Picture::Name& name) const {
    const auto matches = [&](const std::string& pattern) {
        return pattern == name.library || fnmatch(pattern.c_str(), labelOf(name).c_str(), 0) == 0;
    };
    return _patterns.empty() ? name.library != art::SAMPLES : std::ranges::any_of(_patterns, matches);
}

void Gallery::hang(const art::Picture& picture, const std::vector<std::string>& keys) {
    // A blank frame among painted ones is accepted. A picture that gave no plates fails here too,
    // which keeps front() below from meeting an empty list.
    if (std::ranges::all_of(keys, [&](const std::string& key) { return _cache.facts(key).blank; }))
        throw std::runtime_error("the picture is empty");
    const auto names = namesOf(picture);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For a cut-up picture, name i gets key i alone; otherwise each name gets all the keys, so
        // several names can share one picture.
        Entry entry{isCutUp(picture) ? std::vector{keys[i]} : keys, picture.kind == Kind::CLIP};
        entry.area = _cache.facts(entry.keys.front()).area;
        hang(names[i], entry);
    }
}

// A picture is drawn if any of its names is wanted, so the unwanted ones are dropped here. On a
// duplicate the earlier entry stays and a fault is noted.
void Gallery::hang(const art::Picture::Name& name, const Entry& entry) {
    if (wanted(name) && !_libraries[name.library].emplace(name.name, entry).second)
        _faults.push_back(labelOf(name) + ": the name is already taken");
}

const Gallery::Entry& Gallery::find(const std::string& library, const std::string& name) const {
    const auto entries = _libraries.find(library);
    if (entries == _libraries.end() || !entries->second.contains(name))
        throw std::runtime_error("there is no picture " + labelOf({library, name}));
    return entries->second.at(name);
}

art::Box Gallery::box(const std::string& library, const std::string& name) const {
    const Rect area = find(library, name).area;
    return {1. * area.x, 1. * area.y, 1. * area.width, 1. * area.height};
}

// For a clip this is the first frame.
Image Gallery::image(const std::string& library, const std::string& name) const {
    return Image::fromPng(readFile(_cache.pngFile(find(library, name).keys.front())));
}

// Alpha values from 0 to 255, row after row from the top, beside the box that places them in the
// picture's coordinates.
art::Mask Gallery::mask(const std::string& library, const std::string& name) const {
    const Image image = this->image(library, name);
    art::Mask mask{box(library, name)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.alpha.push_back(static_cast<unsigned char>(image.alphaAt(x, y)));
    return mask;
}

} // namespace baker
