/*
 * Tells cancellation from other faults by rethrowing the stored exception and seeing which handler
 * catches it.
 */
#include "platform/core/task.hpp"

#include "platform/core/console.hpp"

namespace platform::detail {

bool PromiseBase::IsCanceled() const noexcept {
  // rethrow_exception needs a non-null pointer, which a faulted task is sure to have.
  if (!IsFaulted()) return false;
  try {
    std::rethrow_exception(exception_);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ReportUnobservedTaskException(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

}  // namespace platform::detail
