/*
 * Registers the table of animator parameters, giving each name the kind that matches the setter
 * AnimalController calls for it. The two are linked only by these strings, so a renamed or retyped
 * parameter must change in both places.
 */
#include "avatars/AnimalParameters.h"

#include <array>
#include <utility>

#include "platform/animation/Animator.h"

void DeclareAnimalParameters(Animator& animator) {
  using enum AnimatorParameterType;
  static constexpr std::array<std::pair<const char*, AnimatorParameterType>, 14> kParameters{{
      {"Jumping", Int},
      {"JumpTrigger", Trigger},
      {"Moving", Bool},
      {"Running", Bool},
      {"Input X", Float},
      {"Input Z", Float},
      {"Attack", Int},
      {"RangeAttack1Trigger", Trigger},
      {"MoveAttack1Trigger", Trigger},
      {"SpecialAttack1Trigger", Trigger},
      {"Dash", Int},
      {"LightHitTrigger", Trigger},
      {"DeathTrigger", Trigger},
      {"ReviveTrigger", Trigger},
  }};
  for (const auto& [name, type] : kParameters) animator.AddParameter(name, type);
}
