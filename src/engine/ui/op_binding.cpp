/*
 * Resolves a binding's target and calls its operation by name.
 */
#include "engine/ui/op_binding.h"

#include "engine/core/log.h"

namespace engine {

bool RunBinding(const OpBinding& binding, const Arg& value, std::string_view from) {
  Component* target = binding.target.Get();
  if (!target) {
    Log::Errorf("{}: the target of '{}' is gone; skipped", from, binding.op);
    return false;
  }
  // The binding's own argument wins: a slider at 0.7 whose binding holds 1 sends 1.
  return target->Call(binding.op, binding.arg.IsNone() ? value : binding.arg);
}

void RunBindings(std::vector<OpBinding> bindings, const Arg& value, std::string_view from) {
  // Each target is resolved just before its call, so an earlier binding may destroy a later one's
  // target.
  for (const OpBinding& b : bindings) RunBinding(b, value, from);
}

}  // namespace engine
