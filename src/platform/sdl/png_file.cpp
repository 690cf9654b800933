/*
 * Saves through a temporary file: check the target, write and close a hidden file in the same
 * folder, check again, then rename. A failure before the rename leaves the target as it was, and
 * the temporary file is removed.
 */
#include "platform/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace rb {

namespace {

// What may stand at `path`: nothing yet, or a regular file.
bool replaceable(const std::string& path, std::string& why) {
    struct stat st {};
    // lstat looks at a link itself, where stat would report what it points to. A missing folder
    // also gives ENOENT and passes here; mkstemp then fails.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = path + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        why = path + " is a symbolic link; a screenshot never writes through one";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = path + " is not a regular file";
        return false;
    }
    return true;
}

}  // namespace

bool savePng(const Image& image, const std::string& path, std::string* why) {
    std::string reason;
    const auto fail = [&](std::string what) {
        if (why) *why = std::move(what);
        return false;
    };
    if (image.empty()) return fail("no image to save");
    if (path.empty()) return fail("no file name given");
    if (!replaceable(path, reason)) return fail(reason);

    const std::filesystem::path target(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // For shots/a.png this is shots/.a.png.XXXXXX. Staying in the target's folder keeps the rename
    // within one file system, where it is atomic.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp writes the chosen name into its argument, hence the mutable, null-terminated copy.
    // It creates the file readable by its owner only, so the mode is widened next.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return fail(folder.string() + ": cannot write there: " + std::strerror(errno));
    const std::string temp(name.data());
    ::fchmod(fd, 0644);
    std::FILE* file = ::fdopen(fd, "wb");
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (!out) {
        // Once fdopen succeeds, the FILE owns the descriptor; closing both would close it twice.
        if (file)
            std::fclose(file);
        else
            ::close(fd);
        ::unlink(temp.c_str());
        return fail(temp + ": cannot write");
    }
    // The surface borrows the image's pixels without copying or freeing them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    // The 0 leaves the stream open, so the close below happens once and its result is seen;
    // buffered bytes may fail to reach the disk only then.
    const bool written = surface && IMG_SavePNG_RW(surface, out, 0) == 0;
    if (surface) SDL_FreeSurface(surface);
    const bool closed = SDL_RWclose(out) == 0;
    // The check again, just before the rename: the target may have changed meanwhile.
    if (!written || !closed || !replaceable(path, reason) ||
        std::rename(temp.c_str(), path.c_str()) != 0) {
        // A refusal from replaceable has already filled in the reason; other failures have not.
        if (reason.empty()) reason = path + ": cannot write the PNG (" + SDL_GetError() + ")";
        ::unlink(temp.c_str());
        return fail(reason);
    }
    return true;
}

}  // namespace rb
