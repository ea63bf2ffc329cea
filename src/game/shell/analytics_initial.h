#pragma once

#include "engine/core/engine.h"
#include "kits/analytics/analytics_app.h"

namespace game {

// Starts the analytics platform when its object is activated. Nothing in the
// game waits for the answer.
class AnalyticsInitial : public engine::Component {
  TR_COMPONENT(AnalyticsInitial, engine::Component)
 public:
  engine::Ref<analytics::AnalyticsApp> app;

  void OnEnable() override;

 private:
  static void DependenciesChecked(engine::Ref<AnalyticsInitial> self, int status);
};

}  // namespace game
