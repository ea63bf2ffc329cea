#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace render {

// While one lives, the leak checker ignores new allocations: SDL and the GL
// driver keep some they never free, and those are not ours to report.
class ForeignAllocations {
 public:
#ifdef __SANITIZE_ADDRESS__
  ForeignAllocations() {
    __lsan_disable();
  }
  ~ForeignAllocations() {
    __lsan_enable();
  }
#else
  ForeignAllocations() {}  // user-provided, so a scoped one is not an unused variable
#endif
  ForeignAllocations(const ForeignAllocations&) = delete;
  ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

}  // namespace render
