#pragma once
// A folder whose files outlive the page: kept in the browser's own storage
// (IndexedDB), so that they survive a reload and a closed tab. The files are
// read into the folder once, before the game starts; afterwards save() copies
// what changed back into the browser's storage, in the background, one copy
// at a time (a save asked for during a copy makes one more copy after it).
#include <functional>
#include <string>

namespace rb::web {

class LastingFiles {
public:
    // Makes `folder` lasting and reads its files back; `ready` runs once
    // they are there, with an empty text, or with why the folder is not
    // lasting (the game then runs on, its files kept for this visit only).
    static void open(const std::string& folder,
                     std::function<void(const std::string& error)> ready);
    // Copies the folder's changes into the browser's storage soon.
    static void save();
    // Copies finished since the page loaded, and whether one is under way
    // (the page's tests wait for a save before they reload).
    static int savesDone();
    static bool saving();
};

}  // namespace rb::web
