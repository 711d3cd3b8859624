#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/clip_asset.hpp"
#include "platform/media/sequencer/director.hpp"

namespace framework {

// A clip of the framework's tracks: its settings are a template behaviour (read from the clip's
// "template" object in the sequence file), and each play runs a fresh copy of it. The clips have
// no blending or extrapolation of their own.
template <class Behaviour>
class TemplateClip : public platform::media::ClipAsset {
 public:
  Behaviour template_;

  std::unique_ptr<platform::media::PlayableBehaviour> CreateBehaviour(
      platform::media::Director& /*director*/) const override {
    return std::make_unique<Behaviour>(template_);
  }
};

}  // namespace framework

// The reflection list of a TemplateClip class: its template under the name "template".
#define TEMPLATE_CLIP_FIELDS(Clip)                                                         \
  constexpr auto PlatformReflectFields(::platform::ReflectTag<Clip>) {                     \
    return ::std::make_tuple(::platform::detail::MakeField("template", &Clip::template_)); \
  }                                                                                        \
  static_assert(true)
