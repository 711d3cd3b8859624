/*
 * Builds tweens over single properties of a transform from a pair of small lambdas, one reading
 * and one writing. Most go through Bound, which wraps the pair for To and ties the tween to the
 * transform with SetTarget; RotateBy does the same by hand over Rotate.
 */
#include "platform/tween/transform_tweens.hpp"

#include "platform/engine/ref.hpp"

namespace platform::tween {
namespace {

// A tween of what `get` reads of the transform, written through `set`, bound to it.
template <class T, class Get, class Set>
Tween Bound(Transform& transform, Get get, Set set, const T& end, double duration) {
  // Both closures hold a copy of this Ref, not the caller's reference. T comes from the end value,
  // while To takes its value type from what the getter returns.
  const Ref<Transform> ref(transform);
  return To([ref, get] { return get(*ref); }, [ref, set](T value) { set(*ref, value); }, end,
            duration)
      .SetTarget(transform);
}

}  // namespace

Tween LocalScaleTo(Transform& transform, Vector3 end, double duration) {
  return Bound(
      transform, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

Tween LocalScaleTo(Transform& transform, float end, double duration) {
  return LocalScaleTo(transform, Vector3::One() * end, duration);
}

Tween LocalScaleYTo(Transform& transform, float end, double duration) {
  return Bound(
      transform, [](Transform& t) { return t.LocalScale().y; },
      [](Transform& t, float y) {
        // The scale is read again at each write, so changes made to x and z while the tween runs
        // are kept.
        Vector3 s = t.LocalScale();
        s.y = y;
        t.SetLocalScale(s);
      },
      end, duration);
}

Tween LocalMoveYTo(Transform& transform, float end, double duration) {
  return Bound(
      transform, [](Transform& t) { return t.LocalPosition().y; },
      [](Transform& t, float y) {
        // As with the scale, x and z are taken fresh each time and only y is replaced.
        Vector3 p = t.LocalPosition();
        p.y = y;
        t.SetLocalPosition(p);
      },
      end, duration);
}

Tween MoveTo(Transform& transform, Vector3 end, double duration) {
  return Bound(
      transform, [](Transform& t) { return t.Position(); },
      [](Transform& t, Vector3 p) { t.SetPosition(p); }, end, duration);
}

// Bound does not fit here, because To has no quaternion tween. WorldAxisAdd makes `euler` an
// amount to turn by, not the angles to end at.
Tween RotateBy(Transform& transform, Vector3 euler, double duration) {
  const Ref<Transform> ref(transform);
  return Rotate([ref] { return ref->Rotation(); }, [ref](Quaternion q) { ref->SetRotation(q); },
                euler, duration, RotateMode::WorldAxisAdd)
      .SetTarget(transform);
}

Tween AnchoredYTo(RectTransform& rect, float end, double duration) {
  // The cast back holds because Bound hands the lambdas the very object passed in, which is a
  // RectTransform here.
  return Bound(
      rect, [](Transform& t) { return static_cast<RectTransform&>(t).AnchoredPosition().y; },
      [](Transform& t, float y) {
        auto& r = static_cast<RectTransform&>(t);
        Vector2 p = r.AnchoredPosition();
        p.y = y;
        r.SetAnchoredPosition(p);
      },
      end, duration);
}

Tween SizeDeltaTo(RectTransform& rect, Vector2 end, double duration) {
  return Bound(
      rect, [](Transform& t) { return static_cast<RectTransform&>(t).SizeDelta(); },
      [](Transform& t, Vector2 v) { static_cast<RectTransform&>(t).SetSizeDelta(v); }, end,
      duration);
}

}  // namespace platform::tween
