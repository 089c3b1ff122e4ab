#pragma once

#include <cstdint>

// Names one thing an issuer started: a routine, a delayed call, a tween. Ids are never reused,
// so a handle kept after its target ended can never stop or find a newer one. The default
// handle is the one "none" value; only the issuer makes others. Tag keeps the kinds apart, so
// a tween handle cannot be handed to the routine scheduler.
template <class Tag, class Issuer>
class Handle {
public:
  constexpr Handle() = default;

  constexpr std::uint64_t id() const { return id_; }
  // True when an issuer filled the handle; whether its target still runs is the issuer's to say.
  constexpr explicit operator bool() const { return id_ != 0; }
  friend constexpr bool operator==(const Handle&, const Handle&) = default;

private:
  friend Issuer;
  constexpr explicit Handle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};
