#pragma once

#include "platform/render/Sprite.h"

// The drawn parts of the sign-in and registration forms, in the art kit's candy-and-gold look.
namespace LoginArt {

// A text field: a light cream face with a gold rim, nine-sliced to any width, so typed text
// reads dark on light at phone size.
Sprite Field();
// The square of a check box, and its tick.
Sprite CheckBox(int size);
Sprite CheckMark(int size);
// The dimmed veil under the message popup: it also keeps the form below from taking touches.
Sprite Veil();

}  // namespace LoginArt
