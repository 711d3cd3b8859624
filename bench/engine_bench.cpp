// Engine object model figures: instantiating and destroying a 200-object prefab, and a frame of
// 1,000 updating components, with the heap allocations each makes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"

namespace platform {
namespace {

// Awake counts its calls in woken, which gives each copy a little work as it wakes. REFLECT lists
// the other four fields but not woken, so it is run-time state and has no place in the prefab's
// JSON.
struct Cell : Component {
  void Awake() override { ++woken; }
  int id = 0;
  float weight = 1;
  std::string label;
  Ref<GameObject> icon;
  int woken = 0;
};
REFLECT(Cell, id, weight, label, icon);

// The update is a single addition, so the frame benchmark measures mostly the cost of reaching
// each component.
struct Spinner : Component {
  void Update() override { angle += speed; }
  float angle = 0;
  float speed = 0.5f;
};

// A list screen: a root, 10 rows of a cell and 18 children each, one of them the cell's icon
// (200 objects, 10 cells with a reference each).
Json ListPrefab() {
  Json rows = Json::array();
  for (int r = 0; r < 10; ++r) {
    Json children = Json::array();
    for (int c = 0; c < 18; ++c) {
      // Items are 40 wide and placed 44 apart, which leaves gaps of 4: item 0 is at 0, item 1 at
      // 44 and item 17 at 748.
      children.push_back({{"name", "Item" + std::to_string(c)},
                          {"rect", {{"sizeDelta", {40, 40}}, {"anchoredPosition", {c * 44, 0}}}}});
    }
    // The icon reference is written as a path that starts at the row and leaves out the root's
    // name: row 3 gives "Row3/Item0". Renaming rows or items means changing this path as well.
    rows.push_back(
        {{"name", "Row" + std::to_string(r)},
         {"rect", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 48}}}},
         {"components",
          {{{"class", "Cell"},
            {"fields",
             {{"id", r}, {"label", "row"}, {"icon", "Row" + std::to_string(r) + "/Item0"}}}}}},
         {"children", children}});
  }
  return {{"name", "List"}, {"rect", {{"sizeDelta", {800, 600}}}}, {"children", rows}};
}

void BM_InstantiateAndDestroyPrefab200(benchmark::State& state) {
  TestLoop loop;
  Engine engine(loop);
  // Registered before the prefab is read, because the JSON names the component only by the string
  // "Cell".
  engine.Components().Register<Cell>();
  auto prefab = Prefab::FromJson(engine, ListPrefab(), "list.json");
  GameObject& canvas = engine.CreateGameObject("Canvas", nullptr, TransformKind::Rect);
  // Taken after the engine, prefab and canvas are built, so their allocations stay out of the
  // figure.
  const std::uint64_t allocationsBefore = bench::Allocations();
  for (auto _ : state) {
    GameObject& copy = Instantiate(prefab->Root(), &canvas.GetTransform());
    benchmark::DoNotOptimize(&copy);
    Destroy(&copy);
    // The step is inside the timed loop, so the time and the allocations cover a whole frame
    // besides the copying and the destroying.
    loop.Step(1.0 / 60.0);
  }
  // kAvgIterations divides the total by the number of iterations: 5,000 allocations over 10
  // iterations are reported as 500.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::Allocations() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InstantiateAndDestroyPrefab200)->Unit(benchmark::kMicrosecond);

void BM_Frame1000UpdatingComponents(benchmark::State& state) {
  TestLoop loop;
  Engine engine(loop);
  GameObject& root = engine.CreateGameObject("Root");
  // Every spinner sits on an object of its own directly under one root, so the hierarchy is wide
  // and flat.
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = engine.CreateGameObject("Spinner", &root.GetTransform());
    o.AddComponent<Spinner>();
  }
  for (int i = 0; i < 3; ++i) loop.Step(1.0 / 60.0);  // Start, then steady state
  // Read after the three warm-up frames, so what creation and the first updates allocate is not
  // counted.
  const std::uint64_t allocationsBefore = bench::Allocations();
  for (auto _ : state) loop.Step(1.0 / 60.0);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::Allocations() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame1000UpdatingComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
