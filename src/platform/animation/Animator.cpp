/*
 * Keeps named, typed values that game logic sets and animation code polls. Every typed setter and
 * getter goes through one lookup, Readable, which checks both name and kind; setters reach it
 * through Writable. A failed lookup yields null, which setters turn into no change and getters
 * into 0 or false. AddParameter has to come before the first use of a name.
 */
#include "platform/animation/Animator.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "integer";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "unknown";
}

}  // namespace

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
  // Declaring a name again reuses its entry but resets the value and takes the new kind, so a
  // trigger that was set is lost.
  Parameter& parameter = parameters_[std::move(name)];
  parameter = Parameter{};
  parameter.type = type;
}

// Unlike the typed getters, this and ParameterType never log, so they suit probing for a parameter
// that may be absent.
bool Animator::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

std::optional<AnimatorParameterType> Animator::ParameterType(std::string_view name) const {
  const auto found = parameters_.find(name);
  if (found == parameters_.end()) return std::nullopt;
  return found->second.type;
}

const Animator::Parameter* Animator::Readable(std::string_view name, AnimatorParameterType type) const {
  const auto found = parameters_.find(name);
  if (found != parameters_.end() && found->second.type == type) return &found->second;
  // Every frame may touch the same name: one line says it all.
  if (warned_.insert(std::string(name)).second) {
    const std::string owner = gameObject().name();
    if (found == parameters_.end()) {
      Debug::LogWarning("Animator on " + owner + " has no parameter '" + std::string(name) + "'");
    } else {
      Debug::LogWarning("Animator on " + owner + ": parameter '" + std::string(name) + "' is of kind " +
                        TypeName(found->second.type) + ", not " + TypeName(type));
    }
  }
  return nullptr;
}

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  // Casting const away is sound because this method is itself non-const, so the parameter belongs
  // to an object that may be changed.
  return const_cast<Parameter*>(std::as_const(*this).Readable(name, type));
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Float)) p->number = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Int)) p->integer = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Bool)) p->flag = value;
}

void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->flag = false;
}

float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Float);
  return p != nullptr ? p->number : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Int);
  return p != nullptr ? p->integer : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Bool);
  return p != nullptr && p->flag;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Trigger);
  return p != nullptr && p->flag;
}

// Setting a trigger twice before it is taken still gives one true, since the flag does not count:
// set, set, consume returns true, then false. With several readers, the first to call takes it;
// IsTriggerSet looks without taking.
bool Animator::ConsumeTrigger(std::string_view name) {
  Parameter* p = Writable(name, AnimatorParameterType::Trigger);
  if (p == nullptr || !p->flag) return false;
  p->flag = false;
  return true;
}
