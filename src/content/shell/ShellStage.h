#pragma once

#include <string>

class GameObject;
class Scene;
class SpriteRenderer;

// What the start, sign-in and lobby screens share: a camera on the turning night sky and a
// canvas over it, laid out in 1920 x 1080 canvas units from the centre.
namespace ShellStage {

// The camera and the sky (turn it with TurnSky).
SpriteRenderer& AddSky(Scene& scene);
// A canvas with an event system; returns its stretched root, named `name`.
GameObject& AddCanvas(Scene& scene, const std::string& name);

}  // namespace ShellStage
