// The game finds its data beside itself wherever it was put.
#include "engine/device/assets_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(AssetsFolderTest, EveryLayoutTheGameShipsInFindsItsData) {
  const fs::path root = fs::temp_directory_path() / "tr_assets_layouts";
  struct Layout {
    const char* executable;
    const char* assets;  // empty: none to find
  } layouts[] = {
      {"build/src/app/turboramp", "build/assets"},                  // a build tree
      {"prefix/bin/turboramp", "prefix/share/turboramp/assets"},    // cmake --install
      {"usr/games/turboramp", "usr/share/games/turboramp/assets"},  // the Debian package
      {"lonely/bin/turboramp", ""},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.executable);
    fs::remove_all(root);
    fs::create_directories((root / l.executable).parent_path());
    if (*l.assets) fs::create_directories(root / l.assets / "levels");
    const fs::path found = engine::FindAssetsFolder(root / l.executable);
    EXPECT_EQ(found, *l.assets ? root / l.assets : fs::path());
  }
  fs::remove_all(root);
}

}  // namespace
