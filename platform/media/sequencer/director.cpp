/*
 * Drives a sequence's graph along a play head and decides which markers each evaluation covers.
 * Play builds the graph and evaluates at once; later updates add the clock's delta and go through
 * the same evaluation, which applies the wrap rule. The next marker span starts at markerFrom_,
 * and a flag tells whether that point itself is included. Callbacks may stop, replay or move the
 * director in the middle of an evaluation, so graphs dropped then are kept until the outermost
 * evaluation ends.
 */
#include "platform/media/sequencer/director.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform::media {

Director::Director() = default;
Director::~Director() = default;

void Director::SetSequence(std::shared_ptr<SequenceAsset> sequence) {
  if (sequence == sequence_) return;
  Stop();
  // Stop does nothing on a stopped director, which may still hold a graph made by Evaluate. It
  // must go before the sequence it was built from is replaced.
  DropGraph();
  sequence_ = std::move(sequence);
  // These are keyed by the address of the old sequence's tracks.
  trackBindings_.clear();
  time_ = 0;
  markerFrom_ = 0;
  markerFromIncluded_ = true;
}

Object* Director::GetBinding(const Track& track) const {
  for (const auto& [bound, target] : trackBindings_) {
    // An entry set for the track wins even when its target is null; the name is not tried then.
    if (bound == &track) return target.Get();
  }
  auto named = bindings.find(track.Name());
  return named == bindings.end() ? nullptr : named->second.Get();
}

void Director::SetBinding(const Track& track, Object* target) {
  auto it = std::find_if(trackBindings_.begin(), trackBindings_.end(),
                         [&](const auto& binding) { return binding.first == &track; });
  if (it == trackBindings_.end()) {
    trackBindings_.emplace_back(&track, target);
  } else {
    it->second = target;
  }
  // A live graph is told as well, so rebinding does not wait for the next Play.
  if (graph_) graph_->SetBinding(track, target);
}

void Director::SetBinding(std::string_view trackName, Object* target) {
  const Track* track = sequence_ ? sequence_->FindTrack(trackName) : nullptr;
  if (!track) {
    throw std::invalid_argument(fmt::format("The sequence has no track named {}", trackName));
  }
  SetBinding(*track, target);
}

void Director::SetTime(double time) {
  time_ = std::max(0.0, time);
  if (evaluating_ > 0) {
    // EvaluatePlaying settles the marker start itself once the evaluation returns.
    timeSetInEvaluation_ = true;
  } else if (time_ < markerFrom_) {
    // Only a backward jump moves the marker start. A forward one leaves it, so the next evaluation
    // passes the markers in between.
    markerFrom_ = time_;
    markerFromIncluded_ = true;
  }
}

void Director::Play() {
  if (!sequence_ || !IsActiveAndEnabled()) return;
  if (state_ == DirectorState::Paused) {
    Resume();
    return;
  }
  if (state_ == DirectorState::Playing) return;
  DropGraph();  // one made by Evaluate while stopped
  BuildGraph();
  state_ = DirectorState::Playing;
  // Keeps Update from advancing in this same frame, which the evaluation below already shows.
  playFrame_ = loop_->FrameCount();
  markerFrom_ = time_;
  markerFromIncluded_ = true;
  EvaluatePlaying(0);
}

void Director::Pause() {
  if (state_ != DirectorState::Playing) return;
  state_ = DirectorState::Paused;
  graph_->Pause();
}

void Director::Resume() {
  if (state_ != DirectorState::Paused) return;
  state_ = DirectorState::Playing;
  playFrame_ = loop_->FrameCount();
}

void Director::Stop() {
  if (state_ == DirectorState::Stopped) return;
  state_ = DirectorState::Stopped;
  DropGraph();
  // DropGraph pauses the clips, and a clip's pause may call Play; rewinding then would disturb the
  // new run.
  if (state_ == DirectorState::Stopped) {  // not played again by a clip's pause
    time_ = 0;
    markerFrom_ = 0;
    markerFromIncluded_ = true;
  }
  stopped_.Publish(this);
}

