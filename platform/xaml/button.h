// Button: a content control that clicks.
#pragma once
#include "platform/xaml/button_base.h"

namespace plat::xaml {

class Button : public ButtonBase {
 public:
  static Ref<Button> Create() { return Ref<Button>(new Button); }

 protected:
  Button() = default;
};

}  // namespace plat::xaml
