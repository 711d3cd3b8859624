#include "platform/engine/object.hpp"

namespace platform {

detail::RefBlock* Object::RefBlockOf() const {
  if (!block_) block_ = new detail::RefBlock;
  return block_;
}

Object::~Object() {
  if (!block_) return;
  if (block_->handles == 0) {
    delete block_;
  } else {
    block_->alive = false;  // the last handle frees it
  }
}

}  // namespace platform
