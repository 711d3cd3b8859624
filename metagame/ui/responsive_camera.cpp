#include "metagame/ui/responsive_camera.hpp"

#include <algorithm>
#include <vector>

namespace metagame {
namespace {

constexpr float kReferenceAspect = 0.5625f;  // 9:16

}  // namespace

void ResponsiveCamera::Awake() {
  cam = GetComponent<platform::media::Camera>();
  if (!cam) return;
  authoredSize_ = cam->OrthographicSize();
  _lastScreenWidth = cam->PixelWidth();
  _lastScreenHeight = cam->PixelHeight();
  FitCamera();
  if (_autoAddCameraEdgeCollider) {
    _edgeCollider2D = GetComponent<platform::media::EdgeCollider2D>();
    SetEdgePoints();
  }
}

void ResponsiveCamera::Update() {
  if (!cam) return;
  const int width = cam->PixelWidth();
  const int height = cam->PixelHeight();
  if (width == _lastScreenWidth && height == _lastScreenHeight) return;
  _lastScreenWidth = width;
  _lastScreenHeight = height;
  FitCamera();
  if (_autoAddCameraEdgeCollider) SetEdgePoints();
}

// The size never shrinks, and the width it needs is measured from the authored size: a window
// that keeps changing between two shapes settles instead of widening the view each time.
void ResponsiveCamera::FitCamera() {
  const int height = cam->PixelHeight();
  if (height <= 0) return;
  const float aspect = static_cast<float>(cam->PixelWidth()) / static_cast<float>(height);
  if (aspect <= 0) return;
  cam->SetOrthographicSize(
      std::max(cam->OrthographicSize(), kReferenceAspect / aspect * authoredSize_));
}

void ResponsiveCamera::SetEdgePoints() {
  if (!_edgeCollider2D) return;
  const float w = static_cast<float>(cam->PixelWidth());
  const float h = static_cast<float>(cam->PixelHeight());
  auto corner = [this](float x, float y) {
    return platform::Vector2(cam->ScreenToWorldPoint({x, y, 0}));
  };
  _edgeCollider2D->SetPoints(std::vector<platform::Vector2>{
      corner(0, 0), corner(w, 0), corner(w, h), corner(0, h), corner(0, 0)});
}

}  // namespace metagame
