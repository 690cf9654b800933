/*
 * Hands the folder work to the page's script and brings its answer back. open() stores the
 * callback and starts the script, which reports through rb_lasting_ready.
 */
#include "platform/web/lasting_files.h"

#include <emscripten.h>

#include <utility>

// The page's side: lasting_files.js.
extern "C" {
void rb_lasting_open(const char* folder);
void rb_lasting_save();
int rb_lasting_saves();
int rb_lasting_busy();
}

namespace rb::web {
namespace {

std::function<void(const std::string&)>& readyCall() {
    static std::function<void(const std::string&)> ready;
    return ready;
}

}  // namespace
}  // namespace rb::web

extern "C" EMSCRIPTEN_KEEPALIVE void rb_lasting_ready(const char* error) {
    // Moved out first, so that a callback which calls open() again does not overwrite itself while
    // running.
    auto ready = std::move(rb::web::readyCall());
    if (ready) ready(error ? error : "");
}

namespace rb::web {

void LastingFiles::open(const std::string& folder,
                        std::function<void(const std::string& error)> ready) {
    // Stored before the script starts, so even an immediate answer finds it.
    readyCall() = std::move(ready);
    rb_lasting_open(folder.c_str());
}

void LastingFiles::save() {
    rb_lasting_save();
}

int LastingFiles::savesDone() {
    return rb_lasting_saves();
}

bool LastingFiles::saving() {
    return rb_lasting_busy() != 0;
}

}  // namespace rb::web
