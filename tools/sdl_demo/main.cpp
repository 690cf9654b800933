// sdl_demo [--offscreen] [--frames N] [--screenshot FILE] [--no-vsync]
//
// Draws a frame of 400 quads, 20 texts and a few lines, with the pointer and
// touches marked, and prints the time spent per frame. With --offscreen it
// needs no display; --screenshot saves the last frame.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/render/picture_library.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/screen_capture.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace {

using namespace rb;
using Clock = std::chrono::steady_clock;

// Alpha is full out to d = 0.875 and then falls linearly to 0 at d = 1, which gives a soft rim: d
// = 0.95 yields (1 - 0.95) * 8 = 0.4, about 102 of 255. The size must be above 1, because c is the
// divisor and becomes 0 for a single pixel.
Image disc(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image img(size, size);
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c) / c;
            auto* p = img.at(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = static_cast<std::uint8_t>(255 * clamp01((1 - d) * 8));
        }
    return img;
}

// Diagonal bands follow from x + y: sums 0 to 7 are light, 8 to 15 dark, and so on. The pattern
// repeats after 16 pixels, so at size 64 it also joins up across opposite edges.
Image stripes(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            auto* p = img.at(x, y);
            const bool on = ((x + y) / 8) % 2 == 0;
            p[0] = on ? 240 : 60;
            p[1] = on ? 200 : 40;
            p[2] = on ? 90 : 30;
            p[3] = 255;
        }
    return img;
}

// Takes half extents, so {14, 10} gives a 28 by 20 quad. The offsets are rotated before the centre
// is added, which turns the quad about its own middle, and the corners run round the perimeter
// rather than row by row.
DrawQuad box(Vec2 centre, Vec2 half, float degrees, Color tint, int picture) {
    DrawQuad q;
    q.picture = picture;
    const Vec2 k[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) q.corners[i] = centre + rotate(k[i], degrees);
    q.tint = tint;
    return q;
}

// Input state that apply() updates and buildFrame() reads. The starting pointer lies far enough
// outside the frame to hide its marker until an event moves it; offscreen runs apply no events and
// keep these defaults.
struct Marks {
    bool pressed = false;
    Vec2 pointer{-100, -100};
    std::vector<std::pair<long long, Vec2>> touches;
    std::string last = "no input yet";
};

// Refills the caller's list from scratch. Neither w nor h may be 0, since both are used as modulo
// divisors, and pics must hold at least one entry.
void buildFrame(DrawList& list, int w, int h, int frame, const Marks& marks,
                const std::vector<int>& pics) {
    list.clear();
    list.width = w;
    list.height = h;
    list.clearColor = {0.16f, 0.2f, 0.28f, 1};
    // Animation time comes from the frame number, not the clock, so the same frame, size and marks
    // give the same list however fast the program runs.
    const float t = frame / 60.0f;
    for (int i = 0; i < 400; ++i) {
        // The strides scatter the quads and wrap them at the frame edges: at 1280x720, i = 14
        // lands on x = 1358 % 1280 = 78 and y = 742 % 720 = 22.
        const float x = float((i * 97) % w), y = float((i * 53) % h);
        // With three pictures, the indices that would select pics[0] are just those that get -1,
        // so these quads use only pics[1] and pics[2].
        const int pic = i % 3 == 0 ? -1 : pics[i % pics.size()];
        const Color tint = i % 3 == 0 ? Color{0.3f + 0.7f * float(i % 7) / 7, 0.5f, 0.8f, 0.7f}
                                      : Color{1, 1, 1, 1};
        list.add(box({x, y}, {14, 10}, t * 40 + float(i), tint, pic));
    }
    DrawLine wave;
    wave.width = 6;
    wave.color = {1, 0.9f, 0.2f, 0.9f};
    // The inclusive bound makes 41 points, so the wave spans from x = 40 to x = w - 40.
    for (int i = 0; i <= 40; ++i)
        wave.points.push_back({40 + float(i) * (w - 80) / 40.0f,
                               h * 0.5f + std::sin(t * 2 + float(i) * 0.5f) * h * 0.15f});
    list.add(wave);
    // These 19 labels and the status line below make up the 20 texts.
    for (int i = 0; i < 19; ++i) {
        DrawText text;
        text.text = "Label " + std::to_string(i) + (i == 0 ? " - Ravelbrook" : "");
        // Four columns, filled row by row: at w = 1280, label 18 sits in column 2 of row 4, at x =
        // 660, y = 204.
        text.topLeft = {float(20 + (i % 4) * (w / 4)), float(20 + (i / 4) * 46)};
        text.size = {float(w / 4 - 30), 40};
        text.pixelSize = 18 + float(i % 3) * 6;
        // The cast relies on TextAlign having the values 0 to 2. Text size cycles with the same i
        // % 3, so a given alignment comes with one fixed size.
        text.align = static_cast<TextAlign>(i % 3);
        text.color = {1, 1, 1, 0.5f + 0.5f * std::fabs(std::sin(t + float(i)))};
        text.outline = i % 2 ? 2.0f : 0.0f;
        list.add(text);
    }
    DrawText status;
    status.text = marks.last;
    status.topLeft = {0, float(h - 60)};
    status.size = {float(w), 60};
    status.pixelSize = 28;
    status.outline = 2;
    list.add(status);
    const Color pointerColour = marks.pressed ? Color{1, 0.2f, 0.2f, 1} : Color{1, 1, 1, 0.8f};
    // pics[0] must be a picture that suits tinting; main() puts the white disc there.
    list.add(box(marks.pointer, {12, 12}, 45, pointerColour, pics[0]));
    for (const auto& [id, pos] : marks.touches)
        list.add(box(pos, {30, 30}, 0, {0.2f, 1, 0.4f, 0.8f}, pics[0]));
}

