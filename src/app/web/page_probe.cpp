/*
 * Answers one-line questions about the running game with JSON text. answerProbe() splits the line
 * into its first word, the rest, and the rest's words; answer() picks the case by the first word
 * and reads the runtime, the store or the interface. Expected failures become an error object
 * through failure(), and a standard exception thrown on the way is turned into one as well.
 */
#include "app/web/page_probe.h"

#include <sstream>
#include <vector>

#include "app/aim_drag.h"
#include "app/field_path.h"
#include "app/web/browser_game.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "platform/web/browser_page.h"
#include "platform/web/lasting_files.h"

namespace rb {

namespace {

Json failure(const std::string& why) {
    return {{"error", why}};
}

// The object TARGET names, or a component's object.
GameObject* objectOf(Object* target) {
    // A null target fails both casts and gives null, so callers may pass on a failed lookup
    // unchecked.
    if (auto* o = dynamic_cast<GameObject*>(target)) return o;
    if (auto* c = dynamic_cast<Component*>(target)) return &c->gameObject();
    return nullptr;
}

// Turns canvas pixels into page pixels: with a ratio of 2, (300, 120) becomes (150, 60).
Json pagePoint(Vec2 window) {
    const float ratio = web::BrowserPage::canvasPixelsPerPagePixel();
    return Json::array({window.x / ratio, window.y / ratio});
}

Json answer(BrowserGame& game, const std::string& what, const std::vector<std::string>& words,
            const std::string& rest) {
    GameHost& host = game.host();
    Runtime& rt = host.runtime();
    std::string error;
    if (what == "scene") return {{"scene", rt.activeScene().name()}};
    if (what == "saved") {
        return {{"saves", web::LastingFiles::savesDone()},
                {"saving", web::LastingFiles::saving()},
                {"lasting", game.lasting()}};
    }
    // The questions above take no argument and those below need one, so an unknown word standing
    // alone is also answered with this message.
    if (rest.empty()) return failure("'" + what + "' needs a name");
    if (what == "pref") return {{"value", rt.prefs().getInt(rest, 0)}};
    FieldPath path(rt);
    if (what == "field") {
        Json value;
        if (!path.read(rest, value, error)) return failure(error);
        return {{"value", value}};
    }
    if (what == "active" || what == "button") {
        Object* target = path.target(rest, error);
        GameObject* o = objectOf(target);
        // The error text is empty when the path lookup reported nothing, so a message is made
        // here.
        if (!o || o->destroyed())
            return failure(error.empty() ? "'" + rest + "' names nothing" : error);
        if (what == "active") return {{"value", o->activeInHierarchy()}};
        const Button* button = o->getComponent<Button>();
        if (!button || !o->activeInHierarchy())
            return failure("'" + rest + "' is not an active button");
        const Json p = pagePoint(host.ui().buttonCenterInWindow(*button));
        return {{"x", p[0]}, {"y", p[1]}};
    }
    if (what == "aim") {
        if (words.size() != 2) return failure("aim takes ANGLE STRENGTH");
        AimDrag drag;
        // std::stof throws when a word does not start with a number; answerProbe() catches that.
        if (!aimDrag(host, std::stof(words[0]), std::stof(words[1]), drag, error))
            return failure(error);
        const CanvasMapping m = referenceCanvas(host);
        return {{"start", pagePoint(m.referenceTopLeftToWindow(drag.start))},
                {"end", pagePoint(m.referenceTopLeftToWindow(drag.end))}};
    }
    return failure("no question '" + what + "'");
}

}  // namespace

std::string answerProbe(BrowserGame& game, const std::string& question) {
    std::istringstream in(question);
    std::string what;
    in >> what;
    std::string rest;
    // Only the leading blanks are skipped, so a name may contain spaces: "pref  Best Score" gives
    // "pref" and "Best Score".
    std::getline(in >> std::ws, rest);
    std::vector<std::string> words;
    std::istringstream again(rest);
    for (std::string w; again >> w;) words.push_back(w);
    try {
        return jsonText(answer(game, what, words, rest));
    } catch (const std::exception& e) {
        return jsonText(failure(std::string("cannot answer '") + question + "': " + e.what()));
    }
}

}  // namespace rb
