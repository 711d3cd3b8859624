#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/core/json.hpp"
#include "platform/core/math.hpp"

// JSON forms of the math value types, as the prefab and scene files write them: arrays of their
// components in field order, [x, y], [x, y, z], [x, y, z, w], [r, g, b, a], [x, y, width, height].
namespace platform {

namespace detail {

void WriteFloats(Json& out, std::initializer_list<float> values);
// Reads an array of exactly `count` numbers into `values`.
void ReadFloats(const Json& in, float* const* values, std::size_t count);

template <class T, float T::*... Members>
struct FloatArrayJson {
  static Json Write(const T& value) {
    Json out;
    WriteFloats(out, {(value.*Members)...});
    return out;
  }
  static void Read(const Json& in, T& value) {
    float* const values[] = {&(value.*Members)...};
    ReadFloats(in, values, sizeof...(Members));
  }
};

}  // namespace detail

template <>
struct JsonAdapter<Vector2> : detail::FloatArrayJson<Vector2, &Vector2::x, &Vector2::y> {};
template <>
struct JsonAdapter<Vector3>
    : detail::FloatArrayJson<Vector3, &Vector3::x, &Vector3::y, &Vector3::z> {};
template <>
struct JsonAdapter<Vector4>
    : detail::FloatArrayJson<Vector4, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w> {};
template <>
struct JsonAdapter<Quaternion> : detail::FloatArrayJson<Quaternion, &Quaternion::x, &Quaternion::y,
                                                        &Quaternion::z, &Quaternion::w> {};
template <>
struct JsonAdapter<Color>
    : detail::FloatArrayJson<Color, &Color::r, &Color::g, &Color::b, &Color::a> {};
template <>
struct JsonAdapter<Rect>
    : detail::FloatArrayJson<Rect, &Rect::x, &Rect::y, &Rect::width, &Rect::height> {};

}  // namespace platform
