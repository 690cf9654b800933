#pragma once
// The game for a fuzz target: headless, on clocks that move only with its
// frames, quiet, and optionally on an assets folder of its own in which a
// target writes the file it fuzzes (the real scenes, templates and data are
// linked in beside it).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "platform/core/clocks.h"

namespace rb::fuzz {

class FuzzHost {
public:
    static constexpr float kFrame = 1.0f / 60;

    // The one host of a fuzz run. It is never destroyed: the engine's own statics
    // may be gone by the time an exit handler would tear it down. Its folder is
    // removed at exit all the same.
    static FuzzHost& shared(bool ownAssets) {
        static FuzzHost* host = [ownAssets] {
            auto* h = new FuzzHost(ownAssets);
            static std::filesystem::path folder;
            folder = h->dir_;
            std::atexit([] {
                std::error_code ec;
                if (!folder.empty()) std::filesystem::remove_all(folder, ec);
            });
            return h;
        }();
        return *host;
    }

    // With ownAssets, the host's assets folder is a fresh one under /tmp.
    explicit FuzzHost(bool ownAssets) {
        namespace fs = std::filesystem;
        GameHostOptions options;
        if (ownAssets) {
            dir_ = fs::temp_directory_path() / ("rb-fuzz-" + std::to_string(::getpid()));
            fs::remove_all(dir_);
            const fs::path real = GameHost::defaultAssetsDir();
            for (const char* folder : {"scenes", "data"}) {
                fs::create_directories(dir_ / folder);
                for (const auto& entry : fs::directory_iterator(real / folder))
                    fs::create_symlink(entry.path(), dir_ / folder / entry.path().filename());
            }
            fs::create_symlink(real / "templates", dir_ / "templates");
            fs::create_symlink(real / "build.json", dir_ / "build.json");
            options.assetsDir = dir_.string();
        }
        options.wallClock = &wall_;
        options.deviceClock = &device_;
        host_ = std::make_unique<GameHost>(options);
        host_->runtime().log().echoToStderr = false;
    }

    GameHost& host() { return *host_; }
    Runtime& runtime() { return host_->runtime(); }
    const std::filesystem::path& assetsDir() const { return dir_; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            wall_.advanceMs(kFrame * 1000.0);
            device_.advanceSeconds(kFrame);
            host_->runtime().runFrame(kFrame);
        }
    }

    // Replaces (never writes through) the file at `relative` under the assets folder.
    void writeAsset(const std::string& relative, const std::uint8_t* data, std::size_t size) {
        const std::filesystem::path path = dir_ / relative;
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
    }

private:
    ManualWallClock wall_;
    ManualDeviceClock device_;
    std::filesystem::path dir_;
    std::unique_ptr<GameHost> host_;
};

}  // namespace rb::fuzz
