#pragma once

#include <vector>

#include "platform/render/Mesh2D.h"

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
