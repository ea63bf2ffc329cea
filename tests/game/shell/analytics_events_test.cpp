/*
 * Follows an analytics event from the static CustomAnalytics::eventMessage to the EventDelivery of
 * the running engine. A name takes two routes there: into the bounded reported() list exactly as
 * sent, and, when logFile is set, into that file as a JSON line with its blanks turned into
 * underscores. Tests that send events make a host first, because the static call takes no host and
 * the results are read from that host's engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/custom_analytics.h"
#include "game/shell/event_delivery.h"
#include "shell_host.h"

using game::CustomAnalytics;
using game::EventDelivery;

namespace {

// A file that is missing or cannot be opened gives an empty list, not an error, so callers check
// the count before indexing.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(AnalyticsEvents, EveryEventIsReportedInOrderAndTheDumpListsThem) {
  ShellHost s;
  app::GameHost& game = s.Make();
  CustomAnalytics::eventMessage("playBtn_click");
  // The blank in "Big Ramp" stays in both the list and the dump; only the delivered form replaces
  // it.
  CustomAnalytics::eventMessage("stunt3_Respawn_At_Detector_Big Ramp");
  EXPECT_EQ(game.engine().Get<EventDelivery>().reported(),
            (std::vector<std::string>{"playBtn_click", "stunt3_Respawn_At_Detector_Big Ramp"}));
  const auto dump = nlohmann::json::parse(game.DumpJson({}));
  EXPECT_EQ(dump["events"],
            nlohmann::json::array({"playBtn_click", "stunt3_Respawn_At_Detector_Big Ramp"}));
}

TEST(AnalyticsEvents, ALongSessionKeepsTheLatestNamesWithoutGrowingWithoutEnd) {
  ShellHost s;
  app::GameHost& game = s.Make();
  const auto& reported = game.engine().Get<EventDelivery>().reported();
  // Five times the limit plus 7 forces old names out repeatedly and ends off a multiple of the
  // limit.
  constexpr size_t kSent = 5 * EventDelivery::kKeptNames + 7;
  for (size_t i = 0; i < kSent; ++i) CustomAnalytics::eventMessage("e" + std::to_string(i));
  // Anything from half the limit to the full limit passes, which leaves room for dropping old
  // names in batches. The two newest must survive in order.
  EXPECT_GE(reported.size(), EventDelivery::kKeptNames / 2);
  EXPECT_LE(reported.size(), EventDelivery::kKeptNames);
  EXPECT_EQ(reported.back(), "e" + std::to_string(kSent - 1));
  EXPECT_EQ(reported[reported.size() - 2], "e" + std::to_string(kSent - 2));
}

TEST(AnalyticsEvents, ANamedLogFileGetsOneJsonLinePerEventWithBlanksReplaced) {
  ShellHost s;
  app::GameHost& game = s.Make();
  const std::filesystem::path file = game.dataDir() / "events.jsonl";
  game.engine().Get<EventDelivery>().logFile = file;
  game.Wait(1.5f);
  CustomAnalytics::eventMessage("stunt3_Respawn_At_Detector_Big Ramp 2");
  CustomAnalytics::eventMessage("say \"hi\"");
  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["name"], "stunt3_Respawn_At_Detector_Big_Ramp_2");
  // The stamp follows the 1.5 s waited above; the tolerance covers the rounding of that wait to
  // whole frames.
  EXPECT_NEAR(first["time"].get<double>(), 1.5, 0.02);
  // Parsing undoes the escaping, so the quotes come back while the blank stays an underscore.
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "say_\"hi\"");
}

TEST(AnalyticsEvents, WithoutALogFileEventsGoNowhere) {
  ShellHost s;
  app::GameHost& game = s.Make();
  const auto before = std::distance(std::filesystem::directory_iterator(game.dataDir()),
                                    std::filesystem::directory_iterator());
  CustomAnalytics::eventMessage("derby2_start");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.dataDir()),
                          std::filesystem::directory_iterator()),
            before);
  EXPECT_FALSE(engine::Log::ContainsPrefix("Analytics: Error in Analytics: "));
}

TEST(AnalyticsEvents, AnErrorInsideTheSinkIsLoggedAndTheCallerGoesOn) {
  ShellHost s;
  app::GameHost& game = s.Make();
  auto& delivery = game.engine().Get<EventDelivery>();
  delivery.logFile = game.dataDir();  // a folder: the append fails
  // An escaping error would end the test here.
  CustomAnalytics::eventMessage("race1_startOverall");
  ASSERT_TRUE(engine::Log::ContainsPrefix("Analytics: Error in Analytics: "));
  // The failure has to be the newest log entry; anything logged after it would break this lookup.
  const auto& last = engine::Log::Lines().back();
  EXPECT_EQ(last.level, engine::LogLevel::Error);
  EXPECT_NE(last.text.find(game.dataDir().string()), std::string::npos) << last.text;
  // The sink keeps working once the file can be written again.
  delivery.logFile = game.dataDir() / "events.jsonl";
  CustomAnalytics::eventMessage("race1_pause");
  // One line, not two: the event that failed is not written later.
  EXPECT_EQ(Lines(delivery.logFile).size(), 1u);
}

TEST(AnalyticsEvents, JsonLinesEscapeWhatJsonNeeds) {
  EXPECT_EQ(EventDelivery::JsonLine(2.25, "a b\\c\n"),
            "{\"time\":2.250,\"name\":\"a_b\\\\c\\u000a\"}");
  EXPECT_EQ(EventDelivery::DeliveredName("Day TimeGreenLand x"), "Day_TimeGreenLand_x");
}

}  // namespace
