#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Named float parameters, as carried by materials and per-renderer property blocks.
class FloatProperties {
public:
  void SetFloat(std::string_view name, float value) { values_.insert_or_assign(std::string(name), value); }
  bool HasFloat(std::string_view name) const { return values_.find(name) != values_.end(); }
  float GetFloat(std::string_view name, float fallback = 0.0f) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
  }
  void Clear() { values_.clear(); }
  bool isEmpty() const { return values_.empty(); }
  const std::map<std::string, float, std::less<>>& floats() const { return values_; }

private:
  std::map<std::string, float, std::less<>> values_;
};

// How a renderer is drawn: a name (the effect it stands for) and its float parameters. Shared
// between renderers through shared_ptr, so changing it changes all of them.
class Material : public FloatProperties {
public:
  explicit Material(std::string name = "Sprites-Default") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

private:
  std::string name_;
};

// Per-renderer overrides of material parameters ("_FadeEnable" on one reel tile, not all).
class MaterialPropertyBlock : public FloatProperties {};
