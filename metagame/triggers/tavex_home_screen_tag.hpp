#pragma once

namespace metagame {

// Marks the template's home screens (and every subclass of them) as the daily reward's default
// trigger screens; the screens live above this library, so the service knows them by this tag.
class TavexHomeScreenTag {
 public:
  virtual ~TavexHomeScreenTag() = default;
};

}  // namespace metagame
