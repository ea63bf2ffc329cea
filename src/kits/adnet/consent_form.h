#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace adnet {

class AdNetwork;

// A consent form loaded from the consent service; one use only.
class ConsentForm {
 public:
  explicit ConsentForm(AdNetwork& network);
  ConsentForm(const ConsentForm&) = delete;
  ConsentForm& operator=(const ConsentForm&) = delete;
  ~ConsentForm();

  // onDismissed gets an error text, or nothing once the player closed the form.
  void Show(std::function<void(std::optional<std::string>)> onDismissed);

  bool used() const { return used_; }
  const std::shared_ptr<engine::Life>& LifeToken() const { return life_; }

 private:
  friend class AdNetwork;
  AdNetwork& network_;
  bool used_ = false;
  std::shared_ptr<engine::Life> life_ = std::make_shared<engine::Life>();
};

}  // namespace adnet
