// Cost of drawing one frame in the desktop front end (software renderer, SDL's dummy video
// driver): 500 UI images and 50 labels whose text stays the same, in a 540 x 960 window. Counts
// heap allocations and the labels rendered again per frame (the aim for both: none).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/allocation_counter.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/desktop/desktop_front_end.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace {

using namespace platform;

constexpr int kImages = 500;
constexpr int kLabels = 50;

GameObject& Cell(Engine& engine, GameObject& parent, const std::string& name, Rect area) {
  GameObject& o = engine.CreateGameObject(name, &parent.GetTransform(), TransformKind::Rect);
  auto& r = static_cast<RectTransform&>(o.GetTransform());
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({0, 0});
  r.SetPivot({0, 0});
  r.SetSizeDelta(area.Size());
  r.SetAnchoredPosition(area.Position());
  return o;
}

void FiveHundredImagesFiftyLabels(benchmark::State& state) {
  TestLoop loop;
  Engine engine(loop);
  input::Input input(loop);
  input::Screen screen(540, 960);
  desktop::DesktopSettings settings;
  settings.videoDriver = "dummy";
  settings.windowSize = input::Resolution{540, 960};
  settings.sound = false;
  desktop::DesktopFrontEnd frontEnd(loop.GetRuntime(), settings);

  GameObject& canvas = engine.CreateGameObject("Canvas", nullptr, TransformKind::Rect);
  canvas.AddComponent<ui::Canvas>();
  // Ten panels of fifty cells, each panel under a canvas group, as screens nest their widgets.
  for (int p = 0; p < kImages / 50; ++p) {
    GameObject& panel = Cell(engine, canvas, "Panel", {0, static_cast<float>(p) * 90, 540, 90});
    panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.9f);
    for (int i = 0; i < 50; ++i) {
      GameObject& cell =
          Cell(engine, panel, "Cell",
               {static_cast<float>(i % 25) * 21, static_cast<float>(i / 25) * 21, 18, 18});
      cell.AddComponent<ui::Image>().SetColor(
          {static_cast<float>(i % 5) / 5, static_cast<float>(p) / 10, 0.5f, 1});
    }
  }
  for (int l = 0; l < kLabels; ++l) {
    GameObject& label =
        Cell(engine, canvas, "Label",
             {static_cast<float>(l % 5) * 108, 900 - static_cast<float>(l / 5) * 30, 100, 24});
    auto& text = label.AddComponent<ui::Text>();
    text.SetText("Coins " + std::to_string(l * 37));
    text.SetFontSize(16);
  }
  for (int i = 0; i < 5; ++i) {  // warm up: layout, textures, caches
    frontEnd.BeginFrame();
    loop.Step(1.0 / 60);
    frontEnd.EndFrame();
  }

  const std::uint64_t rendersBefore = frontEnd.Texts().RenderCount();
  std::uint64_t allocated = 0, frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::Allocations();
    frontEnd.EndFrame();
    allocated += bench::Allocations() - before;
    ++frames;
  }
  const double perFrame = 1.0 / static_cast<double>(std::max<std::uint64_t>(1, frames));
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) * perFrame;
  state.counters["texts_rendered_per_frame"] =
      static_cast<double>(frontEnd.Texts().RenderCount() - rendersBefore) * perFrame;
}
BENCHMARK(FiveHundredImagesFiftyLabels)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
