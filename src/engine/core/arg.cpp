/*
 * Turns the one value held by an Arg into the type an operation asks for. Each conversion tries
 * the kinds it accepts in turn and answers nullopt, or a null Ref for objects, when none fits, so
 * the caller decides what a bad argument means. Numbers given as text must parse to their last
 * character.
 */
#include "engine/core/arg.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "none";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::String:
      return "string";
    case ArgKind::Object:
      return "object";
  }
  return "?";
}

std::optional<int> Arg::AsInt() const {
  if (auto* v = std::get_if<int>(&value_)) return *v;
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* v = std::get_if<float>(&value_)) return static_cast<int>(*v);
  if (auto* v = std::get_if<bool>(&value_)) return *v ? 1 : 0;
  if (auto* v = std::get_if<std::string>(&value_)) {
    int out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The end pointer matters as much as the error code: "12abc" yields 12 without an error but
    // stops at the a, and "1.5" stops at the dot, so both are refused.
    if (ec == std::errc() && p == v->data() + v->size()) return out;
  }
  return std::nullopt;
}

std::optional<float> Arg::AsFloat() const {
  if (auto* v = std::get_if<float>(&value_)) return *v;
  if (auto* v = std::get_if<int>(&value_)) return static_cast<float>(*v);
  if (auto* v = std::get_if<bool>(&value_)) return *v ? 1.f : 0.f;
  if (auto* v = std::get_if<std::string>(&value_)) {
    // For empty text strtof leaves end at the start, which is also the end of the text, so the
    // check below would accept it as 0.
    if (v->empty()) return std::nullopt;
    char* end = nullptr;
    float out = std::strtof(v->c_str(), &end);
    if (end == v->c_str() + v->size()) return out;
  }
  return std::nullopt;
}

// Floats are not converted, and text must match one of four exact spellings: "True" gives nullopt.
std::optional<bool> Arg::AsBool() const {
  if (auto* v = std::get_if<bool>(&value_)) return *v;
  if (auto* v = std::get_if<int>(&value_)) return *v != 0;
  if (auto* v = std::get_if<std::string>(&value_)) {
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
  }
  return std::nullopt;
}

std::optional<std::string> Arg::AsString() const {
  if (auto* v = std::get_if<std::string>(&value_)) return *v;
  // Caught before ToString, which would turn a missing argument into an empty string.
  if (IsNone()) return std::nullopt;
  return ToString();
}

Ref<GameObject> Arg::AsObject() const {
  if (auto* v = std::get_if<Ref<GameObject>>(&value_)) return *v;
  if (auto* v = std::get_if<std::string>(&value_)) {
    if (Engine::HasCurrent()) return Engine::Current().Scenes().FindAny(*v);
  }
  return nullptr;
}

std::string Arg::ToString() const {
  switch (Kind()) {
    case ArgKind::None:
      return "";
    case ArgKind::Int:
      return std::to_string(std::get<int>(value_));
    case ArgKind::Float:
      return fmt::format("{}", std::get<float>(value_));
    case ArgKind::Bool:
      return std::get<bool>(value_) ? "true" : "false";
    case ArgKind::String:
      return std::get<std::string>(value_);
    case ArgKind::Object: {
      const Ref<GameObject>& o = std::get<Ref<GameObject>>(value_);
      return o ? o->name : "<destroyed>";
    }
  }
  return "";
}

}  // namespace engine
