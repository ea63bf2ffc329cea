#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every key the game or the front end knows, listed once so the enum and its
// names never drift apart. The parameter is not called X: the entry X(X)
// would hand the key X the entry macro's own name.
// clang-format off
#define TR_KEY_CODES(ENTRY) \
  ENTRY(None) ENTRY(Backspace) ENTRY(Tab) ENTRY(Return) ENTRY(Escape) ENTRY(Space) \
  ENTRY(Delete) ENTRY(Insert) ENTRY(Home) ENTRY(End) ENTRY(PageUp) ENTRY(PageDown) \
  ENTRY(UpArrow) ENTRY(DownArrow) ENTRY(LeftArrow) ENTRY(RightArrow) ENTRY(Alpha0) \
  ENTRY(Alpha1) ENTRY(Alpha2) ENTRY(Alpha3) ENTRY(Alpha4) ENTRY(Alpha5) ENTRY(Alpha6) \
  ENTRY(Alpha7) ENTRY(Alpha8) ENTRY(Alpha9) ENTRY(A) ENTRY(B) ENTRY(C) ENTRY(D) ENTRY(E) \
  ENTRY(F) ENTRY(G) ENTRY(H) ENTRY(I) ENTRY(J) ENTRY(K) ENTRY(L) ENTRY(M) ENTRY(N) ENTRY(O) \
  ENTRY(P) ENTRY(Q) ENTRY(R) ENTRY(S) ENTRY(T) ENTRY(U) ENTRY(V) ENTRY(W) ENTRY(X) ENTRY(Y) \
  ENTRY(Z) ENTRY(F1) ENTRY(F2) ENTRY(F3) ENTRY(F4) ENTRY(F5) ENTRY(F6) ENTRY(F7) ENTRY(F8) \
  ENTRY(F9) ENTRY(F10) ENTRY(F11) ENTRY(F12) ENTRY(LeftShift) ENTRY(RightShift) \
  ENTRY(LeftControl) ENTRY(RightControl) ENTRY(LeftAlt) ENTRY(RightAlt) ENTRY(Minus) \
  ENTRY(Equals) ENTRY(Comma) ENTRY(Period) ENTRY(Slash) ENTRY(KeypadEnter)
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
