// Every picture the content names exists, has the size the levels are laid
// out for, and comes out the same on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/game_pictures.h"

namespace rb {
namespace {

// Paints the whole library on the first call and keeps it for the rest of the process, so the
// tests share one painting and references into it stay valid between them.
const PictureLibrary& pictures() {
    static const PictureLibrary library = [] {
        PictureLibrary lib;
        registerGamePictures(lib);
        return lib;
    }();
    return library;
}

// Builds 2 figures x 6 parts x 2 looks = 24 names, from "EnemyHead" and "EnemyHeadAlt" to
// "AllyShinAlt". The empty look gives the plain name.
std::vector<std::string> stickmanNames() {
    std::vector<std::string> names;
    for (const char* who : {"Enemy", "Ally"})
        for (const char* part : {"Head", "Torso", "UpperArm", "Forearm", "Thigh", "Shin"})
            for (const char* look : {"", "Alt"}) names.push_back(std::string(who) + part + look);
    return names;
}

// Names in this list are checked for a visible image only; a size is checked just for those that
// also appear in the table of WorldSizesMatchTheLevelScale.
const std::vector<std::string> kWorldNames{"ArcherHead",
                                           "ArcherBody",
                                           "ArcherArm",
                                           "ArcherLeg",
                                           "Bow",
                                           "BowString",
                                           "Arrow",
                                           "UltraKnife",
                                           "Knife",
                                           "Bomb",
                                           "BombLit",
                                           "Balloon",
                                           "BalloonString",
                                           "WoodCrate",
                                           "TNT",
                                           "Stone",
                                           "WoodPlank",
                                           "Wheel",
                                           "Platform",
                                           "Wall",
                                           "RopeLink",
                                           "SpikeBall",
                                           "DoorWing",
                                           "PressureButton",
                                           "Portal",
                                           "PortalOff",
                                           "Apple",
                                           "Watermelon",
                                           "Relauncher",
                                           "ExtraArrow",
                                           "Border",
                                           "Ground",
                                           "Dot",
                                           "TouchMarker",
                                           "PowerBar",
                                           "AimArrow",
                                           "Blood",
                                           "Pop",
                                           "Explosion",
                                           "Spark",
                                           "Smoke",
                                           "BowLimb",
                                           "PowerFrame",
                                           "PowerFill",
                                           "Rope",
                                           "RopeHook",
                                           "PressureButtonDown",
                                           "PortalExit",
                                           "PortalSwitch",
                                           "Water",
                                           "Ball"};

// Two tests read this list: a name added here must have a visible image and also be registered at
// exactly 1 pixel per unit.
const std::vector<std::string> kInterfaceNames{"Panel",
                                               "PanelDark",
                                               "ButtonGreen",
                                               "ButtonBlue",
                                               "ButtonRed",
                                               "ButtonYellow",
                                               "ButtonRound",
                                               "IconPause",
                                               "IconPlay",
                                               "IconRestart",
                                               "IconHome",
                                               "IconNext",
                                               "IconArrow",
                                               "IconBomb",
                                               "IconBalloon",
                                               "IconKnife",
                                               "IconLock",
                                               "IconClose",
                                               "IconShare",
                                               "IconStar",
                                               "IconSound",
                                               "StarFull",
                                               "StarEmpty",
                                               "HeartFull",
                                               "HeartEmpty",
                                               "Coin",
                                               "Highlight",
                                               "Ribbon",
                                               "LevelButton",
                                               "LevelButtonLocked",
                                               "ProgressBarBack",
                                               "ProgressBarFill",
                                               "Slider",
                                               "SliderKnob",
                                               "White"};

// Throws on an unknown name instead of returning null, so a misspelt name fails the test with that
// name in the message rather than crashing on a null pointer. The reference points into the shared
// library and needs no copy.
const PictureInfo& get(const std::string& name) {
    const PictureInfo* info = pictures().get(pictures().find(name));
    if (!info) throw std::runtime_error("no picture " + name);
    return *info;
}

// Looks at the alpha bytes alone, which sit at 3, 7, 11 and so on in RGBA order. One pixel with
// alpha above 16 of 255 is enough; fainter traces don't count, and an empty image gives false.
bool hasVisiblePixels(const Image& img) {
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] > 16) return true;
    return false;
}

