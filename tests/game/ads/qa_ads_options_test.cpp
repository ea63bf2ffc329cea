// The automation driver's advertising, consent and analytics options and its
// "ads" and "events" dump sections, run on the real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/qa/qa_extensions.h"
#include "app/qa/script_runner.h"
#include "kits/adnet/ad_network.h"
#include "kits/analytics/analytics_platform.h"

using nlohmann::json;

namespace {

// Collects flags into host options, then runs a script on a game built from those options, so
// Apply has to come before Run. The options accumulate over calls; use a new Driver for
// independent settings.
struct Driver {
  app::HostOptions options;
  // Why Apply returned false: its own text for an unknown flag, or what the option's parser wrote.
  std::string error;

  // Applies "--flag value" pairs as `turboramp qa` does; false on the first bad one.
  bool Apply(std::vector<std::pair<std::string, std::string>> flags) {
    std::vector<qa::OptionSpec> specs;
    qa::AddExtraOptions(specs);
    for (const auto& [flag, value] : flags) {
      // Points into specs, which must not grow while this is in use.
      const qa::OptionSpec* spec = nullptr;
      for (const auto& s : specs)
        if (s.flag == flag) spec = &s;
      if (!spec) {
        error = "unknown " + flag;
        return false;
      }
      // Flags before the bad one have already been applied and stay so.
      if (!spec->apply(value, options, error)) return false;
    }
    return true;
  }

  // Runs the script and returns the JSON of its last dump.
  json Run(const std::string& script) {
    // The log is shared by the process, so lines of an earlier test could otherwise show up in
    // this run's dump.
    engine::Log::Clear();
    app::GameHost host(options);
    std::ostringstream out;
    qa::ScriptRunner runner(host, out, false);
    std::istringstream in(script);
    EXPECT_EQ(runner.Run(in, "test"), 0) << runner.error();
    std::string last, line;
    // A dump is one line of JSON, so the last line that isn't empty is the last dump. A script
    // without output leaves an empty string, and the parse then throws and fails the test.
    std::istringstream lines(out.str());
    while (std::getline(lines, line))
      if (!line.empty()) last = line;
    return json::parse(last);
  }
};

TEST(QaAdsOptions, AFreshBootGoesThroughConsentToTheMenuWithAdvertsRequested) {
  Driver d;
  ASSERT_TRUE(d.Apply({{"--consent", "required"}}));
  // The wait runs past the last of the first loads, due about 14.1 s after boot, so each kind has
  // had its turn to send a request.
  const json dump = d.Run("boot\npress Cancel\nwait 16\ndump\n");
  EXPECT_EQ(dump["scenes"], json::array({"MainMenu"}));
  const json& ads = dump["ads"];
  EXPECT_TRUE(ads["initialised"].get<bool>());
  // A set, because the three banners send a request each and only the kinds matter here.
  std::set<std::string> kinds;
  for (const json& r : ads["requests"]) {
    kinds.insert(r["kind"]);
    EXPECT_EQ(r["extras"]["npa"], "1");
    EXPECT_TRUE(r["keywords"].empty());
    EXPECT_FALSE(r["unitId"].get<std::string>().empty());
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"banner", "interstitial", "rewarded",
                                          "rewardedinterstitial", "appopen"}));
  ASSERT_EQ(ads["banners"].size(), 3u);
  EXPECT_EQ(ads["banners"][0]["size"], "smart");
  EXPECT_TRUE(ads["banners"][0]["visible"].get<bool>());  // the menu shows the top banner
  EXPECT_EQ(ads["consent"]["status"], "obtained");
  EXPECT_EQ(ads["consent"]["formShows"].size(), 1u);
  EXPECT_EQ(ads["consent"]["formLoads"].size(), 2u);
  EXPECT_EQ(ads["consent"]["updates"][0]["tagForUnderAgeOfConsent"], false);
  EXPECT_TRUE(ads["shows"].empty());
}

