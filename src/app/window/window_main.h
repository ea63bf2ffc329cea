#pragma once

namespace window {

// Runs the game in a desktop window; returns the process exit status.
int Main(int argc, char** argv);

}  // namespace window
