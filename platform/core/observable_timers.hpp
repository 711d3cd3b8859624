#pragma once

#include <cstdint>

#include "platform/core/observable.hpp"

// Streams driven by the frame loop that is current when they are subscribed to. Each
// subscription runs on its own; disposing it stops the ticks. Ticks are delivered in the update
// phase and allocate nothing in steady state. A subscriber that throws ends its subscription; the
// exception goes to the console.
namespace platform {

// Emits FrameCount() in the update phase of every frame after the one it was subscribed in.
Observable<std::int64_t> EveryUpdate();

// Emits 0, 1, 2, ... every `period` seconds, the first one period after subscribing. The
// schedule does not drift: tick n is due at n x period, and a frame that covers several periods
// delivers one tick, the rest following one a frame. A period of 0 ticks every frame.
// `ignoreTimeScale` runs it on unscaled time.
Observable<std::int64_t> Interval(double period, bool ignoreTimeScale = false);

// Emits 0 once, `dueTime` seconds after subscribing (never earlier than the next frame).
Observable<std::int64_t> Timer(double dueTime, bool ignoreTimeScale = false);

// Emits 0 after `dueTime`, then 1, 2, ... every `period` seconds. A due time of 0 ticks in the
// next frame's update phase: "at once" as far as a subscriber can tell, and after Subscribe has
// returned the handle, so the first tick may already dispose it.
Observable<std::int64_t> Timer(double dueTime, double period, bool ignoreTimeScale = false);

}  // namespace platform
