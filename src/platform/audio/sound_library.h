/*
 * Maps clip names to shared, read-only clips. find hands out shared pointers, so a clip stays
 * alive for whoever holds it even after add replaces the entry of the same name.
 */
#pragma once
// Clips registered by name, as pictures are.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace rb {

class SoundLibrary {
public:
    // The name is copied first, because moving the clip into its shared object can leave clip.name
    // empty.
    void add(AudioClip clip) {
        auto name = clip.name;
        clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
    }
    std::shared_ptr<const AudioClip> find(const std::string& name) const {
        const auto it = clips_.find(name);
        return it == clips_.end() ? nullptr : it->second;
    }
    const std::map<std::string, std::shared_ptr<const AudioClip>>& clips() const { return clips_; }
    static SoundLibrary& shared() {
        static SoundLibrary library;
        return library;
    }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace rb
