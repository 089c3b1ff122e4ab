#pragma once

#include <string>
#include <string_view>

// A resource path names a file below a resource root: segments separated by '/', e.g.
// "Tables/AddUser" or "machines/Slot_3X5.json". Paths arrive from data files and scenes, so
// anything that could leave the root or mean different things on different systems is
// refused: an empty path, a leading '/', empty, "." or ".." segments, backslashes and NUL.
// Returns the empty string for a usable path, else the reason it is refused.
std::string ResourcePathProblem(std::string_view resourcePath);
