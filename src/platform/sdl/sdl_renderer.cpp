/*
 * Turns a DrawList into SDL geometry: draw() clears the output, walks the commands in order and
 * hands quads, lines and text rectangles to one shared batch. Pictures and texts come from two
 * texture caches. Queued triangles refer to cached textures, so the batch is flushed before a
 * cache may replace or destroy one. Text layout sits in one helper used by both draw() and
 * prepareTexts(), so a text rendered ahead has the key that drawing later looks up, provided the
 * output size is the same.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/geometry_batch.h"
#include "platform/sdl/picture_textures.h"
#include "platform/sdl/text_cache.h"

namespace rb {
namespace {

// NaN reads as 0.
Uint8 channel(float v) {
    // Clamped before scaling, so the cast cannot overflow: 1.7 gives 255, -0.2 gives 0 and 0.5
    // gives lround(127.5) = 128.
    return static_cast<Uint8>(std::lround((v > 0 ? (v < 1 ? v : 1) : 0) * 255.0f));
}
SDL_Color sdlColor(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// How a list's size is stretched to an output of this size.
Vec2 outputScale(const DrawList& list, int outW, int outH) {
    // The axes scale separately: a 1280x720 list on a 1920x1440 output gives 1.5 and 2. A size of
    // zero or less on either side leaves that axis at 1 and avoids a division by zero.
    return {list.width > 0 && outW > 0 ? float(outW) / float(list.width) : 1.0f,
            list.height > 0 && outH > 0 ? float(outH) / float(list.height) : 1.0f};
}

// A text as the cache knows it, and the scale from that rendering to the
// size drawn; nothing for a text that draws nothing.
struct TextLayout {
    TextKeyView key;
    float k = 1;  // drawn size / rendered size
};

std::optional<TextLayout> layoutText(const DrawText& t, Vec2 scale) {
    // The alpha test is a negation so that NaN is turned away along with 0.
    if (t.text.empty() || !(t.color.a > 0) || !std::isfinite(t.pixelSize)) return {};
    const float pixels = t.pixelSize * scale.y;
    if (pixels < 1) return {};
    const int size = FontCache::quantize(pixels);
    // Makes up for the quantizing: if 30 pixels were rendered at size 32, k would be 0.9375 and
    // the texture would be drawn that much smaller.
    const float k = pixels / static_cast<float>(size);
    const bool multiline = t.text.find('\n') != std::string::npos;
    // A single line keeps 0 whatever its alignment, so the same words aligned differently share
    // one cache entry.
    const int align = !multiline                     ? 0
                      : t.align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                      : t.align == TextAlign::Right  ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_LEFT;
    // The outline is rendered at the quantized size and scaled by k when drawn, hence the
    // division: 3 output pixels at k = 0.75 are rendered as 4. A visible outline never rounds down
    // to nothing.
    const int outline = t.outline > 0 && t.outlineColor.a > 0
                            ? std::max(1, int(std::lround(t.outline * scale.y / k)))
                            : 0;
    // The key views the command's text without copying it, so that text must outlive the layout.
    return TextLayout{{t.text, size, outline, t.bold, align}, k};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const PictureLibrary& pictures)
    : SdlRenderer(renderer, pictures, nullptr) {}

// texts_ is built with a reference to *fonts_, and members are initialised in the order the class
// declares them, so fonts_ must stay declared before texts_.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const PictureLibrary& pictures,
                         std::unique_ptr<PreparedTexts> prepared)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureTextures>(renderer, pictures)),
      fonts_(prepared && prepared->fonts ? std::move(prepared->fonts)
                                         : std::make_unique<FontCache>()),
      texts_(std::make_unique<TextCache>(renderer, *fonts_)),
      batch_(std::make_unique<GeometryBatch>(renderer)) {
    // The surfaces become textures here, where there is a renderer. Each text newly added counts
    // as a render in stats().
    if (prepared)
        for (auto& [key, surfaces] : prepared->texts) texts_->add(key, std::move(surfaces));
}

std::unique_ptr<PreparedTexts> SdlRenderer::prepareTexts(const DrawList& list, int outputWidth,
                                                         int outputHeight) {
    auto out = std::make_unique<PreparedTexts>();
    out->fonts = std::make_unique<FontCache>();
    const Vec2 scale = outputScale(list, outputWidth, outputHeight);
    for (const DrawCommand& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Text) continue;
        const std::optional<TextLayout> layout = layoutText(list.text(c.index), scale);
        if (!layout) continue;
        const TextKeyView& key = layout->key;
        // The vector has no lookup by key, so a repeated text is found by comparing it with those
        // already done. Rendering it again would be wasted, since add() keeps the first.
        const auto same = [&key](const auto& done) { return TextKeyEqual{}(done.first, key); };
        if (std::any_of(out->texts.begin(), out->texts.end(), same)) continue;
        // The key is copied into an owning TextKey because the view points at the list's text,
        // which may be gone when a renderer takes these over.
        out->texts.emplace_back(
            TextKey{std::string(key.text), key.size, key.outline, key.bold, key.align},
            TextCache::renderSurfaces(*out->fonts, key));
    }
    return out;
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the fonts they were made with and the renderer.
    texts_.reset();
    pictures_.reset();
    batch_.reset();
}

// The fonts stay open, so the next draw() renders the texts it needs again without a new
// FontCache. The count of text renders carries on from where it was.
void SdlRenderer::releaseTextures() {
    texts_->clear();
    pictures_->clear();
    batch_->releaseTextures();
}

SdlRenderer::Stats SdlRenderer::stats() const {
    return {pictures_->uploads(), texts_->renders(), lastDrawCalls_};
}

bool SdlRenderer::hasFonts() const {
    return fonts_->available();
}

void SdlRenderer::draw(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const Vec2 scale = outputScale(list, outW, outH);

    const SDL_Color clear = sdlColor(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    // Untextured geometry blends with the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    batch_->resetDrawCalls();
    batch_->setScale(scale);
    batch_->setBounds(float(outW), float(outH));
    // A line has one width for both axes, so an uneven stretch uses the mean: scales of 2 and 1
    // widen it by 1.5.
    const float widthScale = (scale.x + scale.y) * 0.5f;
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawCommand::Kind::Quad:
                drawQuad(list.quad(c.index));
                break;
            case DrawCommand::Kind::Line:
                drawLine(list.line(c.index), widthScale);
                break;
            case DrawCommand::Kind::Text:
                drawText(list.text(c.index), scale);
                break;
        }
    }
    // The last triangles are still queued at this point. They go out before the count is read, so
    // that it includes them.
    batch_->flush();
    batch_->use(nullptr);
    lastDrawCalls_ = batch_->drawCalls();
}

void SdlRenderer::drawQuad(const DrawQuad& q) {
    if (!(q.tint.a > 0)) return;
    // One NaN or infinite corner drops the whole quad, before its picture is looked up.
    for (const Vec2& c : q.corners)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return;
    SDL_Texture* texture = nullptr;
    // -1 marks a quad without a picture, filled with its tint alone.
    if (q.picture != -1) {
        // An id that names no picture draws nothing. Queued quads must not
        // see their texture re-uploaded under them: flush first.
        if (pictures_->stale(q.picture)) batch_->flush();
        texture = pictures_->get(q.picture);
        if (!texture) return;
    }
    batch_->use(texture);
    batch_->addQuad(q.corners, q.uv, sdlColor(q.tint));
}

void SdlRenderer::drawLine(const DrawLine& l, float widthScale) {
    if (!(l.color.a > 0)) return;
    batch_->use(nullptr);
    batch_->addPolyline(l.points, l.width * widthScale, sdlColor(l.color));
}

void SdlRenderer::drawText(const DrawText& t, Vec2 scale) {
    const std::optional<TextLayout> layout = layoutText(t, scale);
    if (!layout) return;
    const TextKeyView& key = layout->key;
    const float k = layout->k;

    const TextTexture* tex = texts_->find(key);
    if (!tex) {
        // Rendering may evict a texture that queued triangles still use.
        batch_->flush();
        tex = texts_->render(key);
    }
    // A text that could not be rendered is cached without a fill and ends here each time it is
    // drawn.
    if (!tex->fill) return;

    const float w = float(tex->width) * k, h = float(tex->height) * k;
    const float boxX = t.topLeft.x * scale.x, boxY = t.topLeft.y * scale.y;
    const float boxW = t.size.x * scale.x, boxH = t.size.y * scale.y;
    // The box places the text but does not clip it: a centred text 140 wide in a box 100 wide
    // starts 20 pixels left of the box.
    float x = t.align == TextAlign::Left    ? boxX
              : t.align == TextAlign::Right ? boxX + boxW - w
                                            : boxX + (boxW - w) * 0.5f;
    float y = boxY + (boxH - h) * 0.5f;
    if (std::fabs(k - 1) < 1e-4f) {
        // Unscaled text stays crisp on whole pixels.
        x = std::round(x);
        y = std::round(y);
    }
    // Queued before the fill so that the fill lies on top. The outline texture is larger on each
    // side, so its corner starts o further left and up to keep the two aligned.
    if (tex->outline) {
        const float o = float(tex->outlinePx) * k;
        batch_->use(tex->outline);
        batch_->addRect(x - o, y - o, float(tex->outlineWidth) * k, float(tex->outlineHeight) * k,
                        sdlColor(t.outlineColor));
    }
    batch_->use(tex->fill);
    batch_->addRect(x, y, w, h, sdlColor(t.color));
}

}  // namespace rb
