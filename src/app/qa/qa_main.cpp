#include "app/qa/qa_main.h"

#include <cstdio>

namespace qa {

int Main(int /*argc*/, char** /*argv*/) {
  std::fprintf(stderr, "qa: the automation driver is not built yet\n");
  return 2;
}

}  // namespace qa
