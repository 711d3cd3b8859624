#pragma once

#include <cstdio>
#include <cstdlib>

// BRAMBLET_ASSERT(condition, what) checks an invariant of this code's own making (a heap index,
// a nesting depth, the thread that owns an object), never input: a broken one is a bug here. In
// Debug builds it stops the program at once, naming the check and the place; with NDEBUG (the
// Release build) it is compiled out and the condition is not evaluated. Errors that callers can
// cause stay exceptions.
#ifdef NDEBUG
#define BRAMBLET_ASSERT(condition, what) ((void)sizeof((condition) ? true : false))
#else
#define BRAMBLET_ASSERT(condition, what) \
  ((condition) ? (void)0 : ::platform::detail::AssertFailed(#condition, what, __FILE__, __LINE__))
#endif

namespace platform::detail {

[[noreturn]] inline void AssertFailed(const char* condition, const char* what, const char* file,
                                      int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, what, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform::detail
