/*
 * Turns the command line into a LaunchOptions, or throws std::invalid_argument with a message that
 * says what was wrong. Parse goes through the arguments once, FlagValue recognises both spellings
 * of an option with a value, and small helpers check the text before it is stored. Rules about
 * combinations are applied after the loop, so the order of options does not matter to them. When
 * an option is repeated, the later value replaces the earlier one.
 */
#include "app/launch_options.hpp"

#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {

using platform::storage::AppPaths;

// The value of `flag` when args[i] is that flag ("--flag value", moving i to the value, or
// "--flag=value"); none for any other argument. A flag without its value (at the end, or
// followed by another option) throws std::invalid_argument.
std::optional<std::string> FlagValue(std::span<const std::string_view> args, std::size_t& i,
                                     std::string_view flag) {
  const std::string_view arg = args[i];
  if (arg == flag) {
    // Anything that starts with a dash counts as the next option. "--frames -5" is therefore
    // reported as lacking its value, while "--frames=-5" gets through here and is refused by
    // FrameCount. A folder whose name starts with a dash needs the "=" form.
    if (i + 1 >= args.size() || args[i + 1].starts_with("-")) {
      throw std::invalid_argument(std::string(flag) + " needs a value");
    }
    return std::string(args[++i]);
  }
  // The "=" must come right after the flag, so a longer option that merely begins with the same
  // letters does not match. "--data-dir=" does match and gives an empty string, which the callers
  // have to refuse.
  if (arg.size() > flag.size() && arg.starts_with(flag) && arg[flag.size()] == '=') {
    return std::string(arg.substr(flag.size() + 1));
  }
  return std::nullopt;
}

// Refuses only an empty value; whether the folder exists is not looked at here.
std::filesystem::path Folder(std::string_view flag, const std::string& value) {
  if (value.empty()) throw std::invalid_argument(std::string(flag) + " needs a folder, not ''");
  return value;
}

int FrameCount(const std::string& text) {
  int frames = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, frames);
  // Checked before the general case because from_chars leaves frames at 0 on overflow, and the
  // other message would then wrongly ask for 1 or more.
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument("--frames is at most " +
                                std::to_string(std::numeric_limits<int>::max()) + ", not '" + text +
                                "'");
  }
  // from_chars stops at the first character it cannot use: "3x" reads 3 and leaves rest at the
  // "x", so only rest == end proves the whole text was a number.
  if (error != std::errc() || rest != end || frames < 1) {
    throw std::invalid_argument("--frames needs a number of frames of 1 or more, not '" + text +
                                "'");
  }
  return frames;
}

// An absolute address ("scheme:rest", the scheme a letter then letters, digits, "+", "-" or ".")
// of printable characters without spaces. It is only checked and handed on, never opened.
std::string DeepLink(const std::string& value) {
  // Both sides of the first colon must hold something. "://x" has its colon at 0, and "bramblet:"
  // has it at 8 with a size of 9, so 8 + 1 < 9 fails.
  const std::size_t colon = value.find(':');
  bool valid = colon != std::string::npos && colon > 0 && colon + 1 < value.size() &&
               std::isalpha(static_cast<unsigned char>(value[0]));
  for (std::size_t i = 0; valid && i < colon; ++i) {
    // The cast matters: std::isalnum is undefined for a negative char, which a byte above 0x7f can
    // be.
    const auto c = static_cast<unsigned char>(value[i]);
    valid = std::isalnum(c) || c == '+' || c == '-' || c == '.';
  }
  for (std::size_t i = 0; valid && i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // Refuses control characters, the space and DEL. Bytes above 0x7f pass, so UTF-8 text is
    // accepted after the scheme.
    valid = c > 0x20 && c != 0x7f;
  }
  if (!valid) {
    std::string message("--deep-link needs an address like bramblet://path, not '");
    throw std::invalid_argument(message.append(value).append("'"));
  }
  return value;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
  LaunchOptions options;
  // FlagValue may move i on to a separate value, and the loop's own increment then steps past it.
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Help does not end the parsing, so a bad option beside it still throws.
    if (args[i] == "--help" || args[i] == "-h") {
      options.help = true;
    } else if (args[i] == "--headless") {
      options.headless = true;
    } else if (auto frames = FlagValue(args, i, "--frames")) {
      options.frames = FrameCount(*frames);
    } else if (auto ads = FlagValue(args, i, "--ads")) {
      options.ads = platform::sdk::ParseAdsMode(*ads);
      if (!options.ads)
        throw std::invalid_argument("--ads is fill, off or fail, not '" + *ads + "'");
    } else if (auto data = FlagValue(args, i, "--data-dir")) {
      options.dataDir = Folder("--data-dir", *data);
    } else if (auto content = FlagValue(args, i, "--content-dir")) {
      options.contentDir = Folder("--content-dir", *content);
    } else if (auto link = FlagValue(args, i, "--deep-link")) {
      options.deepLink = DeepLink(*link);
    } else if (args[i] == "--offline") {
      options.offline = true;
    } else if (auto shot = FlagValue(args, i, "--screenshot")) {
      if (shot->empty()) throw std::invalid_argument("--screenshot needs a file, not ''");
      options.screenshot = *shot;
    } else if (auto play = FlagValue(args, i, "--play")) {
      if (play->empty()) throw std::invalid_argument("--play needs a scenario file, not ''");
      options.play = *play;
    } else {
      throw std::invalid_argument("Unknown option '" + std::string(args[i]) +
                                  "' (--help lists them)");
    }
  }
  if (options.headless && options.screenshot) {
    throw std::invalid_argument("--screenshot draws a window: it cannot go with --headless");
  }
  if (options.play && !options.headless) {
    throw std::invalid_argument("--play plays the game without a window: add --headless");
  }
  // Such runs get a limit because they are not paced and would otherwise go on until something
  // asks to quit. An explicit --frames is kept.
  if ((options.headless || options.screenshot) && !options.frames) {
    options.frames = kHeadlessFrames;
  }
  return options;
}

LaunchOptions LaunchOptions::FromCommandLine(int argc, const char* const* argv) {
  // Leaves out the program's name. With argc 0 there is none to skip, and the range is empty.
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return Parse(args);
}

// The text states the default of 600 in words of its own, so it must change together with
// kHeadlessFrames, and a new option in Parse needs a line here.
std::string_view LaunchOptions::Usage() {
  return "Usage: bramblet [options]\n"
         "  --headless            no window: frames follow one another at once, 600 unless "
         "--frames\n"
         "  --frames N            run N frames (N >= 1), then quit\n"
         "  --ads fill|off|fail   how the simulated ad networks answer\n"
         "  --data-dir DIR        the player's data (default $XDG_DATA_HOME/bramblet, else\n"
         "                        ~/.local/share/bramblet)\n"
         "  --content-dir DIR     the game's content (default: content beside the program)\n"
         "  --deep-link URL       start as if opened by this address (only passed on, never\n"
         "                        opened)\n"
         "  --offline             the device reports no network\n"
         "  --screenshot FILE     write the last frame (600 unless --frames) to FILE as a PNG;\n"
         "                        works without a display too\n"
         "  --play FILE           with --headless: play the scenario FILE (see the README),\n"
         "                        exit 0 when every expectation is met\n"
         "  -h, --help            this text\n"
         "A value may also follow its option after '=' (--frames=5).\n";
}

AppPaths LaunchOptions::Paths() const {
  return AppPaths(dataDir ? *dataDir : AppPaths::DefaultDataDir(),
                  contentDir ? *contentDir : AppPaths::DefaultContentDir());
}

}  // namespace app
