#pragma once

#include "platform/core/json.hpp"
#include "platform/core/math.hpp"

// JSON forms of the math value types, as the prefab and scene files write them: arrays of their
// components in field order, [x, y], [x, y, z], [x, y, z, w], [r, g, b, a], [x, y, width, height].
namespace platform {

namespace detail {
void WriteFloats(Json& out, std::initializer_list<float> values);
// Reads an array of exactly `count` numbers into `values`.
void ReadFloats(const Json& in, float* const* values, std::size_t count);
}  // namespace detail

template <>
struct JsonAdapter<Vector2> {
  static Json Write(const Vector2& v) {
    Json out;
    detail::WriteFloats(out, {v.x, v.y});
    return out;
  }
  static void Read(const Json& in, Vector2& v) {
    float* const values[] = {&v.x, &v.y};
    detail::ReadFloats(in, values, 2);
  }
};

template <>
struct JsonAdapter<Vector3> {
  static Json Write(const Vector3& v) {
    Json out;
    detail::WriteFloats(out, {v.x, v.y, v.z});
    return out;
  }
  static void Read(const Json& in, Vector3& v) {
    float* const values[] = {&v.x, &v.y, &v.z};
    detail::ReadFloats(in, values, 3);
  }
};

template <>
struct JsonAdapter<Vector4> {
  static Json Write(const Vector4& v) {
    Json out;
    detail::WriteFloats(out, {v.x, v.y, v.z, v.w});
    return out;
  }
  static void Read(const Json& in, Vector4& v) {
    float* const values[] = {&v.x, &v.y, &v.z, &v.w};
    detail::ReadFloats(in, values, 4);
  }
};

template <>
struct JsonAdapter<Quaternion> {
  static Json Write(const Quaternion& q) {
    Json out;
    detail::WriteFloats(out, {q.x, q.y, q.z, q.w});
    return out;
  }
  static void Read(const Json& in, Quaternion& q) {
    float* const values[] = {&q.x, &q.y, &q.z, &q.w};
    detail::ReadFloats(in, values, 4);
  }
};

template <>
struct JsonAdapter<Color> {
  static Json Write(const Color& c) {
    Json out;
    detail::WriteFloats(out, {c.r, c.g, c.b, c.a});
    return out;
  }
  static void Read(const Json& in, Color& c) {
    float* const values[] = {&c.r, &c.g, &c.b, &c.a};
    detail::ReadFloats(in, values, 4);
  }
};

template <>
struct JsonAdapter<Rect> {
  static Json Write(const Rect& r) {
    Json out;
    detail::WriteFloats(out, {r.x, r.y, r.width, r.height});
    return out;
  }
  static void Read(const Json& in, Rect& r) {
    float* const values[] = {&r.x, &r.y, &r.width, &r.height};
    detail::ReadFloats(in, values, 4);
  }
};

}  // namespace platform
