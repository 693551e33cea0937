#pragma once

#include "platform/tasks/Task.h"

namespace game {

// Start-up of the outside services, in the launch's order: the ads, the first attribution service and the
// social service, a wait (one frame at a time, without limit) until the social service reports itself
// initialised, then the second attribution service.
class ServiceStartup {
public:
    static platform::Task<> InitOutsideServicesAsync();
};

}  // namespace game