TEST(QaAdsOptions, FillLatencyAndShowsAppearInTheDump) {
  Driver d;
  ASSERT_TRUE(d.Apply({{"--ads-fill", "banner,rewarded"}, {"--ads-latency", "0.25"}}));
  // FirstTime has to be set before boot, or the menu's 700 starting coins would spoil the total of
  // 1000. The rewarded advert is asked for near 11.1 s and arrives 0.25 s later, in time for the
  // call at 12 s. It is presented about 1.5 s after the call, so at 1.6 s it is still on screen
  // and the reward is already paid.
  const json dump = d.Run(
      "set int FirstTime 1\nboot\nwait 12\ncall admanager.showBannerTop\ncall "
      "admanager.ShowRewardedVideAdGeneric 1\nwait 1.6\ndump\n");
  const json& ads = dump["ads"];
  ASSERT_EQ(ads["shows"].size(), 1u);
  EXPECT_EQ(ads["shows"][0]["kind"], "rewarded");
  EXPECT_EQ(ads["presented"]["kind"], "rewarded");
  EXPECT_TRUE(ads["banners"][0]["visible"].get<bool>());
  EXPECT_EQ(dump["store"]["TotalPoints"]["value"], 1000);
  // Interstitials are left out of the fill list, so their load near 9.1 s has to fail.
  bool interstitialFailed = false;
  for (const json& line : dump["log"])
    if (line.get<std::string>().find("interstitial load failed") != std::string::npos)
      interstitialFailed = true;
  EXPECT_TRUE(interstitialFailed);
}

TEST(QaAdsOptions, InitFailureConsentErrorAndAnalyticsStatusReachTheLog) {
  Driver d;
  ASSERT_TRUE(d.Apply({{"--ads-init-fail", ""},
                       {"--consent-error", "Consent form unavailable"},
                       {"--analytics-status", "2"}}));
  const json dump = d.Run("boot\nwait 10\ndump\n");
  const auto log = dump["log"].get<std::vector<std::string>>();
  // Matches a whole log line, not a part of one.
  auto has = [&](const std::string& text) {
    return std::find(log.begin(), log.end(), text) != log.end();
  };
  EXPECT_TRUE(has("Initialize Issue"));
  EXPECT_TRUE(has("Consent form unavailable"));
  EXPECT_TRUE(has("Could not resolve all analytics dependencies: 2"));
  EXPECT_FALSE(dump["ads"]["initialised"].get<bool>());
  EXPECT_TRUE(dump["ads"]["requests"].empty());
}

TEST(QaAdsOptions, ConsentChoicesAreTheServicesStatuses) {
  const std::pair<const char*, adnet::ConsentStatus> cases[] = {
      {"required", adnet::ConsentStatus::Required},
      {"notrequired", adnet::ConsentStatus::NotRequired},
      {"obtained", adnet::ConsentStatus::Obtained},
      {"unknown", adnet::ConsentStatus::Unknown}};
  for (const auto& [name, status] : cases) {
    SCOPED_TRACE(name);
    Driver d;
    ASSERT_TRUE(d.Apply({{"--consent", name}}));
    // A bare engine is enough: the hooks write the settings, and no game needs to boot.
    engine::Engine e;
    for (auto& hook : d.options.configure) hook(e);
    EXPECT_EQ(e.Get<adnet::AdNetwork>().settings.consentStatus, status);
  }
}

TEST(QaAdsOptions, BadValuesAreRefusedWithAClearMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"--ads-fill", "banner,popup"}, {"--ads-fill", ""},           {"--ads-latency", "-1"},
      {"--ads-latency", "soon"},      {"--consent", "maybe"},       {"--consent-error", ""},
      {"--analytics-status", "x"},    {"--analytics-status", "1.5"}};
  for (const auto& [flag, value] : cases) {
    SCOPED_TRACE(std::string(flag) + " " + value);
    Driver d;
    EXPECT_FALSE(d.Apply({{flag, value}}));
    EXPECT_NE(d.error.find(flag), std::string::npos) << d.error;
    // A refused value must not leave a configure hook behind, or a later boot would still run it.
    EXPECT_TRUE(d.options.configure.empty());
  }
}

TEST(QaAdsOptions, FillListsNameExactlyTheKindsFilled) {
  Driver d;
  ASSERT_TRUE(d.Apply({{"--ads-fill", "interstitial,appopen"}}));
  engine::Engine e;
  for (auto& hook : d.options.configure) hook(e);
  const auto& s = e.Get<adnet::AdNetwork>().settings;
  EXPECT_TRUE(s.Fills(adnet::AdKind::Interstitial));
  EXPECT_TRUE(s.Fills(adnet::AdKind::AppOpen));
  EXPECT_FALSE(s.Fills(adnet::AdKind::Banner));
  EXPECT_FALSE(s.Fills(adnet::AdKind::Rewarded));
  EXPECT_FALSE(s.Fills(adnet::AdKind::RewardedInterstitial));
  // The word none fills no kind, while an empty value is refused. A second driver and engine keep
  // the first list's hooks out of this check.
  Driver none;
  ASSERT_TRUE(none.Apply({{"--ads-fill", "none"}}));
  engine::Engine e2;
  for (auto& hook : none.options.configure) hook(e2);
  for (adnet::AdKind k : adnet::kAllAdKinds)
    EXPECT_FALSE(e2.Get<adnet::AdNetwork>().settings.Fills(k));
}

}  // namespace
