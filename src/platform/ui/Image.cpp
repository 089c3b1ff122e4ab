#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace {
// Maps normalised coordinates of a rectangle (0..1, y up) to positions and texture coordinates.
struct QuadSpace {
  Rect rect;
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
  Color color;

  Mesh2D::Vertex At(float u, float v) const {
    return {{rect.x + u * rect.width, rect.y + v * rect.height},
            {std::lerp(uvMin.x, uvMax.x, u), std::lerp(uvMax.y, uvMin.y, v)},  // texture rows run downwards
            color};
  }
  void AddBox(Mesh2D& out, float u0, float v0, float u1, float v1) const {
    out.AddQuad(At(u0, v0), At(u1, v0), At(u1, v1), At(u0, v1));
  }
};

Rect FitAspect(const Rect& rect, Vector2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
  const Vector2 size = spriteSize * scale;
  const Vector2 c = rect.center();
  return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

// A point on the unit square's outline, walked clockwise (with y up) from the bottom-left corner:
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
Vector2 OutlinePoint(float s) {
  s = std::fmod(s, 4.0f);
  if (s < 0) s += 4.0f;
  if (s <= 1) return {0, s};
  if (s <= 2) return {s - 1, 1};
  if (s <= 3) return {1, 3 - s};
  return {4 - s, 0};
}

// Sweeps the outline from the middle of the origin edge. Every unit of outline faces the centre
// from the same distance (in normalised space), so the area covered grows exactly with the
// amount: 0.25 is a quarter of the rectangle at any point of the sweep.
void AddRadialFill(const QuadSpace& q, int origin, float amount, bool clockwise, Mesh2D& out) {
  static constexpr std::array<float, 4> kStart{3.5f, 2.5f, 1.5f, 0.5f};  // bottom, right, top, left
  const float start = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
  const float length = 4.0f * amount;
  const float dir = clockwise ? 1.0f : -1.0f;
  std::vector<Mesh2D::Vertex> rim;
  const auto push = [&](float s) {
    const Vector2 p = OutlinePoint(start + dir * s);
    rim.push_back(q.At(p.x, p.y));
  };
  push(0);
  // Corners sit at whole outline positions; the start is always half-way along an edge.
  for (float s = 0.5f; s < length; s += 1.0f) push(s);
  push(length);
  out.AddFan(q.At(0.5f, 0.5f), rim);
}

void AddSliced(const QuadSpace& q, const Vector4& borderUnits, const Vector4& borderUv, Mesh2D& out) {
  const Rect& r = q.rect;
  // Shrink borders that do not fit, keeping their proportions.
  float left = borderUnits.x, bottom = borderUnits.y, right = borderUnits.z, top = borderUnits.w;
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const std::array<float, 4> xs{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const std::array<float, 4> ys{r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  const std::array<float, 4> us{q.uvMin.x, q.uvMin.x + borderUv.x, q.uvMax.x - borderUv.z, q.uvMax.x};
  const std::array<float, 4> vs{q.uvMax.y, q.uvMax.y - borderUv.y, q.uvMin.y + borderUv.w, q.uvMin.y};
  for (size_t j = 0; j < 3; ++j) {
    for (size_t i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const auto v = [&](size_t a, size_t b) { return Mesh2D::Vertex{{xs[a], ys[b]}, {us[a], vs[b]}, q.color}; };
      out.AddQuad(v(i, j), v(i + 1, j), v(i + 1, j + 1), v(i, j + 1));
    }
  }
}
}  // namespace

void Image::SetNativeSize() {
  if (!sprite.valid()) return;
  rectTransform().sizeDelta = sprite.rect.size();
}

void Image::BuildMesh(const Rect& rect, const Color& tint, Mesh2D& out) const {
  out.Clear();
  out.texture = sprite.valid() ? sprite.texture : 0;
  if (rect.width <= 0 || rect.height <= 0 || tint.a <= 0) return;
  QuadSpace q{rect, {0, 0}, {1, 1}, tint};
  if (sprite.valid()) {
    q.uvMin = sprite.uvMin();
    q.uvMax = sprite.uvMax();
  }
  switch (type) {
    case ImageType::Simple:
      if (preserveAspect && sprite.valid()) q.rect = FitAspect(rect, sprite.rect.size());
      q.AddBox(out, 0, 0, 1, 1);
      break;
    case ImageType::Sliced: {
      if (!sprite.valid() || sprite.border == Vector4(0.0f)) {
        q.AddBox(out, 0, 0, 1, 1);
        break;
      }
      const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
      const Vector2 texSize = (q.uvMax - q.uvMin) / sprite.rect.size();  // uv per sprite pixel
      const Vector4 borderUv{sprite.border.x * texSize.x, sprite.border.y * texSize.y, sprite.border.z * texSize.x,
                             sprite.border.w * texSize.y};
      AddSliced(q, sprite.border / multiplier, borderUv, out);
      break;
    }
    case ImageType::Filled: {
      const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
      if (amount <= 0) break;
      if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1)
          q.AddBox(out, 1 - amount, 0, 1, 1);
        else
          q.AddBox(out, 0, 0, amount, 1);
      } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1)
          q.AddBox(out, 0, 1 - amount, 1, 1);
        else
          q.AddBox(out, 0, 0, 1, amount);
      } else if (amount >= 1) {
        q.AddBox(out, 0, 0, 1, 1);
      } else {
        AddRadialFill(q, fillOrigin, amount, fillClockwise, out);
      }
      break;
    }
  }
}
