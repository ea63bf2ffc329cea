// LeakSanitizer's scan at exit faults inside its own tracer in processes that
// have run Mesa's software driver on some machines, failing tests that passed.
// Such processes skip that scan; the headless tests still leak-check the same
// scenes and code without a driver.
#pragma once

namespace render_test {

// Called by every fixture that opens a GL window.
void SkipExitLeakCheck();

}  // namespace render_test
