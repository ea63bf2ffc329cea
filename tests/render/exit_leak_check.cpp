#include "exit_leak_check.h"

#include <atomic>

namespace {
std::atomic<bool> skipExitLeakCheck{false};
}  // namespace

namespace render_test {

void SkipExitLeakCheck() {
  skipExitLeakCheck = true;
}

}  // namespace render_test

// LeakSanitizer asks this before its exit scan.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" int __lsan_is_turned_off() {
  return skipExitLeakCheck ? 1 : 0;
}
