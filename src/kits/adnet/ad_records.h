#pragma once

#include <map>
#include <string>
#include <vector>

#include "kits/adnet/ad_types.h"
#include "kits/adnet/consent_status.h"

namespace adnet {

// What the network saw, in order, so tests and the automation driver can tell
// which adverts an app asked for and what the player was shown.
struct RequestRecord {
  AdKind kind;
  std::string unitId;
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  double time;
};

struct ShowRecord {
  AdKind kind;
  std::string unitId;
  double time;
};

struct BannerRecord {
  int id;
  std::string unitId;
  AdSize size;
  AdPosition position;
  bool loaded = false;
  bool visible = false;
  bool destroyed = false;
};

struct BannerVisibilityRecord {
  int bannerId;
  bool visible;
  AdPosition position;
  double time;
};

struct ConsentUpdateRecord {
  bool tagForUnderAgeOfConsent;
  std::string error;  // empty when the update succeeded
  double time;
};

struct ConsentFormRecord {
  std::string error;  // empty when the load or show succeeded
  double time;
};

struct AdRecords {
  int initialisations = 0;
  std::vector<RequestRecord> requests;
  std::vector<ShowRecord> shows;
  std::vector<BannerRecord> banners;
  std::vector<BannerVisibilityRecord> bannerVisibility;
  std::vector<ConsentUpdateRecord> consentUpdates;
  std::vector<ConsentFormRecord> formLoads;
  std::vector<ConsentFormRecord> formShows;
};

}  // namespace adnet
