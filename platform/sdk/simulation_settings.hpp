#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdk {

// What the simulated ad networks answer when nothing is scripted.
enum class AdsMode {
  Fill,  // every load fills after `adLoadSeconds`; every show completes
  Off,   // every load answers "No fill": the game runs without ads
  Fail,  // loads fill, but every show fails to display
};

// "fill", "off" or "fail" (as on the command line); none for anything else.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

// How the simulated SDKs behave when a test has not scripted them: defaults that make a playable
// game (ads fill after a second and complete, consent is not required, remote values come from
// the data folder). The app fills it from the data folder's "sdk_simulation.json" (Load) and its
// command line. Every key of the file is optional:
//   {
//     "ads": "fill",                  // "fill", "off" or "fail" (AdsMode)
//     "ad_load_seconds": 1.0,         // latency of a load's answer
//     "ad_show_seconds": 3.0,         // a full-screen ad closes itself after this; 0: only the
//                                     // player closes it
//     "ad_revenue": 0.002,            // revenue of one impression
//     "ad_currency": "USD",
//     "sdk_init_seconds": 0.5,        // SDK initialisation
//     "remote_fetch_seconds": 0.5,    // a remote configuration fetch
//     "consent_seconds": 0.3,         // a consent information update
//     "consent_form_required": false,
//     "consent_form_seconds": 2.0     // the player answers a consent form after this
//   }
struct SimulationSettings {
  static constexpr std::string_view kFileName = "sdk_simulation.json";

  // The player's data folder: remote values are read from it, analytics are written below it.
  // Empty: nothing is read or written.
  std::filesystem::path dataDir;
  AdsMode ads = AdsMode::Fill;
  double adLoadSeconds = 1.0;
  double adShowSeconds = 3.0;
  double adRevenue = 0.002;
  std::string adCurrency = "USD";
  double sdkInitSeconds = 0.5;
  double remoteFetchSeconds = 0.5;
  double consentSeconds = 0.3;
  bool consentFormRequired = false;
  double consentFormSeconds = 2.0;
  // The wall clock of the simulated services (fetch times), read from any thread; tests
  // replace it.
  std::function<std::chrono::system_clock::time_point()> utcNow = [] {
    return std::chrono::system_clock::now();
  };

  // The defaults with `dataDir`, overridden by `<dataDir>/sdk_simulation.json` when present.
  // A value of the wrong type or out of range is reported on the console and left at default.
  static SimulationSettings Load(const std::filesystem::path& dataDir);
};

}  // namespace platform::sdk
