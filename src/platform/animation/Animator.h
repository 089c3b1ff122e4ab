#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// An animation controller's parameters, by name: game logic writes them, and whatever plays
// the clips (the content's own components) reads them and takes the triggers it acts on.
// Parameters are declared first (AddParameter), as a controller asset would list them, so a
// misspelt name shows as a warning instead of a parameter nobody reads; a write of an
// undeclared name or of the wrong kind changes nothing and is logged once per name.
// Values are stored as given: a non-finite float stays what it is.
class Animator final : public Component {
public:
  float speed = 1.0f;
  // On while the animation, not the game, moves the object.
  bool applyRootMotion = false;

  void AddParameter(std::string name, AnimatorParameterType type);
  bool HasParameter(std::string_view name) const;
  std::optional<AnimatorParameterType> ParameterType(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until something takes it (ConsumeTrigger) or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;
  // True once per setting of the trigger, which it clears.
  bool ConsumeTrigger(std::string_view name);

private:
  struct Parameter {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float number = 0.0f;  // Float
    int integer = 0;      // Int
    bool flag = false;    // Bool and Trigger
  };

  Parameter* Writable(std::string_view name, AnimatorParameterType type);
  const Parameter* Readable(std::string_view name, AnimatorParameterType type) const;

  std::map<std::string, Parameter, std::less<>> parameters_;
  mutable std::set<std::string, std::less<>> warned_;
};
