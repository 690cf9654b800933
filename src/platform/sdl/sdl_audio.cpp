/*
 * Opens the mixer, converts each clip to the device's format on first use, and plays the result on
 * mixer channels. Sounds and music share one cache of converted clips but use separate channel
 * groups. The sdlAudio_ and open_ flags record how far the constructor got, so the destructor
 * undoes just that and playback does nothing without a device.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/sdl_log.h"

namespace rb {
namespace {

// One line per process, however many outputs are made.
void logSilentOnce(const std::string& why) {
    static bool said = false;
    if (said) return;
    said = true;
    sdlLog("sound off: " + why);
}

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

SdlAudio::SdlAudio(int channels) {
    // SDL picks the driver itself and honours SDL_AUDIODRIVER (dummy included).
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logSilentOnce(std::string("no audio driver: ") + SDL_GetError());
        return;
    }
    sdlAudio_ = true;
    // The device may choose another rate or channel count, so what it really uses is queried below
    // and convert targets that.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
        logSilentOnce(std::string("no audio device: ") + Mix_GetError());
        return;
    }
    int channelsOut = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency_, &format, &channelsOut) == 0) {
        Mix_CloseAudio();
        logSilentOnce(std::string("audio device gave no format: ") + Mix_GetError());
        return;
    }
    format_ = format;
    deviceChannels_ = channelsOut;
    // One more than asked for, as channel 0 is kept for music: 32 gives channels 0 to 32, with
    // sounds on 1 to 32. The minimum of 2 leaves at least one for sounds.
    const int allocated = Mix_AllocateChannels(std::max(2, channels + 1));
    Mix_GroupChannel(kMusicChannel, kMusicGroup);
    Mix_GroupChannels(kMusicChannel + 1, allocated - 1, kSoundGroup);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    // Playback stops first because the mixer reads straight from the cached buffers.
    if (open_) Mix_HaltChannel(-1);
    cache_.clear();  // chunks go before the device
    if (open_) Mix_CloseAudio();
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::convert(const AudioClip& clip, std::vector<unsigned char>& pcm) const {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, format_, deviceChannels_, frequency_);
    if (!stream) return false;
    // Out-of-range or broken samples would wrap around into loud clicks.
    std::vector<float> clean(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), clean.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    bool ok = SDL_AudioStreamPut(stream, clean.data(),
                                 static_cast<int>(clean.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        pcm.resize(static_cast<size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
        const int got = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
        ok = got >= 0;
        pcm.resize(ok ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return ok && !pcm.empty();
}

// Returns the cached chunk or converts the clip now; null means the conversion failed. The cache
// keeps ownership, so the pointer lasts only as long as its entry.
Mix_Chunk* SdlAudio::chunkFor(const AudioClip& clip) {
    if (const auto it = cache_.find(&clip); it != cache_.end()) {
        const Converted& c = it->second;
        if (c.samples == clip.samples.data() && c.count == clip.samples.size() &&
            c.rate == clip.sampleRate)
            return c.chunk.get();
        cache_.erase(it);  // another clip now lives at this address
        std::erase(cacheOrder_, &clip);
    }
    // Checked before inserting, so the cache stays within kCacheLimit. Eviction follows insertion
    // order, since a hit does not move a clip back. Freeing a chunk that is still sounding makes
    // SDL_mixer halt its channel.
    if (cache_.size() >= kCacheLimit) {
        // Never the music that is playing.
        if (cacheOrder_.front() == looping_) {
            cacheOrder_.push_back(cacheOrder_.front());
            cacheOrder_.pop_front();
        }
        cache_.erase(cacheOrder_.front());
        cacheOrder_.pop_front();
    }
    Converted c;
    c.samples = clip.samples.data();
    c.count = clip.samples.size();
    c.rate = clip.sampleRate;
    if (convert(clip, c.pcm)) {
        ++conversions_;
        // The chunk points into pcm without copying it, so the two must live together in one
        // entry. Moving the entry into the cache keeps the vector's buffer where it is, and the
        // pointer stays good.
        c.chunk.reset(Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size())));
    }
    // A failure is kept too, so it is reported once and not retried.
    if (!c.chunk) sdlLog("cannot convert sound \"" + clip.name + "\": " + SDL_GetError());
    Mix_Chunk* chunk = c.chunk.get();
    cache_.emplace(&clip, std::move(c));
    cacheOrder_.push_back(&clip);
    return chunk;
}

void SdlAudio::play(const AudioClip& clip, float volume) {
    // The negated comparison also turns away a NaN volume.
    if (!open_ || clip.samples.empty() || clip.sampleRate <= 0 || !(volume > 0)) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(kSoundGroup);
    // With all sound channels busy, the one started longest ago is cut off. Only the sound group
    // is searched, so music is never taken.
    if (channel < 0) channel = Mix_GroupOldest(kSoundGroup);
    if (channel < 0) return;
    // The volume is set before the start so no buffer plays at the old one.
    Mix_HaltChannel(channel);
    // Scales 0..1 to the mixer's range, so 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, 0) >= 0) ++started_;
}

void SdlAudio::playLoop(const AudioClip& clip, float volume) {
    if (!open_ || clip.samples.empty() || clip.sampleRate <= 0) return;
    const int level =
        static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Asking for the clip that is already looping only changes its level, so the music does not
    // start over.
    if (looping_ == &clip && Mix_Playing(kMusicChannel)) {
        Mix_Volume(kMusicChannel, level);
        return;
    }
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    Mix_HaltChannel(kMusicChannel);
    Mix_Volume(kMusicChannel, level);
    // The -1 repeats without end. If the start fails, both pointers are cleared, so they never
    // name music that did not begin.
    looping_ = Mix_PlayChannel(kMusicChannel, chunk, -1) >= 0 ? &clip : nullptr;
    loopChunk_ = looping_ ? chunk : nullptr;
}

// Remembering the clip is not enough, since the channel can stop by itself; its state and current
// chunk are checked too.
bool SdlAudio::loopPlaying() const {
    return open_ && looping_ && Mix_Playing(kMusicChannel) != 0 &&
           Mix_GetChunk(kMusicChannel) == loopChunk_;
}

void SdlAudio::stopLoop() {
    if (open_) Mix_HaltChannel(kMusicChannel);
    looping_ = nullptr;
    loopChunk_ = nullptr;
}

}  // namespace rb
