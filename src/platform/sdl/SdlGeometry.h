#pragma once

#include "platform/render/Mesh2D.h"

struct SDL_Renderer;
struct SDL_Texture;

// Submits triangles whose positions are already in screen pixels. Vertex colours multiply the
// texture (or are the colour, untextured); alpha blends.
void DrawScreenMesh(SDL_Renderer* renderer, SDL_Texture* texture, const Mesh2D& mesh);

// Channel 0..1 to 0..255, clamped.
unsigned char ToByte(float channel);
