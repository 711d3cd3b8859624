#pragma once

namespace metagame {

// The permission service is about to ask the platform for a runtime permission.
struct OnRequestPermissionStartSignal {};

}  // namespace metagame
