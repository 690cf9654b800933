#pragma once
// Triangles waiting to be drawn with one texture. Consecutive quads, lines
// and texts that share a texture go to the GPU in one call; the vertex
// buffers are kept between frames so a steady frame allocates nothing.
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace rb {

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);
    ~GeometryBatch();
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    // Positions given to the add calls are multiplied by this.
    void setScale(Vec2 scale) { scale_ = scale; }
    // The output's size in pixels. Textured rectangles are cut to it: SDL's
    // software renderer would otherwise stretch the whole of a rectangle
    // much larger than the screen, slowly.
    void setBounds(float width, float height) { bounds_ = {width, height}; }
    // Switches texture (nullptr draws flat colour), flushing what was queued.
    void use(SDL_Texture* texture);
    // Forgets the texture of its own (when the renderer has lost its textures).
    void releaseTextures();
    void addQuad(const Vec2 corners[4], const Vec2 uv[4], SDL_Color color);
    // An axis-aligned rectangle in output pixels (not scaled), whole texture.
    void addRect(float x, float y, float w, float h, SDL_Color color);
    // A thick polyline: one quad per segment, rounded joins on the outer side
    // of each bend. `width` is in output pixels.
    void addPolyline(std::span<const Vec2> points, float width, SDL_Color color);
    void flush();
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    void addJoin(Vec2 at, Vec2 dirIn, Vec2 dirOut, float halfWidth, SDL_Color color);
    int vertex(Vec2 p, SDL_Color color, Vec2 uv = {0, 0});
    void addCorners(const Vec2 p[4], const Vec2 uv[4], SDL_Color color);
    void triangle(int a, int b, int c);
    SDL_Texture* flatTexture();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    // On a GPU renderer flat colour is drawn with a white pixel, so that all
    // drawing shares one pipeline: a software GL driver (llvmpipe) compiles a
    // pipeline the first time it is used, some 10 ms into the first frame.
    bool flatThroughTexture_ = false;
    SDL_Texture* white_ = nullptr;
    Vec2 scale_{1, 1};
    Vec2 bounds_{0, 0};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> scaled_;
    int drawCalls_ = 0;
};

}  // namespace rb
