#pragma once

#include <filesystem>
#include <string>

namespace bench {

// How a child process ended: its exit code (128 + the signal when a signal ended it), the wall
// time from its spawn to its end, its peak resident size and the last line it wrote to standard
// error.
struct ChildRun {
  int exitCode = -1;
  double milliseconds = 0;
  long peakResidentKb = 0;
  std::string lastError;
};

// The program (BRAMBLET_PROGRAM) started as a child, headless with ads off over the game's content
// and `dataDir`, playing `scenario` through --play; waits for its end. Its standard output goes
// nowhere, its standard error to `errorLog`; its console shows errors only, so what it logs costs
// little and a failure still says why. Throws std::system_error when it cannot be spawned.
ChildRun PlayInChild(const std::filesystem::path& scenario, const std::filesystem::path& dataDir,
                     const std::filesystem::path& errorLog);

// Empty when the run met every expectation, else why not.
std::string Failure(const ChildRun& run);

}  // namespace bench
