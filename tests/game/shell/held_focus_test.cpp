// A held arrow on a result panel walks the focus once per key repeat and
// stops at the edge; it never bounces between two buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/shell/saved_keys.h"
#include "shell_host.h"

namespace {

std::string FocusedName(app::GameHost& host) {
  const engine::Selectable* s = host.engine().Get<engine::UiSystem>().Focused();
  return s ? s->gameObject().name : "";
}

// The focus after each frame of holding `key` for `seconds`.
std::vector<std::string> HoldAndWatch(app::GameHost& host, engine::KeyCode key, float seconds) {
  auto& input = host.engine().Get<engine::Input>();
  input.KeyDown(key);
  std::vector<std::string> seen;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    host.Frames(1);
    seen.push_back(FocusedName(host));
  }
  input.KeyUp(key);
  host.Frames(2);
  return seen;
}

int Changes(const std::vector<std::string>& seen) {
  int changes = 0;
  for (size_t i = 1; i < seen.size(); ++i) changes += seen[i] != seen[i - 1] ? 1 : 0;
  return changes;
}

}  // namespace

TEST(HeldFocus, HoldingUpOnTheBikeResultPanelSettlesInsteadOfFlickering) {
  ShellHost shell;
  app::GameHost& host = shell.Make();
  host.SetInt(game::keys::kFirstTime, 1);
  ASSERT_TRUE(host.Start("BikeMode").ok);
  host.Wait(2);  // past the level's loading overlay
  ASSERT_TRUE(host.Call("BikeModeManager.ShowLevelComplete").ok);
  host.Frames(2);
  ASSERT_TRUE(shell.Active("MissionCompletePanel"));

  // 2 s of Up: the press and the repeats after the 0.4 s delay (every 0.12 s)
  // would bounce NEXT, HOME, NEXT... about 14 times.
  const std::vector<std::string> seen = HoldAndWatch(host, engine::KeyCode::UpArrow, 2);
  ASSERT_FALSE(seen.empty());
  EXPECT_LE(Changes(seen), 2) << "the focus bounced while Up was held";
  const std::vector<std::string> lastSecond(seen.end() - 60, seen.end());
  EXPECT_EQ(Changes(lastSecond), 0) << "still moving after a second of holding";
  EXPECT_EQ(seen.back(), "NextButton");

  // A fresh press at the edge still wraps, so every button stays in reach.
  host.Key(engine::KeyCode::UpArrow);
  host.Frames(1);
  EXPECT_NE(FocusedName(host), "NextButton");
}
