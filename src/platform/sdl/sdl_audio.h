#pragma once
// Plays AudioClips through SDL2_mixer. Without an audio device (headless
// machines, CI) it stays silent: one log line, then every play is a no-op.
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

struct Mix_Chunk;

namespace rb {

class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(int channels = 32);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts the clip on a free channel (or the oldest busy one) at volume 0..1.
    void play(const AudioClip& clip, float volume) override;
    // Music has a channel of its own, which sounds never take.
    void playLoop(const AudioClip& clip, float volume) override;
    void stopLoop() override;
    // Whether music is playing now.
    bool loopPlaying() const;
    // Whether a device is open (sounds are heard).
    bool active() const { return open_; }
    int started() const { return started_; }
    int conversions() const { return conversions_; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    // A clip converted to the device's format. The clip's address is the key;
    // its sample buffer and rate tell whether the clip at that address is
    // still the one converted.
    struct Converted {
        const float* samples = nullptr;
        std::size_t count = 0;
        int rate = 0;
        std::vector<unsigned char> pcm;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // null when it could not be made
    };
    Mix_Chunk* chunkFor(const AudioClip& clip);
    bool convert(const AudioClip& clip, std::vector<unsigned char>& pcm) const;

    bool sdlAudio_ = false;
    bool open_ = false;
    int frequency_ = 0;
    unsigned short format_ = 0;
    int deviceChannels_ = 0;
    std::unordered_map<const AudioClip*, Converted> cache_;
    std::deque<const AudioClip*> cacheOrder_;
    int started_ = 0;
    int conversions_ = 0;
    const AudioClip* looping_ = nullptr;
    const Mix_Chunk* loopChunk_ = nullptr;
    static constexpr int kMusicChannel = 0;
    static constexpr int kMusicGroup = 1;
    static constexpr int kSoundGroup = 0;
    static constexpr std::size_t kCacheLimit = 256;
};

}  // namespace rb
