#pragma once
// The screenshot tool: lives across scenes and saves a numbered PNG of the
// screen whenever the G key goes down, named by the product name, the screen
// size and the running number "number".
#include <string>

#include "platform/core/behaviour.h"

class takeScreenShot : public rb::Behaviour {
public:
    const char* typeName() const override { return "takeScreenShot"; }
    void reflect(rb::Fields& f) override;
    void onCreated() override;
    void onFirstFrame() override;
    void onUpdate() override;

    std::string resolution;  // the last screen size captured, width + "X" + height

    // productName + "_ScreenShot-" + resolution + "-" + number + ".png"
    static std::string fileName(const std::string& productName, const std::string& resolution,
                                int number);
};
