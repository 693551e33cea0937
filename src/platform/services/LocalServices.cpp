/*
 * Maintains the current-instance pointer as a chain through `previous`.
 */
#include "platform/services/LocalServices.h"

namespace platform {

LocalServices::LocalServices() : previous(current) {
    current = this;
}

LocalServices::~LocalServices() {
    if (current == this) current = previous;
}

}  // namespace platform
