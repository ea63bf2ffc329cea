/*
 * Runs each dependency check on its own thread but delivers the answer from OnBeginFrame, so
 * callbacks and the app instance stay on the main loop. Pending checks wait in one list until
 * their due time.
 */
#include "kits/analytics/analytics_platform.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace analytics {

namespace {
double RealNow() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().GetTime().unscaledTime : 0.0;
}
}  // namespace

AnalyticsPlatform::AnalyticsPlatform() = default;

AnalyticsPlatform::~AnalyticsPlatform() {
  JoinAll();
}

void AnalyticsPlatform::CheckAndFixDependenciesAsync(std::function<void(int status)> onChecked) {
  ++checksStarted_;
  auto check = std::make_unique<Check>();
  // A negative delay counts as zero. Asked at 12.0 with 0.1 seconds, the check is due in the first
  // frame at or after 12.1.
  check->due = RealNow() + std::max(0.0f, settings.checkSeconds);
  check->done = std::move(onChecked);
  std::promise<int> promise;
  // The future must be taken before the promise is moved into the worker.
  check->result = promise.get_future();
  // The worker sees only its own copy of the setting, never the engine.
  check->worker = std::thread([status = settings.dependencyStatus,
                               p = std::move(promise)]() mutable { p.set_value(status); });
  checks_.push_back(std::move(check));
}

engine::Ref<AnalyticsApp> AnalyticsPlatform::DefaultInstance() const {
  return app_ ? engine::Ref<AnalyticsApp>(*app_) : engine::Ref<AnalyticsApp>();
}

void AnalyticsPlatform::Deliver(Check& check) {
  // Blocks if the worker has not answered yet; a future's result can be taken only once.
  const int status = check.result.get();
  if (check.worker.joinable()) check.worker.join();
  if (status == kAvailable && !app_) app_ = std::make_unique<AnalyticsApp>("[DEFAULT]");
  if (check.done) check.done(status);
}

void AnalyticsPlatform::OnBeginFrame() {
  if (checks_.empty()) return;
  const double now = RealNow();
  // Due checks leave the list before any callback runs, because a callback may start another check
  // and so change checks_.
  std::vector<std::unique_ptr<Check>> due;
  for (auto it = checks_.begin(); it != checks_.end();) {
    if ((*it)->due <= now + 1e-9) {
      due.push_back(std::move(*it));
      it = checks_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& check : due) Deliver(*check);
}

// Destroying a joinable thread would end the program, so each is joined first. Callbacks of checks
// still pending are dropped.
void AnalyticsPlatform::JoinAll() {
  for (auto& check : checks_)
    if (check->worker.joinable()) check->worker.join();
  checks_.clear();
}

void AnalyticsPlatform::OnQuit() {
  JoinAll();
}

}  // namespace analytics
