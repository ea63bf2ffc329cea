#include "game/shell/analytics_initial.h"

#include "kits/analytics/analytics_platform.h"

namespace game {

TR_DEFINE_COMPONENT(AnalyticsInitial) {}

void AnalyticsInitial::OnEnable() {
  engine::Ref<AnalyticsInitial> self(*this);
  engine::Engine::Current().Get<analytics::AnalyticsPlatform>().CheckAndFixDependenciesAsync(
      [self](int status) { DependenciesChecked(self, status); });
}

// The answer may come after the start-up scene is gone: the failure is still
// reported, the app kept only by a live component.
void AnalyticsInitial::DependenciesChecked(engine::Ref<AnalyticsInitial> self, int status) {
  if (status != analytics::kAvailable) {
    engine::Log::Errorf("Could not resolve all analytics dependencies: {}", status);
    return;
  }
  if (self)
    self->app = engine::Engine::Current().Get<analytics::AnalyticsPlatform>().DefaultInstance();
}

}  // namespace game
