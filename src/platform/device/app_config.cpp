/*
 * Answers settings by key from one table that is filled on the first question. load() merges the
 * asset file first and the user file second, so the user's values replace the asset's.
 * setSources() only records the paths and clears the loaded flag; the next text() or number() then
 * reads both files again.
 */
#include "platform/device/app_config.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/content_library.h"
#include "platform/core/runtime.h"

namespace rb {

AppConfig& AppConfig::shared() {
    static AppConfig config;
    return config;
}

void AppConfig::setSources(std::string assetsDir, std::string userFile) {
    assetsDir_ = std::move(assetsDir);
    userFile_ = std::move(userFile);
    loaded_ = false;
}

std::string AppConfig::defaultUserFile() {
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/ravelbrook/config.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/ravelbrook/config.json";
    return {};
}

std::string AppConfig::text(std::string_view key, std::string_view fallback) {
    if (!loaded_) load();
    const auto it = values_.find(std::string(key));
    // Kinds are not converted: a number asked for as text gives the fallback.
    if (it == values_.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

double AppConfig::number(std::string_view key, double fallback) {
    if (!loaded_) load();
    const auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

void AppConfig::load() {
    // Set before any reading, so a missing or bad file is reported once and not retried on each
    // question.
    loaded_ = true;
    values_ = Json::object();
    std::string dir = assetsDir_;
    if (dir.empty() && Runtime::exists()) dir = Runtime::current().content().assetsDir();
    if (!dir.empty()) merge(dir + "/config.json", true);
    if (!userFile_.empty()) merge(userFile_, false);
}

// Only texts and numbers count; anything else in a file is reported and skipped.
void AppConfig::merge(const std::string& path, bool mustExist) {
    auto report = [](const std::string& line) {
        if (Runtime::exists()) Runtime::current().log().write(line);
    };
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (mustExist) report(path + ": no configuration file");
        return;
    }
    std::ifstream in(path);
    // The arguments turn parse exceptions off, so bad input comes back as a discarded value, and
    // allow comments in the file.
    const Json j = Json::parse(in, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        report(path + ": not a JSON object; its settings are ignored");
        return;
    }
    for (const auto& [key, value] : j.items()) {
        // A setting keeps its kind: a text stays a text, a number a number.
        const auto known = values_.find(key);
        // If the asset holds a text and the user file gives 5, the text stays and the mismatch is
        // logged. A boolean over a number passes this test, but the last branch drops it.
        if (known != values_.end() && known->is_string() != value.is_string())
            report(path + ": setting '" + key + "' is not a " +
                   (known->is_string() ? "text" : "numeric value") + "; ignored");
        else if (value.is_string() || value.is_number())
            values_[key] = value;
        else
            report(path + ": setting '" + key + "' is neither a text nor a number; ignored");
    }
}

}  // namespace rb