// Records one event in the marks. Quitting and sound are left to main().
void apply(Marks& marks, const InputEvent& e) {
    using K = InputEvent::Kind;
    char line[160];
    // Indexed by the numeric value of the kind, so the names must stay in the enum's order, and a
    // new kind needs an entry here.
    const char* names[] = {"PointerDown", "PointerMove", "PointerUp", "TouchDown", "TouchMove",
                           "TouchUp",     "Key",         "Resize",    "Quit"};
    std::snprintf(line, sizeof line, "%s %.0f,%.0f id %lld %s", names[int(e.kind)], e.pos.x,
                  e.pos.y, e.id, e.key.c_str());
    // Pointer moves would flood the console, so they show up only in the status line.
    if (e.kind != K::PointerMove) std::printf("%s\n", line);
    marks.last = line;
    switch (e.kind) {
        case K::PointerDown:
            marks.pressed = true;
            marks.pointer = e.pos;
            break;
        case K::PointerMove:
            marks.pointer = e.pos;
            break;
        case K::PointerUp:
            marks.pressed = false;
            marks.pointer = e.pos;
            break;
        case K::TouchDown:
            // No check for an id already in the list: a repeated one would add a second entry, and
            // both would then move and vanish together.
            marks.touches.push_back({e.id, e.pos});
            break;
        case K::TouchMove:
            for (auto& [id, pos] : marks.touches)
                if (id == e.id) pos = e.pos;
            break;
        case K::TouchUp:
            std::erase_if(marks.touches, [&](auto& p) { return p.first == e.id; });
            break;
        default:
            break;
    }
}

