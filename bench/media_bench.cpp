// Cost of a frame with 50 directors playing a sequence of 10 custom tracks each (three blending
// clips and a marker per track, every track bound to a receiver): time and heap allocations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/allocation_counter.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/notification_receiver.hpp"

namespace {

using namespace platform::media;

constexpr double kFrame = 1.0 / 60;
constexpr int kDirectors = 50;
constexpr int kTracks = 10;

// A clip that writes a value that grows through it; the mixer blends its clips' values.
struct ValueBehaviour : PlayableBehaviour {
  float value = 0;
  float scale = 1;
  // The value is scale times progress times weight: with scale 3, time 0.4 of 0.8 and weight 0.5
  // it is 0.75. The weight is already in it, so the mixer must not apply it again.
  void ProcessFrame(const Playable& p, const FrameInfo& info, platform::Object*) override {
    value = scale * static_cast<float>(p.GetTime() / p.GetDuration()) * info.weight;
  }
};
struct ValueClip : ClipAsset {
  float scale = 1;
  // Each call returns a new behaviour with the scale copied in, so directors that share this asset
  // keep their running values apart.
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director&) const override {
    auto behaviour = std::make_unique<ValueBehaviour>();
    behaviour->scale = scale;
    return behaviour;
  }
};
struct BlendMixer : PlayableBehaviour {
  float blended = 0;
  // Without a binding it returns early and blended keeps its last value, so a track has to be
  // bound for its mixing to be measured.
  void ProcessFrame(const Playable& p, const FrameInfo&, platform::Object* binding) override {
    if (!binding) return;
    float sum = 0;
    for (int i = 0; i < p.GetInputCount(); ++i) {
      const Playable& input = p.GetInput(i);
      // Inputs of weight 0 are skipped, as their value may be left from an earlier frame. The
      // unchecked cast relies on the track holding only ValueClip clips, whose behaviours are
      // ValueBehaviour.
      if (input.GetWeight() > 0) sum += static_cast<ValueBehaviour*>(input.Behaviour())->value;
    }
    blended = sum;
  }
};
struct ValueTrack : Track {
  using ClipType = ValueClip;
  std::unique_ptr<PlayableBehaviour> CreateTrackMixer(Director&, int) override {
    return std::make_unique<BlendMixer>();
  }
};
// Being both a marker and a notification, it can sit on a track and also be what a receiver is
// handed.
struct Beat : Marker, INotification {};
class BeatReceiver : public platform::Component, public INotificationReceiver {
 public:
  int beats = 0;
  // Counts every notification, whatever its type or origin.
  void OnNotify(const Playable&, const INotification&, platform::Object*) override { ++beats; }
};

std::shared_ptr<SequenceAsset> MakeSequence() {
  auto sequence = std::make_shared<SequenceAsset>();
  for (int t = 0; t < kTracks; ++t) {
    auto track = std::make_unique<ValueTrack>();
    track->SetName("Track " + std::to_string(t));
    // Clips of length 0.8 starting at these times overlap from 0.6 to 0.8 and from 1.2 to 1.4,
    // which matches the blends of 0.2. The last clip ends at 2.0; a change to one number needs the
    // others changed too.
    const double starts[] = {0.0, 0.6, 1.2};
    for (double start : starts) {
      auto clip = std::make_unique<ValueClip>();
      clip->scale = static_cast<float>(t + 1);
      track->AddClip(SequenceClip(start, 0.8, std::move(clip), {}, 0.2, 0.2));
    }
    auto beat = std::make_unique<Beat>();
    // The markers lie at 0.5, 0.6 and so on up to 1.4, one per track, so they do not all fire in
    // one frame.
    beat->SetTime(0.5 + 0.1 * t);
    track->AddMarker(std::move(beat));
    sequence->AddTrack(std::move(track));
  }
  return sequence;
}

void FiftyDirectorsTenTracks(benchmark::State& state) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  auto sequence = MakeSequence();
  // These pointers do not own the components; they stay usable because the engine's objects live
  // until the function ends.
  std::vector<BeatReceiver*> receivers;
  for (int d = 0; d < kDirectors; ++d) {
    platform::GameObject& object = engine.CreateGameObject("Cutscene");
    Director& director = object.AddComponent<Director>();
    receivers.push_back(&object.AddComponent<BeatReceiver>());
    // Switched off so that playback begins with the explicit Play(), once sequence, bindings and
    // time are set.
    director.SetPlayOnAwake(false);
    director.SetWrapMode(DirectorWrapMode::Loop);
    director.SetUpdateMode(d % 2 ? DirectorUpdateMode::UnscaledGameTime
                                 : DirectorUpdateMode::GameTime);
    // All directors share this one sequence. The bindings are set on the director, so the same
    // track leads to a different object for each.
    director.SetSequence(sequence);
    for (const auto& track : sequence->Tracks()) director.SetBinding(*track, &object);
    director.SetTime(0.01 * d);  // spread the play heads over the time line
    director.Play();
  }
  // 240 frames add up to 4.0, two passes over a sequence of 2.0.
  for (int i = 0; i < 240; ++i) loop.Step(kFrame);  // warm up: a few loops of every director

  std::uint64_t allocated = 0, frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::Allocations();
    loop.Step(kFrame);
    allocated += bench::Allocations() - before;
    ++frames;
  }
  int beats = 0;
  // Adding up the beats, warm-up included, gives the receivers' work a result that is used.
  for (BeatReceiver* r : receivers) beats += r->beats;
  benchmark::DoNotOptimize(beats);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(std::max<std::uint64_t>(1, frames));
  // A constant, 50 times 10, that states the load next to the measured figures.
  state.counters["tracks_per_frame"] = kDirectors * kTracks;
}
BENCHMARK(FiftyDirectorsTenTracks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
