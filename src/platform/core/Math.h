#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Engine-wide vector types. Positions are in world units, angles in degrees where the API says so.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Linear RGBA colour, each channel 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
};

// Rotation from Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
Quaternion QuaternionFromEuler(const Vector3& degrees);
Vector3 EulerFromQuaternion(const Quaternion& rotation);
