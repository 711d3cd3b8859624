/*
 * Takes one load from pending to succeeded or failed and passes the outcome on. Complete runs the
 * stored loader, and success and failure both end in Finish, which marks the load done and then
 * calls the waiting callbacks. Handles only view the shared operation.
 */
#include "platform/storage/asset_handle.hpp"

#include <fmt/format.h>

#include "platform/core/console.hpp"

namespace platform::storage {
namespace detail {

void AssetOperation::Complete() {
  if (done) return;
  // Moved to a local so that whatever the loader captured is freed when this call ends.
  auto load = std::move(run);
  run = nullptr;
  try {
    result = load();
    status = AsyncOperationStatus::Succeeded;
  } catch (const AssetLoadAbandoned& e) {
    Fail(fmt::format("Failed to load asset '{}' ({}): {}", key, type, e.what()), false);
    return;
  } catch (const std::exception& e) {
    Fail(fmt::format("Failed to load asset '{}' ({}): {}", key, type, e.what()));
    return;
  }
  Finish();
}

void AssetOperation::Fail(std::string message, bool report) {
  if (done) return;
  run = nullptr;
  status = AsyncOperationStatus::Failed;
  error = std::move(message);
  if (report) Console::LogError(error);
  Finish();
}

void AssetOperation::Finish() {
  done = true;
  // Taken out of the member first, so a callback cannot change the list being walked. One added
  // from now on runs at once, since done is set.
  auto pending = std::move(callbacks);
  callbacks.clear();
  // Keeps the operation alive even if a callback drops the last other handle.
  AssetHandle self(shared_from_this());
  for (auto& callback : pending) {
    try {
      callback(self);
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
}

}  // namespace detail

namespace {
// Accessors return references, so a handle without an operation needs objects that outlive the
// call.
const std::string kEmpty;
const LoadedAsset kNoAsset;
}  // namespace

const std::string& AssetHandle::Key() const { return op_ ? op_->key : kEmpty; }

const std::string& AssetHandle::Error() const { return op_ ? op_->error : kEmpty; }

const LoadedAsset& AssetHandle::Result() const { return op_ ? op_->result : kNoAsset; }

void AssetHandle::Completed(std::function<void(const AssetHandle&)> callback) const {
  if (!op_) throw std::logic_error("Completed on an invalid asset handle");
  if (op_->done) {
    callback(*this);
  } else {
    op_->callbacks.push_back(std::move(callback));
  }
}

const LoadedAsset& AssetHandle::WaitForCompletion() const {
  if (!op_) throw std::logic_error("WaitForCompletion on an invalid asset handle");
  op_->Complete();
  return op_->result;
}

void AssetHandle::ThrowMismatch() const {
  throw AssetTypeMismatch(fmt::format("Asset '{}' is a {} and is not of the requested class", Key(),
                                      op_ ? op_->type : "nothing"));
}

}  // namespace platform::storage
