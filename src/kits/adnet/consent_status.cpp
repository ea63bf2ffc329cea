/*
 * Turns a consent status into fixed lowercase text; a number outside the enum, such as a cast 7,
 * gives "unknown".
 */
#include "kits/adnet/consent_status.h"

namespace adnet {

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "unknown";
    case ConsentStatus::NotRequired:
      return "notrequired";
    case ConsentStatus::Required:
      return "required";
    case ConsentStatus::Obtained:
      return "obtained";
  }
  return "unknown";
}

}  // namespace adnet
