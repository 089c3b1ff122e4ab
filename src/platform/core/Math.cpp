/*
 * Converts between Euler angles in degrees and quaternions; angles read back are brought up from
 * negative values, so -90 comes out as 270.
 */
#include "platform/core/Math.h"

#include <cmath>

Quaternion QuaternionFromEuler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 EulerFromQuaternion(const Quaternion& q) {
  // Inverse of y * x * z: read the angles off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(q);
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so z
    // is set to 0 and y takes the whole turn.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vector3 degrees = glm::degrees(Vector3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (degrees[i] < 0) degrees[i] += 360.0f;
  }
  return degrees;
}
