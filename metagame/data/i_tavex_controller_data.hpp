#pragma once

namespace metagame {

// Marks a record controller: the only writer of its record, registered with every other one.
class ITavexControllerData {
 public:
  virtual ~ITavexControllerData() = default;
};

}  // namespace metagame
