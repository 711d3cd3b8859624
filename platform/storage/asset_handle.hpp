#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/type_id.hpp"
#include "platform/storage/loaded_asset.hpp"

namespace platform::storage {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// Thrown by a typed view of a handle whose asset is of another class.
class AssetTypeMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Thrown by a loader whose load can no longer run because the game is shutting down: the load
// fails as any other, but without an error line, since nothing went wrong.
class AssetLoadAbandoned : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetHandle;

namespace detail {

// One load, shared by every handle to it. Main thread only.
struct AssetOperation : std::enable_shared_from_this<AssetOperation> {
  std::string key;
  std::string type;
  platform::TypeId resultClass;
  std::function<LoadedAsset()> run;  // the load; dropped once it has run
  AsyncOperationStatus status = AsyncOperationStatus::None;
  bool done = false;
  bool released = false;
  int references = 1;
  LoadedAsset result;
  std::string error;
  std::vector<std::function<void(const AssetHandle&)>> callbacks;

  // Runs the load now unless it has already run.
  void Complete();
  // Ends the load as failed; `report` writes the reason to the console.
  void Fail(std::string message, bool report = true);

 private:
  void Finish();
};

}  // namespace detail

// The catalogue's record of one load (or scene load): done or not, succeeded or failed, the
// loaded asset and a completion callback. Copies refer to the same load. A default handle is not
// valid; a handle stops being valid once the catalogue has released its last reference.
// Main thread only.
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetOperation> operation)
      : op_(std::move(operation)) {}

  bool IsValid() const { return op_ && !op_->released; }
  bool IsDone() const { return op_ && op_->done; }
  AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
  bool Succeeded() const { return Status() == AsyncOperationStatus::Succeeded; }
  bool Failed() const { return Status() == AsyncOperationStatus::Failed; }
  float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
  const std::string& Key() const;
  // Why the load failed, naming the key; empty otherwise.
  const std::string& Error() const;

  // The asset; empty until the load has succeeded.
  const LoadedAsset& Result() const;
  // Whether the load gives (or gave) a T; known before it completes.
  template <class T>
  bool Holds() const {
    return op_ && op_->resultClass == platform::TypeIdOf<T>();
  }
  // The typed view: the asset as T (null until the load has succeeded). Throws AssetTypeMismatch
  // when the load makes something else.
  template <class T>
  std::shared_ptr<T> Result() const {
    if (!Holds<T>()) ThrowMismatch();
    return Result().As<T>();
  }

  // Runs `callback` once, on the main thread, when the load completes (at once when it has).
  void Completed(std::function<void(const AssetHandle&)> callback) const;
  // Completes a pending load right here instead of in a later frame, and gives its asset.
  const LoadedAsset& WaitForCompletion() const;

  struct Awaiter {
    std::shared_ptr<detail::AssetOperation> op;
    bool await_ready() const noexcept { return !op || op->done; }
    void await_suspend(std::coroutine_handle<> h) const {
      op->callbacks.push_back([h](const AssetHandle&) { h.resume(); });
    }
    AssetHandle await_resume() const { return AssetHandle(op); }
  };
  // Waits for completion; gives the handle.
  Awaiter operator co_await() const { return Awaiter{op_}; }

  friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a.op_ == b.op_; }

 private:
  friend class AssetCatalogue;
  [[noreturn]] void ThrowMismatch() const;

  std::shared_ptr<detail::AssetOperation> op_;
};

}  // namespace platform::storage
