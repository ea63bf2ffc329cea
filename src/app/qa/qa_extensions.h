#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/game_host.h"
#include "app/harness/json_line.h"

namespace qa {

// A command-line option of `turboramp qa` beyond the driver's own.
struct OptionSpec {
  std::string flag;  // "--ads-fill"
  bool takesValue = true;
  std::string help;
  // Applies the option; false with `error` set for a bad value.
  std::function<bool(std::string_view value, app::HostOptions& options, std::string& error)> apply;
};

// A key of the `dump` object beyond the driver's own; `json` returns the value.
struct DumpSection {
  std::string key;
  std::function<app::Json(engine::Engine& engine)> json;
};

// Subsystem options (advertising, consent, analytics) and dump sections.
void AddExtraOptions(std::vector<OptionSpec>& options);
void AddExtraDumpSections(std::vector<DumpSection>& sections);
// An object by name, or by a path of names ("HurdleLevelsButton/Subtitle"):
// the first name anywhere, each next one somewhere below the one before, so
// a label inside a card or a button's text can be told from its namesakes.
engine::GameObject* FindObject(const engine::SceneManager& scenes, std::string_view path);

// What the game did, in words, for the `summary` command: coins, adverts.
std::vector<std::string> SummaryLines(engine::Engine& engine);

}  // namespace qa
