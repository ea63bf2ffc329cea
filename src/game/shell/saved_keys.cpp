/*
 * Builds the numbered keys of the saved progress store by passing fixed literals and numbers
 * through the Join overloads, which call one another and send each number through Number. The
 * store is searched by exact text, so changing a literal's spelling or case would leave values
 * saved under the old key unread.
 */
#include "game/shell/saved_keys.h"

#include "engine/core/log.h"

namespace game::keys {

namespace {
// Indexes are never negative; one that is would write a key no reader uses,
// so it is reported rather than silently saved.
std::string Number(int n, const char* literal) {
  // Logging does not stop the call: Car(-1) still returns "car-1".
  if (n < 0) engine::Log::Errorf("Saved key '{}' built with a negative number {}", literal, n);
  return std::to_string(n);
}
std::string Join(const char* literal, int n) {
  return literal + Number(n, literal);
}
std::string Join(const char* literal, int n, const char* suffix) {
  return Join(literal, n) + suffix;
}
// The suffix keeps the two numbers apart: 1 and 23 give "vehicle1Tyre23", 12 and 3 give
// "vehicle12Tyre3". A negative m is reported against the suffix, not the first literal.
std::string Join(const char* literal, int n, const char* suffix, int m) {
  return Join(literal, n, suffix) + Number(m, suffix);
}
}  // namespace

std::string Car(int v) {
  return Join("car", v);
}
std::string VehicleBodyColor(int v) {
  return Join("vehicle", v, "bodycolor");
}
std::string VehicleBodyColor(int v, int c) {
  return Join("vehicle", v, "bodycolor", c);
}
std::string VehicleWindowColor(int v) {
  return Join("vehicle", v, "windowcolor");
}
std::string VehicleTyre(int v) {
  return Join("vehicle", v, "Tyre");
}
std::string VehicleTyre(int v, int t) {
  return Join("vehicle", v, "Tyre", t);
}
std::string VehicleNeon(int v) {
  return Join("vehicle", v, "Neon");
}
std::string VehicleNeon(int v, int e) {
  return Join("vehicle", v, "Neon", e);
}
std::string Char(int m) {
  return Join("Char", m);
}
std::string FirstAttempt(int n) {
  return Join("FirstAttempt", n);
}
std::string FirstAttemptMegaRamp(int n) {
  return Join("FirstAttempt_MegaRamp", n);
}
std::string FirstAttemptFail(int n) {
  return Join("FirstAttempt_fail", n);
}
std::string DerbyFirstAttempt(int n) {
  return Join("DerbyFirstAttempt", n);
}
std::string RaceFirstAttempt(int n) {
  return Join("RaceFirstAttempt", n);
}

std::string Best(const char* what, const char* mode, int n) {
  // The mode, not "Best", is Join's literal, so a negative level is logged with the mode's name.
  return std::string("Best") + what + Join(mode, n);
}

}  // namespace game::keys
