#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;
class Text;

namespace Zelto {

// One page of the pay-table window: its heading and the area its entries are laid out in.
class PayTablePage final : public Component {
public:
  Ref<Text> heading;
  Ref<GameObject> body;  // the entries' parent; its rectangle is what they may fill
};

}  // namespace Zelto
