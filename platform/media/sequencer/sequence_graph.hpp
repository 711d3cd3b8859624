#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/notification.hpp"
#include "platform/media/sequencer/playable.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"

namespace platform::media {

class Director;

// A stretch of the time line whose markers one evaluation delivers: (from, to], or [from, to]
// when the play head starts at `from`.
struct MarkerSpan {
  double from = 0;
  double to = 0;
  bool includeFrom = false;
};

// A director's running instance of its sequence: per track the mixer and the clips' behaviours,
// made when the director starts playing, and what moves between frames (which clips are playing,
// the bindings). Evaluating allocates nothing.
class SequenceGraph {
 public:
  // Per track in order: the track's mixer (its mixer-created hook), then its clips' behaviours.
  SequenceGraph(Director& director, const SequenceAsset& sequence);
  SequenceGraph(const SequenceGraph&) = delete;
  SequenceGraph& operator=(const SequenceGraph&) = delete;

  // Evaluates the sequence at `time`, track by track: a mixer not yet playing gets
  // OnBehaviourPlay; each clip entering or leaving gets OnBehaviourPlay or OnBehaviourPause and
  // each active clip ProcessFrame; then the mixer ProcessFrame; then the track's notification
  // markers inside `markers` go, in time order, to the receivers on its bound object. Returns early
  // once a callback tore the graph down.
  void Evaluate(double time, double deltaTime, std::span<const MarkerSpan> markers);
  // OnBehaviourPause for every playing clip, then the mixer, track by track.
  void Pause();

  // Marks the graph as finished with: an evaluation in progress stops after the current callback.
  void TearDown() noexcept { tornDown_ = true; }
  bool IsTornDown() const noexcept { return tornDown_; }

  void SetBinding(const Track& track, Object* target);

 private:
  struct ClipNode {
    const SequenceClip* clip = nullptr;
    std::unique_ptr<PlayableBehaviour> behaviour;
    bool playing = false;
  };
  struct TrackNode {
    const Track* track = nullptr;
    std::unique_ptr<PlayableBehaviour> mixer;
    Ref<Object> binding;
    std::size_t firstClip = 0;
    std::size_t clipCount = 0;
    bool mixerPlaying = false;
  };

  bool EvaluateTrack(std::size_t index, const FrameInfo& frame,
                     std::span<const MarkerSpan> markers);
  bool DeliverMarkers(const TrackNode& node, const Playable& origin, Object* binding,
                      std::span<const MarkerSpan> markers);
  bool Notify(Object& binding, const Playable& origin, const INotification& notification);
  // Runs a callback, writing an escaping exception to the console; false once torn down.
  template <class F>
  bool Guarded(const F& callback);

  double duration_;
  bool evaluated_ = false;
  bool tornDown_ = false;
  std::vector<TrackNode> tracks_;
  std::vector<ClipNode> clips_;
  std::vector<Playable> clipPlayables_;   // parallel to clips_; mixers' inputs point here
  std::vector<Playable> mixerPlayables_;  // parallel to tracks_
};

}  // namespace platform::media
