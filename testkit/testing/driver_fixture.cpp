#include "testkit/testing/driver_fixture.hpp"

namespace testkit::testing {

PlayerDriver& DriverTest::Play() {
  if (!options.contentDir) options.contentDir = BRAMBLET_TESTDATA_DIR "/../content";
  game = std::make_unique<PlayerDriver>(options);
  return *game;
}

std::vector<std::string> DriverTest::ErrorLines() const {
  std::vector<std::string> lines;
  for (const auto& entry : game->Console().Entries()) {
    if (entry.level == platform::LogLevel::Error || entry.level == platform::LogLevel::Exception) {
      lines.push_back(entry.text);
    }
  }
  return lines;
}

}  // namespace testkit::testing
