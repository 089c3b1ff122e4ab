#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/InputField.h"

class GameObject;
class Toggle;

// The form widgets of the sign-in screens, sized for a thumb on a phone: a captioned text
// field and a check box row. Placed by the centre of their rectangle relative to the parent's
// centre (canvas units of the 1920 x 1080 shell canvas, y up).
namespace LoginWidgets {

inline constexpr float kFieldHeight = 96.0f;
inline constexpr float kCaptionHeight = 40.0f;
// From the centre of one captioned field to the next.
inline constexpr float kFieldPitch = kFieldHeight + kCaptionHeight + 22.0f;

// A caption over a text field; `centre` is the field's. The object is named `name`, its
// caption `name` + "Caption".
InputField& TextField(GameObject& parent, const std::string& name, const std::string& caption,
                      const std::string& placeholder, InputContentType contentType, int characterLimit, Vector2 centre,
                      float width);

// A check box with its caption to the right; a touch anywhere on the row flips it.
Toggle& CheckBox(GameObject& parent, const std::string& name, const std::string& caption, Vector2 centre, float width);

}  // namespace LoginWidgets
