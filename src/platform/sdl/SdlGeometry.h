#pragma once

#include <vector>

#include "platform/render/Mesh2D.h"

#include <SDL_rect.h>

#include "platform/render/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

// Submits triangles whose positions are already in screen pixels. Vertex colours multiply the
// texture (or are the colour, untextured); alpha blends.
void DrawScreenMesh(SDL_Renderer* renderer, SDL_Texture* texture, const Mesh2D& mesh);

// The mesh's vertices as SDL takes them (colours as bytes).
void ToSdlVertices(const Mesh2D& mesh, std::vector<SDL_Vertex>& out);

// Channel 0..1 to 0..255, clamped.
unsigned char ToByte(float channel);

// A viewport in screen pixels as the whole pixels a clip rectangle takes, each edge rounded.
SDL_Rect PixelClip(const Rect& pixels);
