#include "app/window/window_main.h"

#include <cstdio>

namespace window {

int Main(int /*argc*/, char** /*argv*/) {
  std::fprintf(stderr, "turboramp: the desktop window is not built yet; try `turboramp qa -`\n");
  return 1;
}

}  // namespace window
