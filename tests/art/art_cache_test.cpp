// The picture and sound cache: what comes back from the file is what was
// painted, bit for bit; a file that is stale, cut short or damaged anywhere
// is never used, and a picture damaged after the file was opened is painted
// anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "art/art_cache.h"
#include "art/game_art.h"
#include "art/game_pictures.h"
#include "art/game_sounds.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using art::ArtCache;

class TempDir {
public:
    TempDir()
        : path_(fs::temp_directory_path() /
                ("rb-art-cache-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

Image gradient(int w, int h, int seed) {
    Image img(w, h);
    for (size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return img;
}

AudioClip clip(const std::string& name, int samples) {
    AudioClip c;
    c.name = name;
    for (int i = 0; i < samples; ++i)
        c.samples.push_back(static_cast<float>(i % 100) / 100.0f - 0.5f);
    return c;
}

// A small library of pictures and sounds, saved to `path`.
void saveSmall(const std::string& path) {
    PictureLibrary pictures;
    pictures.add("Wide", gradient(30, 10, 1), 80, {0.25f, 0.75f});
    const int panel = pictures.add("Panel", gradient(12, 12, 2), 1);
    pictures.setBorder(panel, 1, 2, 3, 4);
    pictures.add("Nothing", Image(), 100);
    SoundLibrary sounds;
    sounds.add(clip("Click", 500));
    sounds.add(clip("Boom", 44100));
    ASSERT_TRUE(ArtCache::save(path, pictures, sounds));
}

void flipByte(const std::string& path, std::uint64_t at) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(at));
    char c = 0;
    f.read(&c, 1);
    c = static_cast<char>(c ^ 0x40);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(&c, 1);
}

TEST(ArtCache, GivesBackWhatWasSavedWithPixelsReadOnFirstUse) {
    const TempDir dir;
    const std::string path = dir.file(ArtCache::fileName());
    saveSmall(path);
    PictureLibrary pictures;
    SoundLibrary sounds;
    ASSERT_TRUE(ArtCache::load(path, pictures, sounds));
    ASSERT_EQ(pictures.count(), 3);
    EXPECT_EQ(pictures.pixelBytes(), 0u);  // sizes known, nothing read yet

    const PictureInfo& wide = *pictures.get(pictures.find("Wide"));
    EXPECT_EQ(wide.width, 30);
    EXPECT_EQ(wide.height, 10);
    EXPECT_EQ(wide.pixelsPerUnit, 80);
    EXPECT_EQ(wide.pivot, (Vec2{0.25f, 0.75f}));
    const PictureInfo& panel = *pictures.get(pictures.find("Panel"));
    EXPECT_EQ(panel.border[0], 1);
    EXPECT_EQ(panel.border[3], 4);
    EXPECT_EQ(pictures.pixels(pictures.find("Wide"))->rgba, gradient(30, 10, 1).rgba);
    EXPECT_EQ(pictures.pixels(pictures.find("Panel"))->rgba, gradient(12, 12, 2).rgba);
    EXPECT_TRUE(pictures.pixels(pictures.find("Nothing"))->empty());

    // Let go once a texture holds them, and read again when asked.
    pictures.releasePixels(pictures.find("Wide"));
    EXPECT_EQ(pictures.pixelBytes(), 12u * 12 * 4);
    EXPECT_EQ(pictures.pixels(pictures.find("Wide"))->rgba, gradient(30, 10, 1).rgba);

    ASSERT_TRUE(sounds.find("Boom"));
    EXPECT_EQ(sounds.find("Boom")->samples, clip("Boom", 44100).samples);
    EXPECT_EQ(sounds.find("Click")->samples, clip("Click", 500).samples);
}

TEST(ArtCache, PicturesPaintedInMemoryAreKeptWhenReleased) {
    PictureLibrary pictures;
    const int id = pictures.add("Wide", gradient(30, 10, 1));
    pictures.releasePixels(id);  // no source to read them back from
    EXPECT_EQ(pictures.pixels(id)->rgba, gradient(30, 10, 1).rgba);
}

TEST(ArtCache, AFileThatDoesNotAddUpIsNotUsed) {
    const TempDir dir;
    const std::string good = dir.file("good.bin");
    saveSmall(good);
    const auto size = fs::file_size(good);
    const std::uint64_t keyAt = 8 + 12;
    struct Case {
        const char* what;
        std::uint64_t flipAt;  // a byte to change; ~0: none
        std::uint64_t cutTo;   // a length to cut to; ~0: none
    };
    const std::uint64_t none = ~std::uint64_t{0};
    const std::vector<Case> cases{
        {"magic", 1, none},
        {"format", 8, none},
        {"key: another build's painting", keyAt + 3, none},
        {"picture count", keyAt + ArtCache::key().size(), none},
        {"index", keyAt + ArtCache::key().size() + 26, none},
        {"a sound's samples", size - 10, none},
        {"cut inside the index", none, keyAt + ArtCache::key().size() + 40},
        {"cut inside the data", none, size - 1},
        {"empty", none, 0},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string("case.bin"));
        fs::copy_file(good, path, fs::copy_options::overwrite_existing);
        if (c.flipAt != none) flipByte(path, c.flipAt);
        if (c.cutTo != none) fs::resize_file(path, c.cutTo);
        PictureLibrary pictures;
        SoundLibrary sounds;
        EXPECT_FALSE(ArtCache::load(path, pictures, sounds)) << c.what;
        EXPECT_EQ(pictures.count(), 0) << c.what;
        EXPECT_TRUE(sounds.clips().empty()) << c.what;
    }
    PictureLibrary pictures;
    SoundLibrary sounds;
    EXPECT_FALSE(ArtCache::load(dir.file("missing.bin"), pictures, sounds));
    EXPECT_TRUE(ArtCache::load(good, pictures, sounds));
}

// The game's own art: first launch paints and writes, the next reads; what it
// reads is what painting gives, and a picture damaged on disk is painted anew.
TEST(ArtCache, TheGamesArtComesBackAsPaintedAndDamageIsRepainted) {
    const TempDir dir;
    PictureLibrary painted;
    registerGamePictures(painted);

    PictureLibrary first;
    SoundLibrary firstSounds;
    installGameArt(first, firstSounds, dir.str());
    const std::string path = dir.file(ArtCache::fileName());
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(first.pixelBytes(), 0u);  // read back from the file just written
    SoundLibrary synthesized;
    registerGameSounds(synthesized);
    EXPECT_EQ(firstSounds.clips().size(), synthesized.clips().size());

    PictureLibrary later;
    SoundLibrary laterSounds;
    installGameArt(later, laterSounds, dir.str());
    ASSERT_EQ(later.count(), painted.count());
    for (const auto& [name, clip] : synthesized.clips()) {
        ASSERT_TRUE(laterSounds.find(name)) << name;
        EXPECT_EQ(laterSounds.find(name)->samples, clip->samples) << name;
    }
    for (int id = 0; id < painted.count(); ++id) {
        ASSERT_EQ(later.get(id)->name, painted.get(id)->name);
        ASSERT_TRUE(later.pixels(id)) << painted.get(id)->name;
        EXPECT_TRUE(later.pixels(id)->rgba == painted.pixels(id)->rgba) << painted.get(id)->name;
    }

    // Damage the pixels on disk under a library that has the file open.
    PictureLibrary opened;
    SoundLibrary openedSounds;
    ASSERT_TRUE(ArtCache::load(path, opened, openedSounds));
    const std::uint64_t indexSizeAt = 8 + 12 + ArtCache::key().size() + 8;
    std::uint64_t indexBytes = 0;
    {
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(indexSizeAt));
        in.read(reinterpret_cast<char*>(&indexBytes), sizeof indexBytes);
    }
    const std::uint64_t dataStart = indexSizeAt + 16 + indexBytes;
    for (std::uint64_t at = dataStart; at < fs::file_size(path); at += 4096) flipByte(path, at);
    for (const char* name : {"Background3", "White", "ButtonGreen"})
        EXPECT_TRUE(opened.pixels(opened.find(name))->rgba ==
                    painted.pixels(painted.find(name))->rgba)
            << name;
    EXPECT_FALSE(fs::exists(path));  // the next launch writes it anew
}

}  // namespace
}  // namespace rb
