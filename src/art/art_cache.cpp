/*
 * Keeps painted pictures and sounds in one binary file and reads them back only after checks.
 * save() writes header, index and data; load() goes through the same fields in the same order, so
 * Writer calls and Reader calls must change together, along with kFormat. Sounds are read in full
 * by load(), while pictures stay in the file behind CachedPictures, which reads each on demand and
 * falls back to painting. headerBytes() ties both sides together, since offsets count from the
 * file's start.
 */
#include "art/art_cache.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <unordered_map>
#include <vector>

#include "art/art_fingerprint.h"
#include "art/game_pictures.h"

namespace rb::art {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'R', 'B', 'A', 'R', 'T', '\0', '\r', '\n'};
constexpr std::uint32_t kFormat = 1;
// A machine of the opposite byte order reads this as 0x04030201, and load() turns the file down.
constexpr std::uint32_t kByteOrder = 0x01020304;
// Far beyond the game's art; a file claiming more is damaged.
constexpr std::uint32_t kMaxEntries = 100000;
// 64 MiB, checked before the index is allocated, so that a damaged size cannot ask for a huge
// block.
constexpr std::uint64_t kMaxIndexBytes = 64u << 20;
constexpr int kMaxSide = 16384;

// Finds accidental damage; it is not cryptographic. Whole 8-byte words come first and then single
// bytes, so 20 bytes are two words and four bytes. fileName() uses it too, so a change here also
// renames the file.
std::uint64_t checksum(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, because the data need not be aligned for
        // 64-bit access.
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
    return h ^ (h >> 31);
}

// Values in the machine's own byte order; kByteOrder tells a reader whether
// that is its order too.
class Writer {
public:
    // Copies raw bytes, so T must be trivially copyable. Callers pass single fields rather than
    // whole structs, which keeps padding out of the file.
    template <class T>
    void pod(const T& v) {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    // The length is stored in 16 bits, so a text may have at most 65535 bytes.
    void text(const std::string& s) {
        pod(static_cast<std::uint16_t>(s.size()));
        bytes += s;
    }
    std::string bytes;
};

class Reader {
public:
    // Keeps pointers into `bytes`, which must outlive the reader and stay unchanged.
    explicit Reader(const std::string& bytes) : p_(bytes.data()), end_(p_ + bytes.size()) {}
    // Compares against the bytes left, so no pointer is formed past the end. On false, neither the
    // value nor the position has moved.
    template <class T>
    bool pod(T& v) {
        if (static_cast<std::size_t>(end_ - p_) < sizeof v) return false;
        std::memcpy(&v, p_, sizeof v);
        p_ += sizeof v;
        return true;
    }
    bool text(std::string& s) {
        std::uint16_t n = 0;
        if (!pod(n) || static_cast<std::size_t>(end_ - p_) < n) return false;
        s.assign(p_, n);
        p_ += n;
        return true;
    }
    bool done() const { return p_ == end_; }

private:
    const char* p_;
    const char* end_;
};

struct Slot {
    std::uint64_t offset = 0;
    std::uint64_t bytes = 0;
    std::uint64_t sum = 0;
};

bool readAt(std::ifstream& file, std::uint64_t offset, char* into, std::uint64_t bytes) {
    // An earlier failed read leaves the stream in a failed state, in which seeking and reading do
    // nothing.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(into, static_cast<std::streamsize>(bytes));
    return file.good();
}

// The pictures' pixels, read from the file when first drawn.
class CachedPictures final : public PictureSource {
public:
    CachedPictures(std::string path, std::unordered_map<std::string, Slot> slots)
        : path_(std::move(path)), file_(path_, std::ios::binary), slots_(std::move(slots)) {}

    bool load(const PictureInfo& info, Image& out) override {
        const auto it = slots_.find(info.name);
        if (it == slots_.end()) return false;
        const Slot& s = it->second;
        out = Image(info.width, info.height);
        // The size is compared before reading, so the read cannot run past the image's buffer. The
        // checksum comes last because it needs the bytes in memory.
        if (s.bytes == out.rgba.size() &&
            readAt(file_, s.offset, reinterpret_cast<char*>(out.rgba.data()), s.bytes) &&
            checksum(out.rgba.data(), out.rgba.size()) == s.sum)
            return true;
        return repainted(info, out);
    }

private:
    // The file broke after it was opened: paint everything anew, once, and
    // let the next launch write the file again.
    bool repainted(const PictureInfo& info, Image& out) {
        // The repainted library is kept, so later broken pictures are served from it without
        // painting again. On POSIX the removed file stays readable through the open stream, so
        // intact pictures still load from it.
        if (!repaint_) {
            repaint_ = std::make_unique<PictureLibrary>();
            registerGamePictures(*repaint_);
            std::error_code ec;
            fs::remove(path_, ec);
        }
        // The caller already knows the picture by the size in the index, so a repainted one of
        // another size is refused.
        const Image* painted = repaint_->pixels(repaint_->find(info.name));
        if (!painted || painted->width != info.width || painted->height != info.height)
            return false;
        out = *painted;
        return true;
    }

