#pragma once

namespace framework {

// Every player record has been loaded and handed to its owner.
struct UserDataLoadedSignal {};

}  // namespace framework
