/*
 * Turns the advert, consent and analytics switches of the qa command into engine settings, and
 * reads back what the game did with them. An option's apply function checks its text first and
 * then queues a hook in HostOptions::configure, since the services it wants to change are not set
 * up until the host has an engine. The dump sections and summary lines go the other way: they read
 * the records kept by the advert network, the event delivery and the store of a running engine,
 * and change nothing. FindObject, on its own, resolves a path of names against the loaded scenes.
 */
#include "app/qa/qa_extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/harness/json_line.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "game/shell/event_delivery.h"
#include "game/shell/saved_keys.h"
#include "kits/adnet/ad_network.h"
#include "kits/analytics/analytics_platform.h"

namespace qa {

namespace {

using Configure = std::function<void(engine::Engine&)>;

// Hooks run long after the option was parsed, so each must own what it captures: numbers and
// arrays by value, text as a std::string.
void AddHook(app::HostOptions& options, Configure hook) {
  options.configure.push_back(std::move(hook));
}

// Returns a reference to the network's live settings, so an assignment through it takes effect on
// the network itself. It needs the engine's services, so call it from a hook and not while options
// are being parsed.
adnet::AdNetworkSettings& Ads(engine::Engine& e) {
  return e.Get<adnet::AdNetwork>().settings;
}

// "all", "none" or a comma-separated list of advert kinds.
bool ParseFill(std::string_view value, std::array<bool, adnet::kAdKindCount>& fill,
               std::string& error) {
  // The two whole-set words are matched before the list is split; inside a list, as in
  // "all,banner", "all" is looked up as a kind like the other names.
  if (value == "all" || value == "none") {
    fill.fill(value == "all");
    return true;
  }
  // A list names the kinds to fill and the rest stay off. An unknown name leaves the array half
  // set, which does no harm as the caller drops it on false.
  fill.fill(false);
  size_t start = 0;
  while (start <= value.size()) {
    // With no further comma, find gives npos and min turns that into the length, so the last name
    // runs to the end. For "banner,appopen" (14 characters) comma is 6, then 14; start goes 0, 7,
    // 15 and the loop ends. Because the loop test is <=, an empty value or a trailing comma still
    // yields one empty name to look up.
    const size_t comma = std::min(value.find(',', start), value.size());
    const std::string_view name = value.substr(start, comma - start);
    const auto kind = adnet::ParseAdKind(name);
    if (!kind) {
      error = fmt::format(
          "--ads-fill: '{}' is not an advert kind (banner, interstitial, rewarded, "
          "rewardedinterstitial, appopen)",
          name);
      return false;
    }
    // The kind's enum value is the index, so the AdKind values must run from 0 to kAdKindCount -
    // 1. Naming a kind twice sets the same slot again.
    fill[static_cast<int>(*kind)] = true;
    start = comma + 1;
  }
  return true;
}

// Compares with the names ConsentStatusName gives, the same ones the dump writes, so a status read
// from a dump can be passed back as the option. A new status has to be added to this list before
// it can be chosen.
std::optional<adnet::ConsentStatus> ParseConsent(std::string_view value) {
  using adnet::ConsentStatus;
  for (ConsentStatus s : {ConsentStatus::Unknown, ConsentStatus::NotRequired,
                          ConsentStatus::Required, ConsentStatus::Obtained})
    if (value == adnet::ConsentStatusName(s)) return s;
  return std::nullopt;
}

// Takes the number only if it uses up the whole text: for "5s" the parse stops at the "s", p is
// short of the end and the result is false. Empty text, leading spaces, a leading "+" and values
// out of T's range fail too. For a float, "inf" and "nan" do parse, so callers that need a finite
// value must check.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// Builds the value of the "ads" dump section from the network's records and its current state.
// Keys come out in the order written here, because app::Json is an ordered object; moving a line
// changes the dump's text.
app::Json AdsJson(const adnet::AdNetwork& net) {
  using json = app::Json;
  const adnet::AdRecords& r = net.records();
  json requests = json::array();
  for (const adnet::RequestRecord& q : r.requests) {
    // Starting from an explicit object or array makes an empty one print as {} or []; a
    // default-constructed value would print as null.
    json extras = json::object();
    for (const auto& [key, value] : q.extras) extras[key] = value;
    requests.push_back({{"kind", adnet::AdKindName(q.kind)},
                        {"unitId", q.unitId},
                        {"keywords", q.keywords},
                        {"extras", std::move(extras)},
                        {"time", q.time}});
  }
  json shows = json::array();
  for (const adnet::ShowRecord& s : r.shows)
    shows.push_back({{"kind", adnet::AdKindName(s.kind)}, {"unitId", s.unitId}, {"time", s.time}});
  json banners = json::array();
  for (const adnet::BannerRecord& b : r.banners)
    banners.push_back({{"id", b.id},
                       {"unitId", b.unitId},
                       {"size", adnet::AdSizeName(b.size)},
                       {"position", adnet::AdPositionName(b.position)},
                       {"loaded", b.loaded},
                       {"visible", b.visible},
                       {"destroyed", b.destroyed}});
  // Stays null while no advert is being presented, so the key is in the dump either way and a
  // reader can test its value.
  json presented = nullptr;
  if (auto shown = net.Presented())
    presented = {{"kind", adnet::AdKindName(shown->kind)},
                 {"unitId", shown->unitId},
                 {"timeLeft", shown->timeLeft}};
  json updates = json::array();
  for (const adnet::ConsentUpdateRecord& u : r.consentUpdates)
    updates.push_back({{"tagForUnderAgeOfConsent", u.tagForUnderAgeOfConsent},
                       {"error", u.error},
                       {"time", u.time}});
  // Form loads and form shows share one record type, so one function lists both.
  auto forms = [](const std::vector<adnet::ConsentFormRecord>& list) {
    json out = json::array();
    for (const adnet::ConsentFormRecord& f : list)
      out.push_back({{"error", f.error}, {"time", f.time}});
    return out;
  };
  return {{"initialised", net.initialized()},
          {"initialisations", r.initialisations},
          {"requests", std::move(requests)},
          {"shows", std::move(shows)},
          {"banners", std::move(banners)},
          {"presented", std::move(presented)},
          {"consent",
           {{"status", adnet::ConsentStatusName(net.Consent().GetConsentStatus())},
            {"formShowing", net.ConsentFormShowing()},
            {"updates", std::move(updates)},
            {"formLoads", forms(r.formLoads)},
            {"formShows", forms(r.formShows)}}}};
}

}  // namespace

// Each entry gives the flag, whether it takes a value, its help text and its apply function. On a
// bad value apply sets the error and returns false before it queues a hook, so a refused option
// leaves the host options as they were.
void AddExtraOptions(std::vector<OptionSpec>& options) {
  options.push_back({"--ads-fill", true,
                     "all|none|KIND,KIND...  advert kinds the network fills (default all)",
                     [](std::string_view v, app::HostOptions& h, std::string& err) {
                       std::array<bool, adnet::kAdKindCount> fill{};
                       if (!ParseFill(v, fill, err)) return false;
                       AddHook(h, [fill](engine::Engine& e) { Ads(e).fill = fill; });
                       return true;
                     }});
  options.push_back({"--ads-latency", true, "SECONDS  real time an advert load takes (default 0.5)",
                     [](std::string_view v, app::HostOptions& h, std::string& err) {
                       float seconds = 0;
                       // The order matters: seconds is tested only after a successful parse. The
                       // isfinite test is needed because "nan" parses and is not less than 0, and
                       // "inf" would pass the sign test as well. Zero is accepted.
                       if (!ParseNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0) {
                         err = fmt::format("--ads-latency: '{}' is not a number of seconds", v);
                         return false;
                       }
                       AddHook(h, [seconds](engine::Engine& e) { Ads(e).loadLatency = seconds; });
                       return true;
                     }});
  // Takes no value, so its apply function ignores the text and cannot fail.
  options.push_back({"--ads-init-fail", false, " the ads platform fails to initialise",
                     [](std::string_view, app::HostOptions& h, std::string&) {
                       AddHook(h, [](engine::Engine& e) { Ads(e).initFails = true; });
                       return true;
                     }});
  options.push_back(
      {"--consent", true,
       "required|notrequired|obtained|unknown  what the consent service finds (default "
       "notrequired)",
       [](std::string_view v, app::HostOptions& h, std::string& err) {
         const auto status = ParseConsent(v);
         if (!status) {
           err =
               fmt::format("--consent: '{}' is not required, notrequired, obtained or unknown", v);
           return false;
         }
         AddHook(h, [s = *status](engine::Engine& e) { Ads(e).consentStatus = s; });
         return true;
       }});
  options.push_back({"--consent-error", true, "TEXT  the consent information update fails so",
                     [](std::string_view v, app::HostOptions& h, std::string& err) {
                       if (v.empty()) {
                         err = "--consent-error: the error text is empty";
                         return false;
                       }
                       // The view points into the caller's text, so the hook keeps its own copy
                       // for when it runs.
                       AddHook(h, [text = std::string(v)](engine::Engine& e) {
                         Ads(e).consentUpdateError = text;
                       });
                       return true;
                     }});
  options.push_back({"--analytics-status", true,
                     "N  status of the analytics dependency check (0 available)",
                     [](std::string_view v, app::HostOptions& h, std::string& err) {
                       int status = 0;
                       if (!ParseNumber(v, status)) {
                         err = fmt::format("--analytics-status: '{}' is not an integer", v);
                         return false;
                       }
                       // The status is passed on as given; any integer that fits an int is
                       // accepted, negative ones included.
                       AddHook(h, [status](engine::Engine& e) {
                         e.Get<analytics::AnalyticsPlatform>().settings.dependencyStatus = status;
                       });
                       return true;
                     }});
  options.push_back({"--event-log", true, "FILE  append each analytics event to FILE as JSON",
                     [](std::string_view v, app::HostOptions& h, std::string& err) {
                       if (v.empty()) {
                         err = "--event-log: the file name is empty";
                         return false;
                       }
                       // Copied for the same reason as the consent error text. The file is not
                       // opened here, so a bad path is not reported as a bad option.
                       AddHook(h, [file = std::string(v)](engine::Engine& e) {
                         e.Get<game::EventDelivery>().logFile = file;
                       });
                       return true;
                     }});
}

void AddExtraDumpSections(std::vector<DumpSection>& sections) {
  sections.push_back({"ads", [](engine::Engine& e) { return AdsJson(e.Get<adnet::AdNetwork>()); }});
  sections.push_back({"events", [](engine::Engine& e) {
                        app::Json events = app::Json::array();
                        // Find gives a pointer that is tested first, so an engine without an
                        // EventDelivery dumps an empty array.
                        if (const auto* d = e.Find<game::EventDelivery>()) events = d->reported();
                        return events;
                      }});
}

// Counts come from the same advert records as the "ads" dump section, so the two agree when taken
// at the same moment.
std::vector<std::string> SummaryLines(engine::Engine& e) {
  std::vector<std::string> lines;
  const auto& store = e.Get<engine::Store>();
  lines.push_back(fmt::format("Coins: {}", store.GetInt(game::keys::kTotalPoints)));
  const adnet::AdRecords& r = e.Get<adnet::AdNetwork>().records();
  std::array<int, adnet::kAdKindCount> requested{}, shown{};
  for (const adnet::RequestRecord& q : r.requests) ++requested[static_cast<size_t>(q.kind)];
  for (const adnet::ShowRecord& q : r.shows) ++shown[static_cast<size_t>(q.kind)];
  // Writes the total, then the kinds with a count above zero in enum order. Three requests, two of
  // kind A and one of kind B, give "3 (2 A, 1 B)"; with no requests the text is just "0", without
  // brackets.
  auto byKind = [](const std::array<int, adnet::kAdKindCount>& counts, size_t total) {
    std::string text = std::to_string(total);
    std::string kinds;
    for (int k = 0; k < adnet::kAdKindCount; ++k)
      if (counts[static_cast<size_t>(k)] > 0)
        kinds += fmt::format("{}{} {}", kinds.empty() ? "" : ", ", counts[static_cast<size_t>(k)],
                             adnet::AdKindName(static_cast<adnet::AdKind>(k)));
    return kinds.empty() ? text : fmt::format("{} ({})", text, kinds);
  };
  lines.push_back(fmt::format("Adverts requested: {}", byKind(requested, r.requests.size())));
  lines.push_back(fmt::format("Adverts shown: {}", byKind(shown, r.shows.size())));
  return lines;
}

namespace {
// Depth-first search under root, which is not itself tested. A child is compared before its own
// descendants, and a match in an earlier child's subtree wins over a later sibling. An object
// about to be destroyed is skipped together with everything below it.
engine::GameObject* Below(const engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (child->destroyPending()) continue;
    if (child->name == name) return child.get();
    if (engine::GameObject* g = Below(*child, name)) return g;
  }
  return nullptr;
}
}  // namespace

engine::GameObject* FindObject(const engine::SceneManager& scenes, std::string_view path) {
  // A plain name goes to the scene manager's own lookup; the search below is for paths with a
  // slash.
  if (path.find('/') == std::string_view::npos) return scenes.FindAny(path);
  std::vector<std::string_view> names;
  for (size_t start = 0; start <= path.size();) {
    // Splits as ParseFill does, so "A/B" gives "A" and "B", and a trailing slash adds an empty
    // last name. The names are views into path and are used only during this call.
    const size_t slash = std::min(path.find('/', start), path.size());
    names.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  engine::GameObject* found = nullptr;
  scenes.ForEachObject([&](engine::GameObject& g) {
    // Once a full path has matched, the remaining visits return at once, so the first match in
    // visiting order is kept.
    if (found || g.name != names.front()) return;
    engine::GameObject* at = &g;
    // Each step searches below the object the last one found. If a name is missing, at becomes
    // null, the loop ends and found stays null, so the next object with the first name gets its
    // turn.
    for (size_t i = 1; at && i < names.size(); ++i) at = Below(*at, names[i]);
    found = at;
  });
  return found;
}

}  // namespace qa
