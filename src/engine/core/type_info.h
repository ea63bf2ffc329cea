/*
 * Lets code call a component's member functions by name with one loosely typed argument. A
 * component class declares its hooks with TR_COMPONENT and lists its operations in the body after
 * TR_DEFINE_COMPONENT. The first StaticType() call runs that body through TypeInfoBuilder, which
 * moves the collected operations into a TypeInfo linked to the base class's. A caller finds an
 * Operation by name and invokes its `call`, which casts the component, converts the argument if
 * the member takes one, and runs the member.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class GameObject;

// One operation that buttons, sliders, animation events, scheduled calls and
// the automation driver may call by name.
struct Operation {
  std::string name;
  ArgKind arg = ArgKind::None;
  // The wrappers OpList makes downcast the component without a check, so pass only an object whose
  // type is, or derives from, the one that listed the operation. Looking the operation up through
  // the object's own Type() meets that rule.
  std::function<void(Component&, const Arg&)> call;
};

class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base, std::vector<Operation> ops,
           std::function<Component*()> instance)
      : name_(std::move(name)), base_(base), ops_(std::move(ops)), instance_(std::move(instance)) {}

  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  const std::vector<Operation>& Operations() const { return ops_; }

  // Looks in this type, then in its bases.
  const Operation* FindOperation(std::string_view name) const;
  bool IsA(const TypeInfo& other) const;
  bool IsA(std::string_view typeName) const;

  // The process-wide single instance a type publishes, if it has one.
  Component* SingleInstance() const { return instance_ ? instance_() : nullptr; }

 private:
  std::string name_;
  // Not owned, and null ends the chain walks. Build points it at the base's function-local static,
  // which lasts until the program exits.
  const TypeInfo* base_;
  std::vector<Operation> ops_;
  // Empty when the type publishes no instance; bases are not consulted. Holding a getter rather
  // than a pointer means each SingleInstance() call asks again.
  std::function<Component*()> instance_;
};

namespace detail {

// Ignores const and reference, so const std::string& gives String. An unlisted type gives None
// here, but Convert then refuses to compile it.
template <typename A>
constexpr ArgKind KindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Ref<GameObject>>)
    return ArgKind::Object;
  return ArgKind::None;
}

void StartRoutineOn(Component& c, Routine r);
void ReportBadArgument(const Component& c, std::string_view op, ArgKind wanted, const Arg& got);

// Results other than a Routine are dropped, so a member that returns, say, a bool can still be
// listed.
template <typename T, typename R>
void Finish(T& self, R&& result) {
  if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>)
    StartRoutineOn(self, std::forward<R>(result));
}

template <typename A>
bool Convert(const Arg& arg, A& out) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) {
    auto v = arg.AsInt();
    if (v) out = *v;
    return v.has_value();
  } else if constexpr (std::is_same_v<D, float>) {
    auto v = arg.AsFloat();
    if (v) out = *v;
    return v.has_value();
  } else if constexpr (std::is_same_v<D, bool>) {
    auto v = arg.AsBool();
    if (v) out = *v;
    return v.has_value();
  } else if constexpr (std::is_same_v<D, std::string>) {
    auto v = arg.AsString();
    if (v) out = *v;
    return v.has_value();
  } else if constexpr (std::is_same_v<D, GameObject*>) {
    // A null object counts as a failed conversion, so a member taking GameObject* is not run with
    // null.
    out = arg.AsObject().Get();
    return out != nullptr;
  } else if constexpr (std::is_same_v<D, Ref<GameObject>>) {
    out = arg.AsObject();
    return static_cast<bool>(out);
  } else {
    // The condition depends on D, so it fires only when this branch is instantiated with an
    // unsupported type; a plain false could reject the template itself.
    static_assert(sizeof(D) == 0, "unsupported operation argument type");
  }
}

}  // namespace detail

// Collects a component type's named operations: member functions with no
// argument or one int, float, bool, string or object argument. A member that
// returns a Routine is started as one.
template <typename T>
class OpList {
 public:
  template <typename R>
  void Add(std::string name, R (T::*fn)()) {
    // The argument is ignored here, whatever it holds, so passing one is not an error.
    ops_.push_back({std::move(name), ArgKind::None, [fn](Component& c, const Arg&) {
                      T& self = static_cast<T&>(c);
                      if constexpr (std::is_void_v<R>)
                        (self.*fn)();
                      else
                        detail::Finish(self, (self.*fn)());
                    }});
  }

  template <typename R, typename A>
  void Add(std::string name, R (T::*fn)(A)) {
    constexpr ArgKind kind = detail::KindOf<A>();
    // Copied for the error message, because `name` is moved into the Operation on the next line.
    std::string opName = name;
    ops_.push_back({std::move(name), kind, [fn, opName](Component& c, const Arg& arg) {
                      T& self = static_cast<T&>(c);
                      // A plain local without const or reference, which a const reference
                      // parameter can bind to. It lives only for this call, so a member must copy
                      // what it wants to keep.
                      std::remove_cvref_t<A> value{};
                      if (!detail::Convert(arg, value)) {
                        detail::ReportBadArgument(c, opName, kind, arg);
                        return;
                      }
                      if constexpr (std::is_void_v<R>)
                        (self.*fn)(value);
                      else
                        detail::Finish(self, (self.*fn)(value));
                    }});
  }

  // For operations that are not a plain member function.
  void AddCustom(std::string name, ArgKind kind, std::function<void(T&, const Arg&)> fn) {
    // `kind` is only recorded, not enforced: fn gets the raw argument and has to convert and check
    // it itself.
    ops_.push_back({std::move(name), kind, [fn = std::move(fn)](Component& c, const Arg& a) {
                      fn(static_cast<T&>(c), a);
                    }});
  }

  // Publishes where the type's process-wide single instance lives.
  void SetSingleInstance(std::function<Component*()> getter) { instance_ = std::move(getter); }

  // Moves the list out, so take it once, after registration has finished.
  std::vector<Operation> TakeOps() { return std::move(ops_); }
  std::function<Component*()> TakeInstance() { return std::move(instance_); }

 private:
  std::vector<Operation> ops_;
  std::function<Component*()> instance_;
};

}  // namespace engine

// In a component class body: TR_COMPONENT(ClassName, BaseClass)
#define TR_COMPONENT(T, BaseT)                              \
 public:                                                    \
  using Super = BaseT;                                      \
  static const ::engine::TypeInfo& StaticType();            \
  const ::engine::TypeInfo& Type() const override {         \
    return StaticType();                                    \
  }                                                         \
                                                            \
 private:                                                   \
  static void RegisterOperations(::engine::OpList<T>& ops); \
  friend struct ::engine::TypeInfoBuilder;                  \
                                                            \
 public:

// In the component's source file, followed by the body that lists operations:
//   TR_DEFINE_COMPONENT(ClassName) { ops.Add("Play", &ClassName::Play); }
#define TR_DEFINE_COMPONENT(T)                                                      \
  const ::engine::TypeInfo& T::StaticType() {                                       \
    static const ::engine::TypeInfo info = ::engine::TypeInfoBuilder::Build<T>(#T); \
    return info;                                                                    \
  }                                                                                 \
  void T::RegisterOperations([[maybe_unused]] ::engine::OpList<T>& ops)

namespace engine {
// TR_COMPONENT makes this a friend so that it can reach the private RegisterOperations.
struct TypeInfoBuilder {
  template <typename T>
  static TypeInfo Build(const char* name) {
    OpList<T> ops;
    T::RegisterOperations(ops);
    auto instance = ops.TakeInstance();
    // Asking for the base's StaticType() builds it on first use, so the chain is complete
    // whichever class is asked for first.
    return TypeInfo(name, &T::Super::StaticType(), ops.TakeOps(), std::move(instance));
  }
};
}  // namespace engine
