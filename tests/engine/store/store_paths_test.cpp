/*
 * Checks where saves go for several settings of XDG_DATA_HOME and HOME. The variables are
 * overridden inside the loop body, so both are restored before the next case.
 */
#include "engine/store/store_paths.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied into a string because the text getenv points to may change once setenv runs. An empty
    // optional means the variable was unset, which differs from set but empty.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvOverride() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StorePathsTest, DataFolderFollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/srv/data", "/home/ana", "/srv/data/turboramp"},
      {nullptr, "/home/ana", "/home/ana/.local/share/turboramp"},
      {"", "/home/ana", "/home/ana/.local/share/turboramp"},
      {"relative/data", "/home/ana", "/home/ana/.local/share/turboramp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(engine::DefaultDataDir(), std::filesystem::path(c.expected));
    EXPECT_EQ(engine::DefaultSaveFile(), std::filesystem::path(c.expected) / "saves.db");
  }
}

}  // namespace
