/*
 * Runtime lookups along a component type's chain of bases, by operation name, type identity or
 * type name, plus two helpers the operation templates use to start a routine and to log a rejected
 * argument.
 */
#include "engine/core/type_info.h"

#include "engine/core/component.h"

namespace engine {

const Operation* TypeInfo::FindOperation(std::string_view name) const {
  // Nearest type first, so an operation listed by a derived type hides a base's operation of the
  // same name.
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const Operation& op : t->ops_)
      if (op.name == name) return &op;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t->name_ == typeName) return true;
  return false;
}

namespace detail {

void StartRoutineOn(Component& c, Routine r) {
  c.StartRoutine(std::move(r));
}

void ReportBadArgument(const Component& c, std::string_view op, ArgKind wanted, const Arg& got) {
  Log::Errorf("{}.{} takes a {} argument, not '{}' ({})", c.Type().Name(), op, ArgKindName(wanted),
              got.ToString(), ArgKindName(got.Kind()));
}

}  // namespace detail
}  // namespace engine
