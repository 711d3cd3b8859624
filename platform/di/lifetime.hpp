#pragma once

namespace platform::di {

enum class Lifetime {
  Transient,  // a new object at every resolution, built in the resolving scope
  Singleton,  // one object for the registering scope and its descendants, built there
  Scoped,     // one object for each scope that resolves it, built in that scope
};

}  // namespace platform::di
