/*
 * Starts the scripted driver when the first argument is "qa", otherwise the window.
 */
#include <cstdio>
#include <string_view>

#include "app/qa/qa_main.h"
#include "app/window/window_main.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "qa") return qa::Main(argc - 1, argv + 1);
  return window::Main(argc, argv);
}