    std::string path_;
    std::ifstream file_;
    std::unordered_map<std::string, Slot> slots_;
    std::unique_ptr<PictureLibrary> repaint_;
};

// Must agree with what save() writes: 8 bytes of magic, 12 for three numbers, the key, 8 for two
// counts and 16 for the index's size and checksum, which makes 44 bytes plus the key.
std::uint64_t headerBytes() {
    return sizeof kMagic + 3 * sizeof(std::uint32_t) + ArtCache::key().size() +
           2 * sizeof(std::uint32_t) + 2 * sizeof(std::uint64_t);
}

}  // namespace

const std::string& ArtCache::key() {
    // What else makes the painted bits differ: the compiler and how it was told to build.
    static const std::string k = std::string(RB_ART_FINGERPRINT) + " " + __VERSION__
#ifdef __OPTIMIZE__
                                 + " optimized"
#endif
#ifdef __FAST_MATH__
                                 + " fast-math"
#endif
#ifdef __FMA__
                                 + " fma"
#endif
        ;
    return k;
}

std::string ArtCache::fileName() {
    const std::uint64_t h = checksum(key().data(), key().size());
    char name[40];
    std::snprintf(name, sizeof name, "art-%016llx.bin", static_cast<unsigned long long>(h));
    return name;
}

std::string ArtCache::defaultDir() {
    // A variable set to an empty text counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/ravelbrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/ravelbrook";
    return {};
}

bool ArtCache::load(const std::string& path, PictureLibrary& pictures, SoundLibrary& sounds) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const auto fileBytes = static_cast<std::uint64_t>(file.tellg());
    file.seekg(0);

    std::string header(headerBytes(), '\0');
    if (fileBytes < header.size() || !file.read(header.data(), header.size())) return false;
    Reader h(header);
    char magic[sizeof kMagic];
    std::uint32_t format = 0, order = 0, keyBytes = 0, pictureCount = 0, soundCount = 0;
    std::uint64_t indexBytes = 0, indexSum = 0;
    // The header was read at the exact length for this build's key, so these reads cannot run
    // short. The key's size is compared before it is used as a length.
    for (char& c : magic) h.pod(c);
    h.pod(format);
    h.pod(order);
    h.pod(keyBytes);
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0 || format != kFormat ||
        order != kByteOrder || keyBytes != key().size())
        return false;
    std::string fileKey(keyBytes, '\0');
    for (char& c : fileKey) h.pod(c);
    h.pod(pictureCount);
    h.pod(soundCount);
    h.pod(indexBytes);
    if (!h.pod(indexSum) || fileKey != key() || pictureCount > kMaxEntries ||
        soundCount > kMaxEntries || indexBytes > kMaxIndexBytes ||
        header.size() + indexBytes > fileBytes)
        return false;

    std::string index(indexBytes, '\0');
    if (!file.read(index.data(), static_cast<std::streamsize>(index.size())) ||
        checksum(index.data(), index.size()) != indexSum)
        return false;
    Reader in(index);
    // The offset is tested first so that the subtraction cannot wrap. In a file of 1000 bytes,
    // offset 900 with 200 bytes fails, as only 100 are left.
    const auto fits = [&](const Slot& s) {
        return s.offset >= header.size() + indexBytes && s.offset <= fileBytes &&
               s.bytes <= fileBytes - s.offset;
    };
    std::vector<PictureInfo> infos(pictureCount);
    std::unordered_map<std::string, Slot> slots;
    for (PictureInfo& info : infos) {
        Slot s;
        if (!in.text(info.name) || !in.pod(info.width) || !in.pod(info.height) ||
            !in.pod(info.pixelsPerUnit) || !in.pod(info.pivot.x) || !in.pod(info.pivot.y))
            return false;
        for (float& b : info.border)
            if (!in.pod(b)) return false;
        // Pixels must take exactly four bytes each: 960 x 540 needs 2073600. A name that occurs
        // twice makes emplace() report false and rejects the whole file.
        if (!in.pod(s.offset) || !in.pod(s.bytes) || !in.pod(s.sum) || !fits(s) || info.width < 0 ||
            info.height < 0 || info.width > kMaxSide || info.height > kMaxSide ||
            s.bytes != static_cast<std::uint64_t>(info.width) * info.height * 4 ||
            !slots.emplace(info.name, s).second)
            return false;
    }
    std::vector<AudioClip> clips(soundCount);
    for (AudioClip& clip : clips) {
        Slot s;
        if (!in.text(clip.name) || !in.pod(clip.sampleRate) || !in.pod(s.offset) ||
            !in.pod(s.bytes) || !in.pod(s.sum) || !fits(s) || s.bytes % sizeof(float) != 0)
            return false;
        clip.samples.resize(s.bytes / sizeof(float));
        if (!readAt(file, s.offset, reinterpret_cast<char*>(clip.samples.data()), s.bytes) ||
            checksum(clip.samples.data(), s.bytes) != s.sum)
            return false;
    }
    // Left-over bytes mean that the counts in the header and the index do not belong together.
    if (!in.done()) return false;

    // All checks are behind this point, so registering cannot stop halfway on bad data. The
    // pictures share one source and with it one open file.
    for (AudioClip& clip : clips) sounds.add(std::move(clip));
    auto source = std::make_shared<CachedPictures>(path, std::move(slots));
    for (const PictureInfo& info : infos) pictures.add(info, source);
    return true;
}

