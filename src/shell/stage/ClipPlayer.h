#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"

// Plays named clips on its object. A clip is whatever the scene content registers under a name
// (usually a few tweens on the object); playing a name the player does not hold does nothing.
class ClipPlayer final : public Component {
public:
  using Clip = std::function<void(GameObject& target)>;

  std::map<std::string, Clip> clips;

  // Starts the clip; false when the player has no clip of that name.
  bool Play(const std::string& name);
  bool HasClip(const std::string& name) const { return clips.contains(name); }
  // The clip started last; empty before the first.
  const std::string& lastPlayed() const { return lastPlayed_; }

private:
  std::string lastPlayed_;
};
