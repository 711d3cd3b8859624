/*
 * Holds the run-time state of a sequence and turns a play head position into callbacks. Clip nodes
 * and clip playables share one index, as do track nodes and mixer playables. Evaluate visits the
 * tracks in order; in each, the mixer's play callback comes first, then the clips, the mixer's
 * frame and the markers. A callback may tear the graph down, so a false result travels up through
 * these methods and ends the evaluation at once.
 */
#include "platform/media/sequencer/sequence_graph.hpp"

#include <algorithm>
#include <exception>

#include "platform/core/console.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/notification.hpp"
#include "platform/media/sequencer/notification_receiver.hpp"

namespace platform::media {

SequenceGraph::SequenceGraph(Director& director, const SequenceAsset& sequence)
    : duration_(sequence.Duration()) {
  std::size_t clipCount = 0;
  for (const auto& track : sequence.Tracks()) clipCount += track->Clips().size();
  tracks_.reserve(sequence.Tracks().size());
  mixerPlayables_.reserve(sequence.Tracks().size());
  clips_.reserve(clipCount);
  clipPlayables_.reserve(clipCount);  // never grows again: the mixers point into it

  for (const auto& track : sequence.Tracks()) {
    TrackNode& node = tracks_.emplace_back();
    node.track = track.get();
    node.binding = track->ResolveBinding(director.GetBinding(*track));
    // Taken before this track's clips are added, so its clips are [firstClip, firstClip +
    // clipCount): tracks with 2 and 3 clips start at 0 and 2.
    node.firstClip = clips_.size();
    node.clipCount = track->Clips().size();
    node.mixer = track->CreateTrackMixer(director, static_cast<int>(node.clipCount));

    for (const SequenceClip& clip : track->Clips()) {
      ClipNode& clipNode = clips_.emplace_back();
      // Points into the asset, which therefore has to outlive the graph with its clips unmoved.
      clipNode.clip = &clip;
      clipNode.behaviour = clip.Asset().CreateBehaviour(director);
      Playable& playable = clipPlayables_.emplace_back();
      playable.duration_ = clip.Duration();
      playable.behaviour_ = clipNode.behaviour.get();
      playable.director_ = &director;
      playable.clip_ = &clip;
    }

    Playable& mixer = mixerPlayables_.emplace_back();
    mixer.duration_ = duration_;
    mixer.behaviour_ = node.mixer.get();
    mixer.director_ = &director;
    mixer.inputs_ = clipPlayables_.data() + node.firstClip;
    mixer.inputCount_ = static_cast<int>(node.clipCount);
  }
}

// An exception is logged and does not end the evaluation; the result is false only once tornDown_
// is set. That flag is read after the callback, so the graph object must still exist when a
// callback has stopped the director.
template <class F>
bool SequenceGraph::Guarded(const F& callback) {
  try {
    callback();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
  return !tornDown_;
}

void SequenceGraph::Evaluate(double time, double deltaTime, std::span<const MarkerSpan> markers) {
  const FrameInfo frame{deltaTime, 1.0f, !evaluated_};
  evaluated_ = true;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    mixerPlayables_[i].time_ = time;
    if (!EvaluateTrack(i, frame, markers)) return;
  }
}

bool SequenceGraph::EvaluateTrack(std::size_t index, const FrameInfo& frame,
                                  std::span<const MarkerSpan> markers) {
  TrackNode& node = tracks_[index];
  const Playable& origin = mixerPlayables_[index];
  const double time = origin.time_;
  Object* binding = node.binding.Get();
  PlayableBehaviour* mixer = node.mixer.get();
  if (mixer && !node.mixerPlaying) {
    // Set before the callback, so that a Pause made from inside it sees the mixer as playing and
    // sends the matching pause callback.
    node.mixerPlaying = true;
    if (!Guarded([&] { mixer->OnBehaviourPlay(origin, frame); })) return false;
  }

  for (std::size_t c = node.firstClip; c < node.firstClip + node.clipCount; ++c) {
    ClipNode& clip = clips_[c];
    Playable& playable = clipPlayables_[c];
    const bool active = clip.clip->IsActiveAt(time, duration_);
    // Updated for inactive clips too: the time is negative before the clip and beyond its duration
    // after it, and the weight is 0.
    playable.time_ = time - clip.clip->Start();
    playable.weight_ = active ? clip.clip->WeightAt(time) : 0.0f;
    PlayableBehaviour* behaviour = clip.behaviour.get();
    if (!behaviour) {
      clip.playing = active;
      continue;
    }
    FrameInfo info = frame;
    info.weight = playable.weight_;
    if (active != clip.playing) {
      clip.playing = active;
      const bool alive = Guarded([&] {
        if (active) {
          behaviour->OnBehaviourPlay(playable, info);
        } else {
          behaviour->OnBehaviourPause(playable, info);
        }
      });
      if (!alive) return false;
    }
    if (active && !Guarded([&] { behaviour->ProcessFrame(playable, info, binding); })) {
      return false;
    }
  }

  // Runs after the clips, so the mixer reads input times and weights of this evaluation.
  if (mixer && !Guarded([&] { mixer->ProcessFrame(origin, frame, binding); })) return false;
  return DeliverMarkers(node, origin, binding, markers);
}

bool SequenceGraph::DeliverMarkers(const TrackNode& node, const Playable& origin, Object* binding,
                                   std::span<const MarkerSpan> markers) {
  const auto all = node.track->Markers();
  if (all.empty() || !binding) return true;
  for (const MarkerSpan& span : markers) {
    // The search needs the markers in time order. For a span from 0.5 to 0.75, a marker at 0.5 is
    // delivered only with includeFrom; without it, a marker the last frame landed on does not fire
    // twice.
    auto it = std::partition_point(all.begin(), all.end(), [&](const auto& m) {
      return span.includeFrom ? m->Time() < span.from : m->Time() <= span.from;
    });
    for (; it != all.end() && (*it)->Time() <= span.to; ++it) {
      const auto* notification = dynamic_cast<const INotification*>(it->get());
      if (notification && !Notify(*binding, origin, *notification)) return false;
    }
  }
  return true;
}

// A bound component stands for its whole object, so receivers beside it hear the marker too. Any
// other kind of object has no receivers, and the evaluation goes on.
bool SequenceGraph::Notify(Object& binding, const Playable& origin,
                           const INotification& notification) {
  GameObject* object = dynamic_cast<GameObject*>(&binding);
  if (!object) {
    auto* component = dynamic_cast<Component*>(&binding);
    if (!component) return true;
    object = &component->GetGameObject();
  }
  // By index: a receiver may add components to its object.
  for (std::size_t i = 0; i < object->Components().size(); ++i) {
    auto* receiver = dynamic_cast<INotificationReceiver*>(object->Components()[i]);
    if (receiver && !Guarded([&] { receiver->OnNotify(origin, notification, &binding); })) {
      return false;
    }
  }
  return true;
}

// Clears each flag before its callback, so a nested Pause does not pause a node twice, and the
// next evaluation sends the play callbacks again. The results of Guarded are ignored because the
// remaining nodes need their pause callback even during teardown.
void SequenceGraph::Pause() {
  for (std::size_t t = 0; t < tracks_.size(); ++t) {
    TrackNode& node = tracks_[t];
    for (std::size_t c = node.firstClip; c < node.firstClip + node.clipCount; ++c) {
      ClipNode& clip = clips_[c];
      if (!clip.playing) continue;
      clip.playing = false;
      if (!clip.behaviour) continue;
      const Playable& playable = clipPlayables_[c];
      const FrameInfo info{0, playable.weight_, false};
      Guarded([&] { clip.behaviour->OnBehaviourPause(playable, info); });
    }
    if (node.mixerPlaying) {
      node.mixerPlaying = false;
      Guarded([&] { node.mixer->OnBehaviourPause(mixerPlayables_[t], FrameInfo{}); });
    }
  }
}

void SequenceGraph::SetBinding(const Track& track, Object* target) {
  for (TrackNode& node : tracks_) {
    // Takes effect when the track is next evaluated, since EvaluateTrack reads the binding once at
    // its start.
    if (node.track == &track) node.binding = track.ResolveBinding(target);
  }
}

}  // namespace platform::media
