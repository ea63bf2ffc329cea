/*
 * Forwards an event name to the EventDelivery subsystem and turns an exception from it into a log
 * entry. With no engine running, it throws into its own handler so that case is logged too.
 */
#include "game/shell/custom_analytics.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/shell/event_delivery.h"

namespace game {

void CustomAnalytics::eventMessage(std::string_view eventName) {
  try {
    if (!engine::Engine::HasCurrent()) throw std::runtime_error("no engine is running");
    engine::Engine::Current().Get<EventDelivery>().Deliver(eventName);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Analytics: Error in Analytics: ") + e.what());
  } catch (...) {
    engine::Log::Error("Analytics: Error in Analytics: unknown error");
  }
}

}  // namespace game
