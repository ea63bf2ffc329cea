/*
 * Gives checked access to a collision's contact points, since indexing the span does no bounds
 * check that can be relied on.
 */
#include "engine/physics/collision.h"

#include "engine/core/log.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) {
    Log::Errorf("Collision::GetContact: index {} out of range (0..{})", index, contactCount());
    return {};
  }
  return contacts[static_cast<size_t>(index)];
}

}  // namespace engine
