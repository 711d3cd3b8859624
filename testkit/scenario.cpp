/*
 * Turns a play-through written as text into a list of steps and runs them against a PlayerDriver.
 * Each line loses its comment and outer blanks, is read word by word and becomes a closure, so a
 * bad line is reported before any action is played. The readers throw std::invalid_argument with
 * the bare reason; Scenario::Parse adds file, line number and text to make a ScenarioError, and
 * Scenario::Play does the same for a PlayFailure. PlayScenarioFile runs both phases and turns
 * their outcome into an exit code.
 */
#include "testkit/scenario.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/console.hpp"

namespace testkit {
namespace {

// One line's words, read left to right.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) { SkipSpace(); }

  bool AtEnd() const { return rest_.empty(); }
  // Gives an empty word at the end of the line instead of throwing, so each caller can word its
  // own error.
  std::string_view Word() {
    // The last word has no blank after it: find_first_of then gives npos, which is cut to the size
    // because remove_prefix must not pass the end.
    const auto end = std::min(rest_.find_first_of(" \t"), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    SkipSpace();
    return word;
  }
  // A quoted text or a path; throws std::invalid_argument for none.
  UiTarget Target() {
    // The next quote closes the text and there is no escape, so a text cannot hold a double quote.
    // For `"Play now" 0 5` the target is `Play now` and `0 5` stays for the next reader.
    if (rest_.starts_with('"')) {
      const auto close = rest_.find('"', 1);
      if (close == std::string_view::npos) throw std::invalid_argument("the text's quote is open");
      UiTarget target = UiTarget::Text(std::string(rest_.substr(1, close - 1)));
      rest_.remove_prefix(close + 1);
      SkipSpace();
      return target;
    }
    const std::string_view word = Word();
    if (word.empty()) throw std::invalid_argument("a path, a \"text\" or screen is missing");
    // Only the bare word gets here; a quoted "screen" was taken above as a text.
    if (word == "screen") return UiTarget::Screen();
    return UiTarget::Path(std::string(word));
  }
  double Number() {
    const std::string_view word = Word();
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: for `10px` from_chars reads 10 and stops at the p, so end is
    // short of the word's end and the line is refused.
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
      throw std::invalid_argument(fmt::format("a number is expected, not '{}'", word));
    }
    return value;
  }
  std::string Rest() {
    std::string_view rest = rest_;
    rest_ = {};
    // Quotes around the whole rest keep blanks at its ends that would otherwise be trimmed. The
    // size check leaves a single `"` as text, since it would count as both front and back.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
      rest = rest.substr(1, rest.size() - 2);
    }
    return std::string(rest);
  }
  // Called once an action has its arguments, so extra words are an error and not silently dropped.
  void End() const {
    if (!rest_.empty()) throw std::invalid_argument(fmt::format("'{}' is left over", rest_));
  }

 private:
  void SkipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }

  // The unread part of the line, a view into the caller's text, which must outlive this object.
  // Between calls it is empty or starts at a non-blank, so a test for empty is enough to find the
  // end.
  std::string_view rest_;
};

using Act = std::function<void(PlayerDriver&)>;

// Checks for leftovers itself because Action returns its result directly. The name is read before
// the kind is judged: `expect popup X` is told which kinds exist, `expect popup` that a name is
// needed.
Act Expectation(Words& words) {
  const std::string kind(words.Word());
  if (kind == "shows") {
    UiTarget target = words.Target();
    words.End();
    return [target](PlayerDriver& d) { d.WaitForTarget(target); };
  }
  const std::string name(words.Word());
  if (name.empty()) throw std::invalid_argument("expect " + kind + " needs a name");
  words.End();
  if (kind == "scene") return [name](PlayerDriver& d) { d.WaitForScene(name); };
  if (kind == "screen") return [name](PlayerDriver& d) { d.WaitForScreen(name); };
  if (kind == "state") return [name](PlayerDriver& d) { d.WaitForState(name); };
  if (kind == "closed") {
    return [name](PlayerDriver& d) {
      d.WaitUntil("the screen " + name + " to be closed", [&] { return !d.IsScreenOpen(name); });
    };
  }
  throw std::invalid_argument("expect takes scene, screen, closed, state or shows, not '" + kind +
                              "'");
}

Act AdsOutcome(std::string_view word) {
  using platform::sdk::AdShowOutcome;
  // Stays empty when no word matches, a missing one included, so `ads` alone fails with "not ''".
  std::optional<AdShowOutcome> outcome;
  if (word == "complete") outcome = AdShowOutcome::Complete();
  if (word == "skip") outcome = AdShowOutcome::Skip();
  if (word == "fail") outcome = AdShowOutcome::DisplayFail();
  if (!outcome) {
    throw std::invalid_argument(fmt::format("ads takes complete, skip or fail, not '{}'", word));
  }
  return [outcome = *outcome](PlayerDriver& d) { d.NextAdShows(outcome); };
}

