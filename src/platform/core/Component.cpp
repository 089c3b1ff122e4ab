#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return live_ && IsAlive(); }
