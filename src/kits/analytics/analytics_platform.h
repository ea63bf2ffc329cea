#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "kits/analytics/analytics_app.h"

namespace analytics {

// Status numbers of the dependency check, as the platform reports them.
enum DependencyStatus : int {
  kAvailable = 0,
  kUnavailableDisabled = 1,
  kUnavailableInvalid = 2,
  kUnavailableMissing = 3,
  kUnavailablePermission = 4,
  kUnavailableUpdateRequired = 5,
  kUnavailableUpdating = 6,
  kUnavailableOther = 7,
};

struct AnalyticsSettings {
  // What the dependency check finds; any number the platform may report.
  int dependencyStatus = kAvailable;
  // Real seconds the check takes before its answer reaches the main loop.
  float checkSeconds = 0.1f;
};

// The analytics platform's start-up. The dependency check runs on a thread of
// its own; its answer is handed to the main loop and delivered there, in the
// first frame at least checkSeconds after the request, so a headless run
// stays reproducible whatever the thread's timing.
class AnalyticsPlatform : public engine::Subsystem {
 public:
  AnalyticsPlatform();
  ~AnalyticsPlatform() override;

  AnalyticsSettings settings;

  // onChecked runs on the main loop with the status (kAvailable = usable).
  void CheckAndFixDependenciesAsync(std::function<void(int status)> onChecked);
  // Empty until a check has found the dependencies available.
  engine::Ref<AnalyticsApp> DefaultInstance() const;
  int checksStarted() const { return checksStarted_; }
  size_t checksPending() const { return checks_.size(); }

  void OnBeginFrame() override;
  void OnQuit() override;

 private:
  struct Check {
    double due;
    std::future<int> result;
    std::thread worker;
    std::function<void(int)> done;
  };
  void Deliver(Check& check);
  void JoinAll();

  std::vector<std::unique_ptr<Check>> checks_;
  std::unique_ptr<AnalyticsApp> app_;
  int checksStarted_ = 0;
};

}  // namespace analytics
