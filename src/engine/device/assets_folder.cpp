/*
 * Finds the game's data folder by climbing from the executable and accepting a candidate only if
 * it holds a "levels" folder.
 */
#include "engine/device/assets_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr int kLevelsAbove = 3;
}  // namespace

fs::path FindAssetsFolder(const fs::path& executable) {
  std::error_code ec;
  fs::path dir = executable.parent_path();
  for (int up = 0; up <= kLevelsAbove && !dir.empty(); ++up, dir = dir.parent_path()) {
    // Beside a build, under an install prefix, or where Debian keeps games' data.
    for (const fs::path& candidate : {dir / "assets", dir / "share" / "turboramp" / "assets",
                                      dir / "share" / "games" / "turboramp" / "assets"})
      if (fs::is_directory(candidate / "levels", ec)) return candidate;
    // The root is its own parent, so the climb would otherwise search it again.
    if (dir == dir.root_path()) break;
  }
  return {};
}

fs::path AssetsFolder() {
  if (const char* env = std::getenv("TURBO_ASSETS_DIR"); env && *env) return env;
  // The search runs once and its result is kept, even an empty one; the environment variable above
  // is read on each call and wins.
  static const fs::path found = [] {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    fs::path folder = ec ? fs::path() : FindAssetsFolder(self);
    if (folder.empty())
      Log::Errorf("No assets folder beside \"{}\"; set TURBO_ASSETS_DIR", self.string());
    return folder;
  }();
  return found;
}

}  // namespace engine
