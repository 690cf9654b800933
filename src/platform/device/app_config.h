#pragma once
// The game's settings that belong to no scene: product name, package
// identifier, store host, the maker's developer identifier, ad units. They
// are read from the configuration asset (assets/config.json) the first time
// one is asked for; a user file, when the app names one, overrides single
// values. A setting that neither names reads as the caller's fallback.
#include <string>
#include <string_view>

#include "platform/core/fields.h"

namespace rb {

class AppConfig {
public:
    static AppConfig& shared();

    std::string text(std::string_view key, std::string_view fallback = {});
    // A setting that is a number (the simulated ads SDK's fill and timing).
    double number(std::string_view key, double fallback);

    // Read again on the next question: the asset from this folder, then the
    // user file (empty: none). Bad files are logged and skipped.
    void setSources(std::string assetsDir, std::string userFile);
    // $XDG_CONFIG_HOME/ravelbrook/config.json, or under ~/.config.
    static std::string defaultUserFile();

private:
    void load();
    void merge(const std::string& path, bool mustExist);

    std::string assetsDir_;  // empty: the running game's asset folder
    std::string userFile_;
    bool loaded_ = false;
    Json values_ = Json::object();
};

}  // namespace rb
