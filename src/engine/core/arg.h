#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

enum class ArgKind { None, Int, Float, Bool, String, Object };

const char* ArgKindName(ArgKind kind);

// The one optional argument of a named operation, as a button, slider,
// scheduled call or the automation driver passes it.
class Arg {
 public:
  Arg() = default;
  Arg(int v) : value_(v) {}
  Arg(float v) : value_(v) {}
  Arg(double v) : value_(static_cast<float>(v)) {}
  Arg(bool v) : value_(v) {}
  Arg(const char* v) : value_(std::string(v)) {}
  Arg(std::string v) : value_(std::move(v)) {}
  Arg(Ref<GameObject> v) : value_(std::move(v)) {}
  Arg(GameObject* v) : value_(Ref<GameObject>(v)) {}

  ArgKind Kind() const { return static_cast<ArgKind>(value_.index()); }
  bool IsNone() const { return Kind() == ArgKind::None; }

  // Lenient conversions: numbers convert between each other, strings parse
  // (the automation driver passes every argument as text), and a string names
  // an object in the loaded scenes.
  std::optional<int> AsInt() const;
  std::optional<float> AsFloat() const;
  std::optional<bool> AsBool() const;
  std::optional<std::string> AsString() const;
  Ref<GameObject> AsObject() const;

  std::string ToString() const;

 private:
  std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>> value_;
};

}  // namespace engine