TEST(GamePictures, EveryNameIsRegisteredWithAVisibleImage) {
    std::vector<std::string> all = stickmanNames();
    all.insert(all.end(), kWorldNames.begin(), kWorldNames.end());
    all.insert(all.end(), kInterfaceNames.begin(), kInterfaceNames.end());
    // The backgrounds are numbered from 1, so this asks for Background1 to Background6.
    for (int act = 1; act <= 6; ++act) all.push_back("Background" + std::to_string(act));
    for (const std::string& name : all) {
        const int id = pictures().find(name);
        // This must stop the test, not just record a failure, because the id is used on the next
        // line to fetch pixels that are then dereferenced.
        ASSERT_GE(id, 0) << name;
        const Image& img = *pictures().pixels(id);
        EXPECT_FALSE(img.empty()) << name;
        // Four bytes per pixel with no padding between rows. The width is widened first so that
        // the whole product is computed as size_t.
        EXPECT_EQ(img.rgba.size(), size_t(img.width) * img.height * 4) << name;
        EXPECT_TRUE(hasVisiblePixels(img)) << name;
    }
}

TEST(GamePictures, WorldSizesMatchTheLevelScale) {
    // A negative width or height means that side is not checked: the Arrow row fixes its length of
    // 1.5 units and leaves its thickness open.
    struct Size {
        const char* name;
        float width, height;  // world units
    };
    const std::vector<Size> sizes{{"EnemyHead", 0.55f, 0.55f},
                                  {"AllyTorso", 0.3f, 0.9f},
                                  {"EnemyUpperArm", 0.22f, 0.55f},
                                  {"AllyShinAlt", 0.22f, 0.55f},
                                  {"Arrow", 1.5f, -1},
                                  {"Knife", 1.0f, -1},
                                  {"Bow", -1, 1.45f},
                                  {"Balloon", 0.8f, 1.0f},
                                  {"WoodCrate", 1, 1},
                                  {"TNT", 1, 1},
                                  {"Stone", 1, 1},
                                  {"WoodPlank", 4, 0.4f},
                                  {"Wheel", 1, 1},
                                  {"Platform", 4, 0.5f},
                                  {"Wall", 1, 1},
                                  {"RopeLink", 0.3f, 0.12f},
                                  {"SpikeBall", 1, 1},
                                  {"DoorWing", 0.3f, 2},
                                  {"PressureButton", 1, 0.3f},
                                  {"PressureButtonDown", 1, 0.3f},
                                  {"Portal", 1.5f, 1.5f},
                                  {"PortalExit", 1.5f, 1.5f},
                                  {"PortalSwitch", 1.5f, 1.5f},
                                  {"Relauncher", 1.5f, 1.5f},
                                  {"ExtraArrow", 1.2f, 1.2f},
                                  {"Apple", 0.7f, 0.7f},
                                  {"Ground", 2, 1},
                                  {"Dot", 0.3f, 0.3f},
                                  {"PowerBar", 2, 0.2f},
                                  {"Explosion", 3, 3},
                                  {"Background1", 48, 27},
                                  {"Background6", 48, 27}};
    for (const Size& s : sizes) {
        const PictureInfo& p = get(s.name);
        // The allowance is one and a half pixels turned into world units, so coarser pictures get
        // more room. At 20 pixels per unit it is 1.5 / 20 = 0.075 units.
        const float tolerance = 1.5f / p.pixelsPerUnit;  // rounding to whole pixels
        // Skips a side marked -1, which no real size could match.
        if (s.width > 0) {
            EXPECT_NEAR(p.width / p.pixelsPerUnit, s.width, tolerance) << s.name;
        }
        if (s.height > 0) {
            EXPECT_NEAR(p.height / p.pixelsPerUnit, s.height, tolerance) << s.name;
        }
    }
    // The table above fixes only the ratio of pixels to scale, so the resolution itself is checked
    // here: 960 x 540 over 48 x 27 units comes to 20 pixels per unit.
    EXPECT_EQ(get("Background3").width, 960);
    EXPECT_EQ(get("Background3").height, 540);
}