bool ArtCache::save(const std::string& path, const PictureLibrary& pictures,
                    const SoundLibrary& sounds) {
    struct Blob {
        const void* data;
        std::uint64_t bytes;
    };
    // The blobs only point into the two libraries, which must not change until the file is
    // written.
    std::vector<Blob> blobs;
    for (int id = 0; id < pictures.count(); ++id) {
        const Image* image = pictures.pixels(id);
        if (!image) return false;
        blobs.push_back({image->rgba.data(), image->rgba.size()});
    }
    for (const auto& [name, clip] : sounds.clips())
        blobs.push_back({clip->samples.data(), clip->samples.size() * sizeof(float)});

    // The index's size does not depend on the offsets in it: build it twice.
    const auto buildIndex = [&](std::uint64_t dataStart) {
        Writer w;
        // Runs along the data: from 1000, blobs of 400 and 100 bytes get offsets 1000 and 1400.
        // `b` pairs entries with blobs, so both loops must keep the order in which the blobs were
        // gathered.
        std::uint64_t at = dataStart;
        size_t b = 0;
        const auto slot = [&](const Blob& blob) {
            w.pod(at);
            w.pod(blob.bytes);
            w.pod(checksum(blob.data, blob.bytes));
            at += blob.bytes;
        };
        for (int id = 0; id < pictures.count(); ++id) {
            const PictureInfo& info = *pictures.get(id);
            w.text(info.name);
            w.pod(info.width);
            w.pod(info.height);
            w.pod(info.pixelsPerUnit);
            w.pod(info.pivot.x);
            w.pod(info.pivot.y);
            for (const float border : info.border) w.pod(border);
            slot(blobs[b++]);
        }
        for (const auto& [name, clip] : sounds.clips()) {
            w.text(name);
            w.pod(clip->sampleRate);
            slot(blobs[b++]);
        }
        return std::move(w.bytes);
    };
    const std::uint64_t indexBytes = buildIndex(0).size();
    const std::string index = buildIndex(headerBytes() + indexBytes);

    Writer header;
    for (const char c : kMagic) header.pod(c);
    header.pod(kFormat);
    header.pod(kByteOrder);
    header.pod(static_cast<std::uint32_t>(key().size()));
    header.bytes += key();
    header.pod(static_cast<std::uint32_t>(pictures.count()));
    header.pod(static_cast<std::uint32_t>(sounds.clips().size()));
    header.pod(indexBytes);
    header.pod(checksum(index.data(), index.size()));

    // Written beside it and renamed over it: readers never see half a file.
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The process id and a random number keep two launches from writing to one temporary file. It
    // lies in the target's folder because a rename cannot cross file systems.
    const std::string temp =
        path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device()());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(header.bytes.data(), static_cast<std::streamsize>(header.bytes.size()));
        out.write(index.data(), static_cast<std::streamsize>(index.size()));
        for (const Blob& blob : blobs)
            out.write(static_cast<const char*>(blob.data),
                      static_cast<std::streamsize>(blob.bytes));
        // Pushes buffered bytes out before the test, so that a full disk is noticed before the
        // rename.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // The block above has closed the stream by now, so the complete file is what takes the final
    // name.
    fs::rename(temp, path, ec);
    if (!ec) return true;
    fs::remove(temp, ec);
    return false;
}

}  // namespace rb::art
