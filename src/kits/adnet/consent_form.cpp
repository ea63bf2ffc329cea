/*
 * Hands a one-use consent form over to the network, which runs the showing, and clears its shared
 * life token on destruction.
 */
#include "kits/adnet/consent_form.h"

#include "kits/adnet/ad_network.h"

namespace adnet {

ConsentForm::ConsentForm(AdNetwork& network) : network_(network) {}

ConsentForm::~ConsentForm() {
  life_->alive = false;
}

void ConsentForm::Show(std::function<void(std::optional<std::string>)> onDismissed) {
  network_.ShowForm(*this, std::move(onDismissed));
}

}  // namespace adnet