// Converting to a floating-point duration keeps the fraction, so 1500 microseconds gives 1.5.
double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    bool offscreen = false, vsync = true;
    int frames = 0;  // 0 = until closed (window) / 300 (offscreen)
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but comes last fails its i + 1 < argc test and ends in the
        // usage message. atoi turns text that is no number into 0, which selects the default frame
        // count.
        if (!std::strcmp(argv[i], "--offscreen"))
            offscreen = true;
        else if (!std::strcmp(argv[i], "--no-vsync"))
            vsync = false;
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else {
            std::fprintf(
                stderr,
                "usage: sdl_demo [--offscreen] [--frames N] [--screenshot FILE] [--no-vsync]\n");
            return 2;
        }
    }
    // Declared ahead of the target and the renderer that are built with it, so it is destroyed
    // after them.
    PictureLibrary pictures;
    const std::vector<int> pics = {pictures.add("disc", disc(64, 255, 255, 255)),
                                   pictures.add("stripes", stripes(64)),
                                   pictures.add("orange", disc(32, 255, 140, 40))};
    DrawList list;
    Marks marks;

    if (offscreen) {
        OffscreenTarget target(1280, 720, pictures);
        if (!target.ok()) {
            std::fprintf(stderr, "%s\n", target.error().c_str());
            return 1;
        }
        const int n = frames > 0 ? frames : 300;
        // The braces matter: without them the duration would start with an indeterminate value.
        Clock::duration drawing{};
        for (int f = 0; f < n; ++f) {
            buildFrame(list, 1280, 720, f, marks, pics);
            // The clock starts after buildFrame(), so the figure covers target.draw() alone.
            const auto start = Clock::now();
            target.draw(list);
            if (f > 0) drawing += Clock::now() - start;  // the first frame makes the textures
        }
        // The first frame is not in the sum, hence the division by n - 1; a run of one frame
        // prints 0.0 instead of dividing by zero.
        std::printf("offscreen 1280x720: %.2f ms per frame over %d frames, %d draw calls\n",
                    n > 1 ? ms(drawing) / (n - 1) : 0.0, n - 1,
                    target.renderer()->stats().drawCalls);
        if (!screenshot.empty() && !savePng(target.pixels(), screenshot)) return 1;
        return 0;
    }

    std::string error;
    SdlWindowOptions options;
    options.vsync = vsync;
    auto window = SdlWindow::open(options, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Built on the window's SDL renderer, so it must come after the window, and being declared
    // later it is also destroyed first.
    SdlRenderer renderer(window->sdlRenderer(), pictures);
    SdlAudio audio;
    AudioClip click;
    // A sine of about 31 samples per cycle that fades linearly from 0.3 to nearly 0 over 2000
    // samples, so it ends without an abrupt jump.
    click.name = "click";
    for (int i = 0; i < 2000; ++i)
        click.samples.push_back(0.3f * std::sin(i * 0.2f) * (1 - i / 2000.0f));
    std::printf("renderer %s, audio %s\n", window->rendererName().c_str(),
                audio.active() ? "on" : "off");

    std::vector<InputEvent> events;
    Clock::duration drawing{}, whole{};
    int counted = 0;
    // A negative frame count fails both tests, so the loop ends before its first pass.
    for (int f = 0; frames == 0 || f < frames; ++f) {
        const auto frameStart = Clock::now();
        events.clear();
        window->pollEvents(events);
        // A flag rather than an immediate exit lets the remaining events of this batch be applied
        // and printed first.
        bool quit = false;
        for (const InputEvent& e : events) {
            apply(marks, e);
            if (e.kind == InputEvent::Kind::Quit ||
                (e.kind == InputEvent::Kind::Key && e.key == "Escape"))
                quit = true;
            if (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::TouchDown)
                audio.play(click, 0.8f);
        }
        if (quit) break;
        // Asked for again on each pass, so a resized window gets a matching layout without Resize
        // events being handled.
        const PixelSize size = window->drawableSize();
        buildFrame(list, size.width, size.height, f, marks, pics);
        const auto start = Clock::now();
        renderer.draw(list);
        // Known only when a frame count was given. Without one, or after quitting early, no
        // screenshot is written.
        const bool last = frames > 0 && f == frames - 1;
        // The capture has to come before present(), since SDL does not keep the back buffer's
        // contents valid afterwards. Its time counts towards this frame's figures, and a failed
        // save is reported without changing the exit code, unlike offscreen.
        if (last && !screenshot.empty()) {
            if (!savePng(captureWindow(*window), screenshot))
                std::fprintf(stderr, "cannot save %s\n", screenshot.c_str());
        }
        window->present();
        if (f > 0) {
            // With vsync on, this span can include waiting for the display; --no-vsync gives a
            // figure closer to the drawing cost.
            drawing += Clock::now() - start;
            whole += Clock::now() - frameStart;
            ++counted;
        }
    }
    // Zero when the run ended within its first frame, in which case there is nothing to average.
    if (counted)
        std::printf(
            "window: draw+present %.2f ms, whole frame %.2f ms (%d frames, %d draw calls)\n",
            ms(drawing) / counted, ms(whole) / counted, counted, renderer.stats().drawCalls);
    return 0;
}
