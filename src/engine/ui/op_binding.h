#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

// A named operation of a scene component that a widget calls, as a scene
// wires it: button clicks, slider changes, drag-area events.
struct OpBinding {
  Ref<Component> target;
  std::string op;
  Arg arg;  // None: the widget passes its own value (a slider its new value)
};

// Calls the binding's operation with its argument, or with `value` when the
// binding has none. A target that is gone is logged (naming `from`) and skipped.
bool RunBinding(const OpBinding& binding, const Arg& value, std::string_view from);
// Runs every binding of a copy of the list, so a handler may rewire it.
void RunBindings(std::vector<OpBinding> bindings, const Arg& value, std::string_view from);

}  // namespace engine
