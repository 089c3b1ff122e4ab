#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

// The slot scene's store of particle-effect templates for wins. Every use picks one of them at
// random, so neighbouring winning symbols sparkle differently. The most recently created
// manager is the scene's; none survives a scene change.
class FXManager final : public Component {
public:
  static FXManager* Get() { return m_Instance; }
  // A template picked uniformly from the current manager's list; "" without a manager or with
  // an empty list, which means: no particles.
  static std::string RandomParticle();

  std::vector<std::string> m_Particles;  // template paths

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static FXManager* m_Instance;
};
