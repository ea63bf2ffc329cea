#pragma once

namespace qa {

// `turboramp qa [options] SCRIPT`: runs the game headless from a script.
// argv[0] is "qa". Returns the process exit status.
int Main(int argc, char** argv);

}  // namespace qa
