#include "services/takeScreenShot.h"

#include "game/shared_words.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/device/app_config.h"
#include "platform/device/screen_capture.h"
#include "platform/input/input.h"

void takeScreenShot::reflect(rb::Fields& f) {
    f("resolution", resolution);
}

std::string takeScreenShot::fileName(const std::string& productName, const std::string& resolution,
                                     int number) {
    return productName + "_ScreenShot-" + resolution + "-" + std::to_string(number) + ".png";
}

// One tool for the whole run: the main menu loaded again brings another
// copy, which leaves before it does anything (with its object's push
// handlers), or one G press would save a file per visit.
void takeScreenShot::onCreated() {
    rb::Runtime& rt = rb::runtime();
    std::vector<takeScreenShot*> tools;
    rt.findObjectsOfType(tools);
    for (takeScreenShot* other : tools)
        if (other != this && other->gameObject().scene() == &rt.persistentScene()) {
            gameObject().setActive(false);
            rt.destroy(gameObject());
            return;
        }
}

void takeScreenShot::onFirstFrame() {
    rb::runtime().keepAcrossLoads(gameObject());
}

void takeScreenShot::onUpdate() {
    if (!rb::Input::exists() || !rb::Input::current().keyPressed("G")) return;
    rb::Runtime& rt = rb::runtime();
    resolution = std::to_string(rt.screenWidth()) + "X" + std::to_string(rt.screenHeight());
    const int number = keys::number.get();
    // The capture service keeps the name a plain file name in its folder,
    // whatever the product name holds.
    rb::ScreenCapture::save(
        fileName(rb::AppConfig::shared().text("productName"), resolution, number));
    keys::number.set(number + 1);
}
