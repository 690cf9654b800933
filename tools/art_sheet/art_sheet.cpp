// Paints every game picture and writes what they look like as PNG files:
// labelled contact sheets by group, each act background, and mock screens that
// place the pictures at their true on-screen size (40 px per metre on the
// 1920 x 1080 reference). Also writes each sound as a WAV file.
//
//   art_sheet [output directory, default /tmp/art] [contact sheet zoom, default 1]
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/game_pictures.h"
#include "art/game_sounds.h"
#include "platform/sdl/png_file.h"

namespace {

using rb::Image;
using rb::PictureInfo;
using rb::PictureLibrary;
using rb::Vec2;

// Colour with straight alpha: r, g and b are not multiplied by a, and all four run from 0 to 1.
// The blending and sampling below do the weighting by alpha themselves, so a premultiplied colour
// passed in would come out too dark.
struct Rgba {
    float r, g, b, a;
};

// Does no bounds check, so the caller must keep x and y inside the image, as sample does by
// skipping outside neighbours.
Rgba read(const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Blends c over the pixel already there. Positions outside the image are ignored, so callers may
// draw past the edges. Dropping c.a <= 0 also keeps oa above zero for the division in ch. For
// example, white at alpha 0.5 over opaque black gives oa = 1 and channels of 0.5, stored as 128.
void over(Image& dst, int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= dst.width || y >= dst.height || c.a <= 0) return;
    std::uint8_t* p = dst.at(x, y);
    const float da = p[3] / 255.0f;
    const float oa = c.a + da * (1 - c.a);
    const auto ch = [&](float s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround(
            std::clamp((s * c.a + d / 255.0f * da * (1 - c.a)) / oa, 0.0f, 1.0f) * 255));
    };
    p[0] = ch(c.r, p[0]);
    p[1] = ch(c.g, p[1]);
    p[2] = ch(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

// Bilinear sample with premultiplied weights, transparent outside.
Rgba sample(const Image& img, float u, float v) {
    // Pixel centres lie at half coordinates, so the shift makes whole numbers fall on centres: u =
    // 0.5 reads column 0 alone, while u = 1 gives x0 = 0 and fx = 0.5, an even mix of columns 0
    // and 1.
    u -= 0.5f, v -= 0.5f;
    // Floor, not a plain cast, because a cast rounds towards zero: -0.25 must give column -1 with
    // fx = 0.75, not column 0 with a negative weight.
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const float fx = u - x0, fy = v - y0;
    float r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int x = x0 + i, y = y0 + j;
            // A skipped neighbour still counts as transparent, since its weight is simply missing
            // from the sum. That fades alpha over the picture's border and gives turned pictures
            // soft edges.
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            const float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const Rgba c = read(img, x, y);
            // Weighting colour by alpha keeps the hidden colour of transparent pixels from
            // bleeding into the edges; the division by a at the end turns the sum back into
            // straight alpha.
            r += c.r * c.a * w, g += c.g * c.a * w, b += c.b * c.a * w, a += c.a * w;
        }
    if (a <= 0) return {0, 0, 0, 0};
    return {r / a, g / a, b / a, a};
}

// Draws a picture with its pivot at (x, y) in dst pixels, scaled and turned
// (degrees, counter-clockwise as in the world), like the game's sprite renderer.
void drawPicture(Image& dst, const PictureLibrary& lib, const PictureInfo& pic, Vec2 at,
                 float scale, float degrees = 0, bool mirror = false) {
    // The lookup result is dereferenced unchecked, so pic must be registered in lib under its own
    // name. The scale must be above zero, because the loop divides by it.
    const Image& img = *lib.pixels(lib.find(pic.name));
    const float c = std::cos(degrees * rb::kDegToRad), s = std::sin(degrees * rb::kDegToRad);
    // The pivot is a fraction of the picture with y upwards, while image rows run downwards: a
    // pivot y of 1 is the top row, 0 the bottom edge.
    const float pivotX = pic.pivot.x * img.width, pivotY = (1 - pic.pivot.y) * img.height;
    // With the pivot inside the picture, no pixel lies farther from it than the diagonal, whatever
    // the angle; the 2 leaves room for the soft edge. A 30 x 40 picture at scale 2 reaches (50 +
    // 2) * 2 = 104 pixels each way.
    const float reach = (std::hypot(img.width, img.height) + 2) * scale;
    const int x0 = static_cast<int>(at.x - reach), x1 = static_cast<int>(at.x + reach);
    const int y0 = static_cast<int>(at.y - reach), y1 = static_cast<int>(at.y + reach);
    for (int y = std::max(0, y0); y < std::min(dst.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(dst.width, x1); ++x) {
            // Screen y is down; world rotation is counter-clockwise with y up.
            const float dx = (x + 0.5f - at.x) / scale, dy = (y + 0.5f - at.y) / scale;
            // Works backwards from each target pixel to its source point, so turning or enlarging
            // leaves no holes. At 90 degrees c = 0 and s = 1, so a pixel one above the pivot (dy =
            // -1) reads lx = 1: the picture's right side points up.
            float lx = dx * c - dy * s, ly = dx * s + dy * c;
            // Flips after the rotation is undone, so the mirroring is about the pivot along the
            // picture's own x axis and not the screen's.
            if (mirror) lx = -lx;
            const Rgba px = sample(img, pivotX + lx, pivotY + ly);
            over(dst, x, y, px);
        }
}

// The right and bottom edges are exclusive, and the rectangle is clipped to the image. The colour
// is blended, so one with alpha below 1 tints what is there.
void fillRect(Image& dst, int x0, int y0, int x1, int y1, Rgba c) {
    for (int y = std::max(0, y0); y < std::min(dst.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(dst.width, x1); ++x) over(dst, x, y, c);
}

// Puts a pattern behind pictures so that their transparent parts show. The squares are 12 pixels
// wide and counted from the rectangle's own corner: offset (12, 0) gives 1, the lighter or darker
// neighbour of (0, 0), and (12, 12) gives 2, the same shade again.
void checker(Image& dst, int x0, int y0, int x1, int y1) {
    for (int y = std::max(0, y0); y < std::min(dst.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(dst.width, x1); ++x) {
            const bool odd = ((x - x0) / 12 + (y - y0) / 12) % 2;
            over(dst, x, y, odd ? Rgba{0.42f, 0.52f, 0.62f, 1} : Rgba{0.48f, 0.58f, 0.68f, 1});
        }
}

// Holds the font library and one font for as long as labels are needed. Text is optional: if
// either fails to load, font_ stays null, width returns 0 and draw does nothing, so the sheets are
// still made. Pass it by reference, since the destructor closes the font.
class Labels {
public:
    Labels() {
        if (TTF_Init() == 0)
            font_ = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 14);
    }
    // The font has to be closed before the library that owns its resources shuts down.
    ~Labels() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    int width(const std::string& text) const {
        int w = 0, h = 0;
        if (font_) TTF_SizeUTF8(font_, text.c_str(), &w, &h);
        return w;
    }
    void draw(Image& dst, const std::string& text, int x, int y) const {
        if (!font_) return;
        SDL_Surface* raw =
            TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) return;
        // Converts to a fixed byte order so that p[0] to p[3] below are red, green, blue and alpha
        // on any machine. The result is a new surface, so raw is freed before the check and is
        // released even when the conversion fails.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!s) return;
        for (int j = 0; j < s->h; ++j)
            for (int i = 0; i < s->w; ++i) {
                // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes.
                const auto* p = static_cast<const std::uint8_t*>(s->pixels) + j * s->pitch + i * 4;
                // The shadow falls one pixel right and down, on a pixel the loops reach later. The
                // glyph is therefore drawn over its own shadow, and both passes fit in one.
                over(dst, x + i + 1, y + j + 1, {0, 0, 0, p[3] / 255.0f * 0.8f});
                over(dst, x + i, y + j,
                     {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
            }
        SDL_FreeSurface(s);
    }

private:
    TTF_Font* font_ = nullptr;
};

// Shelf-packs the pictures, each scaled, with its name and size under it.
Image contactSheet(const PictureLibrary& lib, const std::vector<int>& ids, float scale,
                   const Labels& labels, int sheetWidth = 1600) {
    struct Cell {
        int id, x, y, w, h;
    };
    std::vector<Cell> cells;
    int x = 10, y = 10, rowH = 0;
    for (const int id : ids) {
        const PictureInfo& p = *lib.get(id);
        const int pw = static_cast<int>(p.width * scale), ph = static_cast<int>(p.height * scale);
        // The cell has 8 pixels of margin round the picture and 36 below for two lines of text. A
        // 100 x 50 picture at scale 2 with a shorter name takes 200 + 16 = 216 by 100 + 16 + 36 =
        // 152.
        const int w = std::max(pw, labels.width(p.name) + 4) + 16, h = ph + 16 + 36;
        // Starts a new row when the cell would cross the right margin: at x = 1400 a cell 216 wide
        // ends at 1616, past 1590. The test x > 10 lets a cell wider than the sheet stay first in
        // its row instead of leaving an empty row above it.
        if (x + w > sheetWidth - 10 && x > 10) x = 10, y += rowH + 10, rowH = 0;
        cells.push_back({id, x, y, w, h});
        x += w + 10;
        rowH = std::max(rowH, h);
    }
    Image sheet(sheetWidth, y + rowH + 10);
    fillRect(sheet, 0, 0, sheet.width, sheet.height, {0.16f, 0.17f, 0.2f, 1});
    for (const Cell& c : cells) {
        const PictureInfo& p = *lib.get(c.id);
        checker(sheet, c.x, c.y, c.x + c.w, c.y + c.h - 36);
        const int pw = static_cast<int>(p.width * scale), ph = static_cast<int>(p.height * scale);
        const float left = c.x + (c.w - pw) * 0.5f, top = c.y + 8.0f;
        // drawPicture wants the pivot's position, so the top left corner is moved by the pivot's
        // share of the scaled size, with y flipped.
        drawPicture(sheet, lib, p, {left + p.pivot.x * pw, top + (1 - p.pivot.y) * ph}, scale);
        labels.draw(sheet, p.name, c.x + 2, c.y + c.h - 34);
        char size[64];
        std::snprintf(size, sizeof size, "%dx%d /%g", p.width, p.height, p.pixelsPerUnit);
        labels.draw(sheet, size, c.x + 2, c.y + c.h - 17);
    }
    return sheet;
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The tests run in order and the first match wins: backgrounds are taken out before the scale is
// looked at, and names that fit no list end up in "world". Each group returned here, other than
// "backgrounds", needs an entry in the scales map in main, whose at() throws on a missing key.
std::string groupOf(const PictureInfo& p) {
    const std::string& n = p.name;
    if (startsWith(n, "Background")) return "backgrounds";
    if (p.pixelsPerUnit == 1) {
        if (startsWith(n, "Icon") || startsWith(n, "Star") || startsWith(n, "Heart") ||
            n == "Coin" || n == "Highlight")
            return "icons";
        return "ui";
    }
    if (startsWith(n, "Enemy") || startsWith(n, "Ally") || startsWith(n, "Archer") ||
        startsWith(n, "Bow"))
        return "characters";
    static const std::set<std::string> shots{"Arrow",   "UltraKnife", "Knife",        "Bomb",
                                             "BombLit", "Balloon",    "BalloonString"};
    if (shots.count(n)) return "shots";
    static const std::set<std::string> effects{"Dot",       "TouchMarker", "PowerBar",
                                               "AimArrow",  "Blood",       "Pop",
                                               "Explosion", "Spark",       "Smoke"};
    if (effects.count(n)) return "effects";
    return "world";
}

// World to mock-screen pixels: 40 px per metre, origin at the bottom left.
struct Screen {
    Image image{1920, 1080};
    const PictureLibrary& lib;
    // The screen shows 48 x 27 metres, and y is flipped: world (24, 13.5) lands on pixel (960,
    // 540), the centre.
    Vec2 toPixels(Vec2 world) const { return {world.x * 40, 1080 - world.y * 40}; }
    void put(const std::string& name, Vec2 world, float degrees = 0, float scale = 1,
             bool mirror = false) {
        const int id = lib.find(name);
        if (id < 0) return;
        const PictureInfo& p = *lib.get(id);
        // Dividing by the picture's pixels per unit gives its true size: at 100 per unit the
        // factor is 0.4, so 200 pixels, or 2 m, are drawn 80 wide.
        drawPicture(image, lib, p, toPixels(world), 40.0f / p.pixelsPerUnit * scale, degrees,
                    mirror);
    }
    // UI canvas pixels: origin at the top left here, 1 px per unit.
    void ui(const std::string& name, Vec2 centre, float scale = 1) {
        const int id = lib.find(name);
        if (id < 0) return;
        const PictureInfo& p = *lib.get(id);
        // Positions by the middle whatever the pivot is, by offsetting the pivot that drawPicture
        // places. With the pivot at the bottom edge and a height of 100, off.y is 50, below the
        // centre since y runs down here.
        const Vec2 off{(p.pivot.x - 0.5f) * p.width * scale, (0.5f - p.pivot.y) * p.height * scale};
        drawPicture(image, lib, p, centre + off, scale);
    }
};

// A standing stickman with the given prefix, feet at `feet`; parts laid out as
// a ragdoll would hold them.
void stickman(Screen& s, const std::string& prefix, Vec2 feet, float lean = 0,
              const std::string& alt = "") {
    // Lean shifts each part sideways in proportion to its height: 0.1 moves the head, at 2.2 m, by
    // 0.22 m and leaves the feet in place. The parts themselves are not turned by it.
    const auto at = [&](float x, float y) { return Vec2{feet.x + x + lean * y, feet.y + y}; };
    // Order gives depth: one arm and leg go behind the torso, the other pair and the head in
    // front. The suffix comes last in the name, as in "EnemyThighAlt".
    s.put(prefix + "Thigh" + alt, at(-0.12f, 0.8f), 8);
    s.put(prefix + "Shin" + alt, at(-0.17f, 0.28f), 4);
    s.put(prefix + "UpperArm" + alt, at(-0.2f, 1.45f), -15);
    s.put(prefix + "Forearm" + alt, at(-0.3f, 0.95f), -5);
    s.put(prefix + "Torso" + alt, at(0, 1.5f));
    s.put(prefix + "Thigh" + alt, at(0.12f, 0.8f), -8);
    s.put(prefix + "Shin" + alt, at(0.17f, 0.28f), -4);
    s.put(prefix + "UpperArm" + alt, at(0.2f, 1.45f), 15);
    s.put(prefix + "Forearm" + alt, at(0.3f, 0.95f), 5);
    s.put(prefix + "Head" + alt, at(0, 2.2f));
}

void archer(Screen& s, Vec2 feet, float aimDegrees) {
    s.put("ArcherLeg", feet + Vec2{-0.14f, 0.52f}, 6);
    s.put("ArcherLeg", feet + Vec2{0.14f, 0.52f}, -6);
    s.put("ArcherBody", feet + Vec2{0, 1.45f});
    const Vec2 shoulder = feet + Vec2{0.02f, 1.7f};
    // Unit vector along the aim. Arms, bow and arrow are all set out along it from the shoulder,
    // so they stay in line at any angle.
    const Vec2 dir{std::cos(aimDegrees * rb::kDegToRad), std::sin(aimDegrees * rb::kDegToRad)};
    s.put("ArcherArm", shoulder + dir * 0.32f, aimDegrees);
    const Vec2 grip = shoulder + dir * 0.62f;
    s.put("Bow", grip, aimDegrees);
    s.put("Arrow", grip + dir * 0.1f, aimDegrees);
    // Drawn after the bow and arrow so that this arm lies over them, while the first one lies
    // behind.
    s.put("ArcherArm", shoulder + dir * 0.22f, aimDegrees);
    s.put("ArcherHead", feet + Vec2{0.02f, 2.2f});
}

// Only the background depends on the act. Coordinates are metres from the bottom left, and the
// order of the calls decides what covers what, so the background must come first.
void mockLevel(Screen& s, int act) {
    s.put("Background" + std::to_string(act), {24, 13.5f});
    for (float x = 1; x < 48; x += 2) s.put("Ground", {x, 0.5f});
    s.put("Platform", {8, 4.25f});
    archer(s, {7, 4.5f}, 12);
    s.put("PowerBar", {5.5f, 8.2f}, 0, 1);
    // The dots follow an arc: the height starts at 6.5, reaches 8.84 at i = 6 and is down to 8.66
    // at i = 8.
    for (int i = 0; i < 9; ++i) s.put("Dot", {9.5f + i * 1.6f, 6.5f + i * 0.75f - i * i * 0.06f});
    s.put("TouchMarker", {4, 6});
    s.put("AimArrow", {10, 7.6f}, 12);
    s.put("Wall", {20.5f, 1.5f});
    s.put("Wall", {20.5f, 2.5f});
    s.put("Wall", {21.5f, 1.5f});
    s.put("Wall", {21.5f, 2.5f});
    s.put("WoodPlank", {23, 3.2f});
    s.put("WoodCrate", {26.5f, 1.5f});
    s.put("TNT", {27.5f, 1.5f});
    s.put("Stone", {29, 1.5f});
    s.put("Stone", {29, 2.5f});
    stickman(s, "Enemy", {31, 1});
    stickman(s, "Ally", {34, 1});
    stickman(s, "Enemy", {38, 1}, 0, "Alt");
    stickman(s, "Ally", {41, 1}, 0, "Alt");
    s.put("Platform", {36, 9.25f});
    // The feet stand 0.25 m above the platform's centre, the same offset the archer has on the
    // platform at y = 4.25.
    stickman(s, "Enemy", {36, 9.5f});
    s.put("SpikeBall", {24, 9}, 20);
    for (int i = 0; i < 6; ++i) s.put("RopeLink", {24, 9.7f + i * 0.28f}, 90);
    s.put("Portal", {16, 12});
    s.put("PortalOff", {19, 12});
    s.put("Relauncher", {44, 14});
    s.put("ExtraArrow", {41, 16});
    s.put("Apple", {28.5f, 3.4f});
    s.put("Watermelon", {20.5f, 3.4f});
    s.put("Wheel", {13, 1.5f}, 15);
    s.put("DoorWing", {46.5f, 2});
    s.put("PressureButton", {44, 1.15f});
    s.put("Bomb", {14, 9});
    s.put("BombLit", {15.2f, 9.5f}, -20);
    s.put("Balloon", {31, 6});
    s.put("BalloonString", {31, 4.85f});
    s.put("Knife", {12, 14}, 30);
    s.put("UltraKnife", {10, 16}, -10);
    s.put("Arrow", {34, 13}, -25);
    s.put("Explosion", {6, 16});
    s.put("Pop", {12, 18});
    s.put("Smoke", {14, 18});
    s.put("Spark", {15, 18});
    s.put("Blood", {15.6f, 18});
    for (float y = 0.5f; y < 27; y += 1) s.put("Border", {47.5f, y});
}

// Apart from the background, which is placed in metres, positions are pixels from the top left.
// Panels go first, then buttons, then the icons that share their centres; an icon drawn before its
// button would be hidden beneath it.
void mockInterface(Screen& s) {
    s.put("Background1", {24, 13.5f});
    s.ui("PanelDark", {960, 540}, 1);
    s.ui("Panel", {960, 560}, 1.4f);
    s.ui("Ribbon", {960, 250});
    s.ui("StarFull", {800, 420});
    s.ui("StarFull", {960, 390}, 1.2f);
    s.ui("StarEmpty", {1120, 420});
    s.ui("ButtonGreen", {960, 760});
    s.ui("ButtonRed", {700, 760});
    s.ui("ButtonBlue", {1220, 760});
    s.ui("ButtonYellow", {960, 900});
    s.ui("IconNext", {960, 760});
    s.ui("IconRestart", {700, 760});
    s.ui("IconHome", {1220, 760});
    const char* icons[] = {"IconPause", "IconPlay",  "IconSound",
                           "IconShare", "IconClose", "IconLock"};
    for (int i = 0; i < 6; ++i) {
        s.ui("ButtonRound", {120.0f + i * 140, 80});
        s.ui(icons[i], {120.0f + i * 140, 80});
    }
    const char* shots[] = {"IconArrow", "IconBomb", "IconBalloon", "IconKnife"};
    for (int i = 0; i < 4; ++i) {
        s.ui("ButtonRound", {1820, 300.0f + i * 150});
        s.ui(shots[i], {1820, 300.0f + i * 150});
    }
    // Shares its centre with the first shot button, marking that one as selected.
    s.ui("Highlight", {1820, 300});
    s.ui("HeartFull", {1300, 80});
    s.ui("HeartEmpty", {1400, 80});
    s.ui("Coin", {1520, 80});
    s.ui("IconStar", {1640, 80});
    s.ui("ProgressBarBack", {960, 620});
    s.ui("ProgressBarFill", {900, 620}, 0.75f);
    s.ui("Slider", {960, 1000});
    s.ui("SliderKnob", {1060, 1000});
    for (int i = 0; i < 5; ++i)
        s.ui(i < 3 ? "LevelButton" : "LevelButtonLocked", {200.0f + i * 190, 980});
}

// A part of an image enlarged by whole pixels, to look at details.
Image crop(const Image& src, int x0, int y0, int w, int h, int zoom) {
    Image out(w * zoom, h * zoom);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::clamp(x0 + x / zoom, 0, src.width - 1),
                      sy = std::clamp(y0 + y / zoom, 0, src.height - 1);
            std::copy_n(src.at(sx, sy), 4, out.at(x, y));
        }
    return out;
}

// Each clip's waveform (peak per column) over 1.5 s, one strip per clip.
Image waveforms(const rb::SoundLibrary& sounds, const std::vector<std::string>& names,
                const Labels& labels) {
    constexpr int kW = 1500, kH = 110;
    Image out(kW, kH * static_cast<int>(names.size()));
    fillRect(out, 0, 0, out.width, out.height, {0.12f, 0.13f, 0.16f, 1});
    for (size_t i = 0; i < names.size(); ++i) {
        const auto clip = sounds.find(names[i]);
        // An unknown sound leaves its strip blank, so the strips below keep their places.
        if (!clip) continue;
        const int top = static_cast<int>(i) * kH, mid = top + kH / 2;
        fillRect(out, 0, mid, kW, mid + 1, {0.3f, 0.3f, 0.35f, 1});
        // 1500 columns over 1.5 s make one column a millisecond. The count is cut to a whole
        // number: at 44100 Hz, 44.1 samples become 44.
        const size_t perColumn = clip->sampleRate * 1.5 / kW;
        for (int x = 0; x < kW; ++x) {
            // Starting both at zero ties every bar to the middle line, and columns past the clip's
            // end draw as silence.
            float lo = 0, hi = 0;
            for (size_t k = x * perColumn; k < (x + 1) * perColumn && k < clip->samples.size(); ++k)
                lo = std::min(lo, clip->samples[k]), hi = std::max(hi, clip->samples[k]);
            // Full volume reaches 50 pixels from the middle, inside the strip's half height of 55.
            // The + 1 keeps silence visible as a line one pixel high.
            fillRect(out, x, mid - static_cast<int>(hi * 50), x + 1,
                     mid - static_cast<int>(lo * 50) + 1, {0.4f, 0.8f, 1.0f, 1});
        }
        labels.draw(out, names[i], 6, top + 4);
    }
    return out;
}

// Writes mono 16-bit PCM. WAV numbers are little-endian and the helpers write the machine's own
// byte order, so this relies on a little-endian machine.
void writeWav(const rb::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    // The size field excludes the first 8 bytes of the 44-byte header, hence 36 plus the data. The
    // comma operator runs left to right, which keeps the fields in file order.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
    u32(clip.sampleRate), u32(clip.sampleRate * 2), u16(2), u16(16), out.write("data", 4),
        u32(bytes);
    // Clamping makes samples beyond full scale clip instead of wrapping to the opposite sign: 1.5
    // becomes 32767. The cast through int16_t keeps the bits of negative values.
    for (const float s : clip.samples)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "/tmp/art";
    const float zoom = argc > 2 ? std::stof(argv[2]) : 1.0f;  // enlarges the contact sheets
    std::filesystem::create_directories(dir);

    PictureLibrary lib;
    const auto t0 = std::chrono::steady_clock::now();
    rb::registerGamePictures(lib);
    const auto t1 = std::chrono::steady_clock::now();
    rb::SoundLibrary sounds;
    rb::registerGameSounds(sounds);
    const auto t2 = std::chrono::steady_clock::now();
    const auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::printf("%d pictures painted in %.0f ms, sounds in %.0f ms\n", lib.count(), ms(t0, t1),
                ms(t1, t2));

    Labels labels;
    std::map<std::string, std::vector<int>> groups;
    // Ids are added in ascending order, so each sheet shows its pictures in the library's order.
    for (int id = 0; id < lib.count(); ++id) groups[groupOf(*lib.get(id))].push_back(id);
    const std::map<std::string, float> scales{{"characters", 2}, {"shots", 1.5f}, {"world", 1},
                                              {"effects", 1},    {"ui", 1},       {"icons", 1}};
    // Gathers the results of the PNG saves for the exit code. The right side of &= is always
    // evaluated, so one failed save does not stop the remaining ones.
    bool ok = true;
    for (const auto& [group, ids] : groups) {
        if (group == "backgrounds") {
            for (const int id : ids)
                ok &= rb::savePng(*lib.pixels(id), dir + "/" + lib.get(id)->name + ".png");
            continue;
        }
        ok &= rb::savePng(contactSheet(lib, ids, scales.at(group) * zoom, labels),
                          dir + "/sheet_" + group + ".png");
    }
    for (int act = 1; act <= 6; ++act) {
        Screen s{Image(1920, 1080), lib};
        mockLevel(s, act);
        ok &= rb::savePng(s.image, dir + "/mock_level" + std::to_string(act) + ".png");
        if (act == 1) {
            // At 40 pixels per metre this area spans x from 29.5 to 43 m and the lowest 4.5 m,
            // which takes in the stickmen on the ground. If mockLevel moves them, or the archer,
            // these crops must move too.
            ok &= rb::savePng(crop(s.image, 1180, 900, 540, 180, 2), dir + "/zoom_people.png");
            ok &= rb::savePng(crop(s.image, 200, 760, 500, 320, 2), dir + "/zoom_archer.png");
        }
    }
    {
        Screen s{Image(1920, 1080), lib};
        mockInterface(s);
        ok &= rb::savePng(s.image, dir + "/mock_interface.png");
    }
    const std::vector<std::string> soundNames{"FruitSound",     "RagdollHitSound", "ShootSound",
                                              "ObjectHitSound", "ExplosionSound",  "ClickSound",
                                              "StarSound",      "CoinSound"};
    for (const std::string& name : soundNames)
        if (const auto clip = sounds.find(name)) writeWav(*clip, dir + "/" + name + ".wav");
    ok &= rb::savePng(waveforms(sounds, soundNames, labels), dir + "/sheet_sounds.png");
    std::printf("wrote %s\n", dir.c_str());
    return ok ? 0 : 1;
}
