#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every key the game or the front end knows, listed once so the enum and its
// names never drift apart.
// clang-format off
#define TR_KEY_CODES(X) \
  X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home) \
  X(End) X(PageUp) X(PageDown) X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) X(Alpha0) \
  X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) \
  X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) \
  X(F9) X(F10) X(F11) X(F12) X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) \
  X(LeftAlt) X(RightAlt) X(Minus) X(Equals) X(Comma) X(Period) X(Slash) X(KeypadEnter)
// clang-format on

#define TR_KEY_ENUM_ENTRY(name) name,
enum class KeyCode { TR_KEY_CODES(TR_KEY_ENUM_ENTRY) };
#undef TR_KEY_ENUM_ENTRY

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::KeypadEnter) + 1;

// The device back key; desktops have none, so Escape stands in for it.
inline constexpr KeyCode kBackKey = KeyCode::Escape;
// The pause key: it taps the pause button of whatever scene is up.
inline constexpr KeyCode kPauseKey = KeyCode::P;

bool IsValidKey(KeyCode key);
// "Escape", "A", "Alpha1"... as the automation driver and logs spell them.
const char* KeyCodeName(KeyCode key);
// As a player reads it: "Up arrow", "1", "Left shift", "Escape".
std::string KeyCodeLabel(KeyCode key);
// Exact names, with single letters and digits also accepted in lower case ("a", "1").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
