/*
 * Drives the input system with simulated fingers and compares the signals it fires with a journal
 * of short strings. The fixture builds a real signal bus in a container and subscribes to the
 * three touch signals. Each Frame first steps the loop, so fed touches reach the input, and then
 * ticks the system.
 */
#include "game/input/player_input_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "game/signals/game_signals_kovix.hpp"
#include "game/signals/player_end_touch_signal.hpp"
#include "game/signals/player_start_touch_signal.hpp"
#include "game/signals/player_touch_signal.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/input/input.hpp"

namespace game {
namespace {

class PlayerInputSystemTest : public ::testing::Test {
 protected:
  PlayerInputSystemTest() {
    platform::di::ContainerBuilder builder;
    framework::SignalBusKovix::RegisterSignalBus(builder);
    GameSignalsKovix::DeclareGameSignals(builder);
    scope = builder.Build();
    bus = scope->Resolve<framework::SignalBus>();
    bus->Subscribe<PlayerStartTouchSignal>(
        this, [this](const PlayerStartTouchSignal& s) { Record("start", s.TouchPosition); });
    bus->Subscribe<PlayerTouchSignal>(
        this, [this](const PlayerTouchSignal& s) { Record("hold", s.TouchPosition); });
    bus->Subscribe<PlayerEndTouchSignal>(
        this, [this](const PlayerEndTouchSignal& s) { Record("end", s.TouchPosition); });
  }

  void Record(const char* what, platform::Vector2 at) {
    // Keeps the signal kind and the whole part of x; y is dropped, so the test tells fingers and
    // moves apart by x alone.
    journal.push_back(std::string(what) + " " + std::to_string(static_cast<int>(at.x)));
  }
  // One frame: the input applies what was fed, then the system reads it.
  void Frame() {
    loop.Step(platform::TestLoop::kFrame);
    system.Tick();
  }

  platform::TestLoop loop;
  // Declared after the loop because it is built on it.
  platform::input::Input input{loop};
  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<framework::SignalBus> bus;
  // Starts without a bus, since the bus is resolved later, in the constructor body. A test must
  // assign a system with the real bus before ticking with a touch down.
  PlayerInputSystem system{nullptr};
  std::vector<std::string> journal;
};

TEST_F(PlayerInputSystemTest, OnlyTheFirstTouchSpeaksOncePerFrameFromStartToEnd) {
  system = PlayerInputSystem(bus);
  Frame();
  EXPECT_TRUE(journal.empty()) << "no touch, nothing";
  input.BeginTouch(0, {10, 10});
  input.BeginTouch(1, {90, 90});
  Frame();
  // Nothing moved since the last frame, so this one yields the second entry, "hold 10".
  Frame();
  input.MoveTouch(0, {20, 10});
  input.MoveTouch(1, {80, 80});
  Frame();
  // The end signal carries the last position, hence "end 20" and not "end 10".
  input.EndTouch(0);
  Frame();
  // This finger began at index 1, so it has no start entry; its single entry is "end 80".
  input.CancelTouch(1);
  Frame();
  // Once the first finger is gone the other one is the first touch; a cancel ends it too.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start 10", "hold 10", "hold 20", "end 20", "end 80"}));
}

}  // namespace
}  // namespace game
