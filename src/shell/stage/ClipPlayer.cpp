/*
 * Finds a clip by name and runs it on the player's own object.
 */
#include "shell/stage/ClipPlayer.h"

bool ClipPlayer::Play(const std::string& name) {
  const auto clip = clips.find(name);
  if (clip == clips.end()) return false;
  lastPlayed_ = name;
  // A name registered with an empty function still counts as played.
  if (clip->second) clip->second(gameObject());
  return true;
}