void Director::Evaluate() {
  if (!sequence_) return;
  if (state_ == DirectorState::Playing) {
    // After Play or a backward jump the head has not moved forward from anywhere, so the frame
    // time is 0.
    EvaluatePlaying(markerFromIncluded_ ? 0.0 : std::max(0.0, time_ - markerFrom_));
    return;
  }
  if (!graph_) BuildGraph();
  SequenceGraph* graph = graph_.get();
  ++evaluating_;
  // Preview only: the time is clamped to the sequence, the delta is 0 and no marker spans are
  // passed.
  graph->Evaluate(std::clamp(time_, 0.0, Duration()), 0, {});
  if (--evaluating_ == 0) retired_.clear();
}

messaging::Subscription Director::SubscribeStopped(std::function<void(Director&)> handler) {
  if (!handler) throw std::invalid_argument("SubscribeStopped: no handler");
  return stopped_.Subscribe(
      [handler = std::move(handler)](Director* const& director) { handler(*director); });
}

void Director::Awake() { loop_ = &GetGameObject().GetEngine().Loop(); }

void Director::OnEnable() {
  // Waits for the first Update, which checks playOnAwake again, so it can still be switched off
  // before then.
  if (playOnAwake) autoPlayPending_ = true;
}

void Director::Update() {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    if (playOnAwake) Play();
  }
  if (state_ != DirectorState::Playing || updateMode == DirectorUpdateMode::Manual ||
      loop_->FrameCount() <= playFrame_) {
    return;
  }
  const double delta =
      updateMode == DirectorUpdateMode::GameTime ? loop_->DeltaTime() : loop_->UnscaledDeltaTime();
  time_ += delta;
  EvaluatePlaying(delta);
}

void Director::OnDisable() {
  autoPlayPending_ = false;
  Stop();
  DropGraph();
}

void Director::OnDestroy() {
  Stop();
  DropGraph();
}

void Director::BuildGraph() { graph_ = std::make_unique<SequenceGraph>(*this, *sequence_); }

void Director::DropGraph() {
  if (!graph_) return;
  // Moved out first, so a callback that reenters finds no graph here and may build a new one.
  std::unique_ptr<SequenceGraph> graph = std::move(graph_);
  graph->TearDown();
  graph->Pause();
  // The graph may be the one running further up the stack, so destroying it must wait.
  if (evaluating_ > 0) retired_.push_back(std::move(graph));
}

void Director::EvaluatePlaying(double deltaTime) {
  const double duration = Duration();
  double now = time_;
  bool ended = false;
  MarkerSpan spans[2];
  std::size_t spanCount = 0;
  if (now >= duration && wrapMode == DirectorWrapMode::Loop && duration > 0) {
    // With a duration of 10, going from 9.5 to 10.5 covers (9.5, 10] and then [0, 0.5]. A step
    // over several laps still gives just these two spans.
    spans[spanCount++] = {markerFrom_, duration, markerFromIncluded_};
    now = std::fmod(now, duration);
    spans[spanCount++] = {0, now, true};
  } else {
    if (now >= duration) {
      // Held at the end: the play head moves only up to it.
      deltaTime = std::max(0.0, duration - (now - deltaTime));
      now = duration;
      ended = wrapMode == DirectorWrapMode::None;
    }
    spans[spanCount++] = {markerFrom_, now, markerFromIncluded_};
  }
  time_ = now;
  timeSetInEvaluation_ = false;

  SequenceGraph* graph = graph_.get();
  ++evaluating_;
  graph->Evaluate(now, deltaTime, std::span<const MarkerSpan>(spans, spanCount));
  // Read before retired_ is cleared, since that may destroy this graph.
  const bool tornDown = graph->IsTornDown();
  if (--evaluating_ == 0) retired_.clear();
  if (tornDown) return;  // a callback stopped the director (and may have played it again)

  if (timeSetInEvaluation_) {
    // A jump from inside the sequence: it wins over the end rule.
    timeSetInEvaluation_ = false;
    // A backward jump restarts the markers at its target, included. A forward one continues from
    // now, excluded, so the skipped markers come next.
    markerFromIncluded_ = time_ < now;
    markerFrom_ = markerFromIncluded_ ? time_ : now;
    return;
  }
  markerFrom_ = now;
  markerFromIncluded_ = false;
  if (ended) Stop();
}

}  // namespace platform::media
