#pragma once

namespace tables {

// Every table read has ended (tables that failed were logged); fired on the main thread.
struct LoadBlueprintDataSucceedSignal {};

}  // namespace tables
