/*
 * Keeps pictures in a vector whose index is the id, with a map from name to index beside it. Both
 * add() overloads and merge() go through put(), which finds or creates the entry, and then fill it
 * in. Pixels are a cache: pixels() fills it from the source on demand and releasePixels() empties
 * it, both through mutable fields of a const entry.
 */
#include "platform/render/picture_library.h"

namespace rb {

struct PictureLibrary::Entry {
    PictureInfo info;
    std::shared_ptr<PictureSource> source;
    // A cache of what the source gives; see releasePixels.
    mutable Image pixels;
    // Stays false after a failed load, so the next pixels() call asks the source again.
    mutable bool loaded = false;
};

PictureLibrary::PictureLibrary() = default;
PictureLibrary::~PictureLibrary() = default;
PictureLibrary::PictureLibrary(PictureLibrary&&) noexcept = default;
PictureLibrary& PictureLibrary::operator=(PictureLibrary&&) noexcept = default;

int PictureLibrary::put(const std::string& name) {
    if (const auto it = byName_.find(name); it != byName_.end()) {
        // A known name keeps its id and only raises the version; a new one starts at version 0.
        // Since ids are indices, entries must not be removed or reordered while ids are in use.
        ++pictures_[it->second]->info.version;
        return it->second;
    }
    auto entry = std::make_unique<Entry>();
    entry->info.name = name;
    pictures_.push_back(std::move(entry));
    const int id = static_cast<int>(pictures_.size()) - 1;
    byName_.emplace(name, id);
    return id;
}

int PictureLibrary::add(const std::string& name, Image image, float pixelsPerUnit, Vec2 pivot) {
    const int id = put(name);
    Entry& e = *pictures_[id];
    e.info.width = image.width;
    e.info.height = image.height;
    e.info.pixelsPerUnit = pixelsPerUnit;
    e.info.pivot = pivot;
    // An older source would bring back the replaced picture after releasePixels(); without one,
    // these pixels stay in memory.
    e.source.reset();
    e.pixels = std::move(image);
    e.loaded = true;
    return id;
}

int PictureLibrary::add(const PictureInfo& info, std::shared_ptr<PictureSource> source) {
    const int id = put(info.name);
    Entry& e = *pictures_[id];
    // The caller's info has its own version, which must not overwrite the count put() has just
    // raised.
    const int version = e.info.version;
    e.info = info;
    e.info.version = version;
    e.source = std::move(source);
    e.pixels = Image();
    e.loaded = false;
    return id;
}

// Pictures get ids of this library, which may differ from those in `other`. A name known here at
// version 2 is replaced and goes to 3, whatever its version there. `other` ends up empty.
void PictureLibrary::merge(PictureLibrary&& other) {
    for (auto& from : other.pictures_) {
        const int id = put(from->info.name);
        Entry& to = *pictures_[id];
        const int version = to.info.version;
        to.info = std::move(from->info);
        to.info.version = version;
        to.source = std::move(from->source);
        to.pixels = std::move(from->pixels);
        to.loaded = from->loaded;
    }
    other.pictures_.clear();
    other.byName_.clear();
}

// An unknown id is ignored, and the version is not raised, as the pixels stay the same.
void PictureLibrary::setBorder(int id, float left, float bottom, float right, float top) {
    if (id < 0 || id >= count()) return;
    PictureInfo& info = pictures_[id]->info;
    info.border[0] = left;
    info.border[1] = bottom;
    info.border[2] = right;
    info.border[3] = top;
}

int PictureLibrary::find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

const PictureInfo* PictureLibrary::get(int id) const {
    return id >= 0 && id < count() ? &pictures_[id]->info : nullptr;
}

const Image* PictureLibrary::pixels(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    const Entry& e = *pictures_[id];
    if (!e.loaded && e.source) e.loaded = e.source->load(e.info, e.pixels);
    return e.loaded ? &e.pixels : nullptr;
}

// Pixels already in memory stay; the source is asked only after they have been released.
void PictureLibrary::setSource(int id, std::shared_ptr<PictureSource> source) {
    if (id >= 0 && id < count()) pictures_[id]->source = std::move(source);
}

void PictureLibrary::releasePixels(int id) const {
    if (id < 0 || id >= count()) return;
    const Entry& e = *pictures_[id];
    // Without a source this is the only copy, so it is kept.
    if (!e.source || !e.loaded) return;
    // Assigning a new image gives the buffer back, which clearing the vector would not.
    e.pixels = Image();
    e.loaded = false;
}

size_t PictureLibrary::pixelBytes() const {
    size_t bytes = 0;
    for (const auto& e : pictures_)
        if (e->loaded) bytes += e->pixels.rgba.size();
    return bytes;
}

PictureLibrary& PictureLibrary::shared() {
    // Built on first use, so code running during static initialisation can already register
    // pictures.
    static PictureLibrary library;
    return library;
}

}  // namespace rb
