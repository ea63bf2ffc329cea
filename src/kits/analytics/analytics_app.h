#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace analytics {

// The analytics platform's app instance, available once its dependencies
// have been found usable.
class AnalyticsApp {
 public:
  explicit AnalyticsApp(std::string name) : name_(std::move(name)) {}
  AnalyticsApp(const AnalyticsApp&) = delete;
  AnalyticsApp& operator=(const AnalyticsApp&) = delete;
  ~AnalyticsApp() { life_->alive = false; }

  const std::string& Name() const { return name_; }
  const std::shared_ptr<engine::Life>& LifeToken() const { return life_; }

 private:
  std::string name_;
  std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace analytics