// Arguments are read and checked now, while the closures run later. They therefore capture owned
// copies or plain values, never the words themselves, which are views into text that may be gone
// by then.
Act Action(std::string_view line) {
  Words words(line);
  const std::string verb(words.Word());
  Act act;
  if (verb == "tap" || verb == "hold") {
    UiTarget target = words.Target();
    act = verb == "tap" ? Act([target](PlayerDriver& d) { d.Tap(target); })
                        : Act([target](PlayerDriver& d) { d.Hold(target); });
  } else if (verb == "release") {
    act = [](PlayerDriver& d) { d.Release(); };
  } else if (verb == "swipe") {
    UiTarget target = words.Target();
    const auto dx = static_cast<float>(words.Number());
    const auto dy = static_cast<float>(words.Number());
    act = [target, dx, dy](PlayerDriver& d) { d.Swipe(target, {dx, dy}); };
  } else if (verb == "type") {
    // Takes everything left, so the End below passes. To type a "#", quote the text: `type "a #
    // b"` types `a # b`, while `type a # b` types `a`.
    std::string text = words.Rest();
    act = [text](PlayerDriver& d) { d.Type(text); };
  } else if (verb == "erase") {
    const double count = words.Number();
    // The cast drops the fraction, so 2.5 becomes 2, differs from the original and is refused.
    if (count < 1 || count != static_cast<int>(count)) {
      throw std::invalid_argument("erase needs a number of characters of 1 or more");
    }
    act = [count = static_cast<int>(count)](PlayerDriver& d) { d.Erase(count); };
  } else if (verb == "back") {
    act = [](PlayerDriver& d) { d.Back(); };
  } else if (verb == "wait") {
    const double seconds = words.Number();
    if (seconds < 0) throw std::invalid_argument("wait needs seconds of 0 or more");
    act = [seconds](PlayerDriver& d) { d.Seconds(seconds); };
  } else if (verb == "expect") {
    return Expectation(words);
  } else if (verb == "network") {
    const std::string_view state = words.Word();
    if (state != "on" && state != "off") throw std::invalid_argument("network takes on or off");
    act = [online = state == "on"](PlayerDriver& d) { d.SetOnline(online); };
  } else if (verb == "ads") {
    act = AdsOutcome(words.Word());
  } else if (verb == "restart") {
    act = [](PlayerDriver& d) { d.Restart(); };
  } else if (verb == "kill") {
    act = [](PlayerDriver& d) { d.KillAndRestart(); };
  } else {
    throw std::invalid_argument("there is no action '" + verb + "'");
  }
  // Shared by the branches that fall through: `release now` is refused here with 'now' left over.
  words.End();
  return act;
}

std::string_view Trimmed(std::string_view line) {
  if (const auto hash = line.find('#'); hash != std::string_view::npos) {
    // A "#" inside a quoted text is part of it.
    const auto quotes = std::count(line.begin(), line.begin() + static_cast<long>(hash), '"');
    // An even count means every quote before the "#" is closed, so a comment starts there. `tap
    // "Play # now"` has one quote before it and is kept whole.
    if (quotes % 2 == 0) line = line.substr(0, hash);
  }
  // The "\r" is trimmed too, so lines ending in "\r\n" read like those ending in "\n".
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

Scenario Scenario::Parse(std::string_view text, std::string file) {
  Scenario scenario;
  scenario.file_ = std::move(file);
  int number = 0;
  while (!text.empty()) {
    const auto end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a newline has end equal to the size; the cut to the size keeps end + 1
    // from running past it.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank and comment lines are skipped, so the numbers match the file as an
    // editor shows it.
    ++number;
    if (line.empty()) continue;
    try {
      scenario.steps_.push_back({number, std::string(line), Action(line)});
    } catch (const std::invalid_argument& e) {
      throw ScenarioError(fmt::format("{}:{}: {}: {}", scenario.file_, number, line, e.what()));
    }
  }
  return scenario;
}

Scenario Scenario::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioError(fmt::format("{}: cannot read the scenario", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

// The first failure ends the play, and the steps after it are not run.
void Scenario::Play(PlayerDriver& driver) const {
  for (const Step& step : steps_) {
    try {
      step.act(driver);
    } catch (const PlayFailure& failure) {
      throw ScenarioError(
          fmt::format("{}:{}: {}: {}", file_, step.line, step.text, failure.what()));
    }
  }
}

// options.play must hold a path, as it is read without a check. The file is parsed before the
// driver is made, so an unreadable scenario never starts the game.
int PlayScenarioFile(const app::LaunchOptions& options) {
  Scenario scenario;
  try {
    scenario = Scenario::Load(*options.play);
  } catch (const ScenarioError& e) {
    platform::Console::LogError(e.what());
    return 2;
  }
  try {
    PlayerDriver driver(options);
    scenario.Play(driver);
  } catch (const ScenarioError& e) {
    platform::Console::LogError(e.what());
    // Play has already turned a step's PlayFailure into a ScenarioError, so one caught as
    // PlayFailure comes from making the driver.
    return 1;
  } catch (const PlayFailure& e) {
    platform::Console::LogError(
        fmt::format("{}: the game did not start: {}", options.play->string(), e.what()));
    return 1;
  }
  platform::Console::Log(fmt::format("{}: {} lines played, every expectation met",
                                     options.play->string(), scenario.Size()));
  return 0;
}

}  // namespace testkit