TEST(GamePictures, InterfacePicturesAreInCanvasPixels) {
    // With one pixel per unit, the pixel size of an interface picture is also its size in canvas
    // units, so painting it larger makes it larger on screen unless its box sets the size.
    for (const std::string& name : kInterfaceNames) EXPECT_EQ(get(name).pixelsPerUnit, 1) << name;
    EXPECT_EQ(get("White").width, 4);
    const Image& white = *pictures().pixels(pictures().find("White"));
    // Covers alpha as well as colour, so every pixel must be opaque white. The assertion stops at
    // the first wrong byte instead of reporting each one.
    for (size_t i = 0; i < white.rgba.size(); ++i) ASSERT_EQ(white.rgba[i], 255);
}

// Pivots are fractions of the picture's size, not pixels: {0, 0.5} is the middle of the left edge
// and {0.5, 0.5} the centre. Moving one shifts where the picture lands and the point it turns
// about, even if its pixels stay the same.
TEST(GamePictures, PivotsWhereTheGameHoldsThem) {
    EXPECT_EQ(get("PowerBar").pivot, (Vec2{0, 0.5f}));
    EXPECT_EQ(get("Arrow").pivot, (Vec2{0.5f, 0.5f}));
    // The bow turns about its grip, on its +x side.
    EXPECT_GT(get("Bow").pivot.x, 0.7f);
    EXPECT_NEAR(get("Bow").pivot.y, 0.5f, 1e-6f);
}

// Borders mark the strips that keep their size while the middle stretches. Each must be above
// zero, and opposite ones together must stay below the picture's size: a 12 pixel width with
// borders of 1 and 3 leaves 8 to stretch, while 6 and 6 would leave none and fail.
TEST(GamePictures, StretchablePiecesHaveBordersThatFit) {
    for (const char* name :
         {"Panel", "PanelDark", "ButtonGreen", "ButtonBlue", "ButtonRed", "ButtonYellow", "Ribbon",
          "ProgressBarBack", "ProgressBarFill", "Slider", "Platform"}) {
        const PictureInfo& p = get(name);
        for (const float b : p.border) EXPECT_GT(b, 0) << name;
        // Entries 0 and 2 are the horizontal pair and 1 and 3 the vertical pair, so the order
        // matters when borders are set.
        EXPECT_LT(p.border[0] + p.border[2], p.width) << name;
        EXPECT_LT(p.border[1] + p.border[3], p.height) << name;
    }
}

TEST(GamePictures, TransparentEdgesCarryTheNeighbouringColour) {
    // Linear filtering mixes in the colour of invisible pixels next to visible
    // ones; black there would draw a dark fringe around the balloon.
    const Image& img = *pictures().pixels(pictures().find("Balloon"));
    int checked = 0;
    // Both loops leave out the outermost pixels, which keeps the look at x + 1 inside the row: in
    // a 10 pixel wide image x runs from 1 to 8 and the neighbour reaches 9 at most.
    for (int y = 1; y + 1 < img.height; ++y)
        for (int x = 1; x + 1 < img.width; ++x) {
            const std::uint8_t* px = img.at(x, y);
            // Keeps only fully transparent pixels whose right neighbour has alpha of 128 or more,
            // which are those just outside a left-hand edge. Other sides of the outline are not
            // examined.
            if (px[3] != 0 || img.at(x + 1, y)[3] < 128) continue;
            // Any colour but pure black passes; the test does not compare it with the neighbour's
            // own colour.
            EXPECT_GT(px[0] + px[1] + px[2], 0) << x << "," << y;
            ++checked;
        }
    // If the edge were painted so softly that no pixel met the condition, the loop would check
    // nothing and pass, so a handful of hits is required.
    EXPECT_GT(checked, 5);
}

// Paints everything a second time in the same process and compares by id. Registration order
// therefore has to repeat too, and state carried over from the first painting, such as a random
// generator that is not reseeded, would show up as a difference.
TEST(GamePictures, PaintingIsDeterministic) {
    PictureLibrary again;
    registerGamePictures(again);
    // Equal counts are asserted first because each id below is looked up in both libraries without
    // a null check.
    ASSERT_EQ(again.count(), pictures().count());
    for (int id = 0; id < again.count(); ++id) {
        const PictureInfo& a = *pictures().get(id);
        const PictureInfo& b = *again.get(id);
        EXPECT_EQ(a.name, b.name);
        // Comparing inside EXPECT_TRUE keeps a failure to the picture's name; EXPECT_EQ would try
        // to print the contents of both pixel arrays.
        EXPECT_TRUE(pictures().pixels(id)->rgba == again.pixels(id)->rgba) << a.name;
    }
}

}  // namespace
}  // namespace rb
