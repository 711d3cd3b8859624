#pragma once

#include "platform/core/type_id.hpp"

namespace platform::di {

// The container's names for platform::TypeId, the one type identity.
using TypeKey = platform::TypeId;

template <class T>
TypeKey KeyOf() {
  return platform::TypeIdOf<T>();
}

}  // namespace platform::di
