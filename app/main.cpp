#include <string_view>

#include "platform/core/console.hpp"
#include "platform/core/frame_loop.hpp"

int main(int argc, char** argv) {
  bool headless = false;
  for (int i = 1; i < argc; ++i) headless |= std::string_view(argv[i]) == "--headless";
  platform::FrameLoop loop;
  loop.SetTargetFrameRate(60);
  for (int frame = 0; frame < 3; ++frame) loop.Step(1.0 / 60.0);
  platform::Console::Log(headless ? "Bramblet: headless run finished" : "Bramblet: run finished");
  return 0;
}
