/*
 * Draws names from two word lists with one seeded random engine. FromContent reads and filters the
 * files, the constructor rejects empty lists, and RandomName combines the results of Pick and
 * Number according to the kind. Every draw advances the shared engine, so a name depends on the
 * seed and on all the calls before it; adding, removing or reordering draws changes the names that
 * follow.
 */
#include "platform/device/name_generator.hpp"

#include <fmt/format.h>

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "platform/storage/files.hpp"

namespace platform::device {
namespace {

// Trailing whitespace goes first, which also removes the '\r' of Windows line ends and turns a
// line of spaces into an empty one.
std::vector<std::string> ReadList(const std::filesystem::path& file) {
  std::vector<std::string> names;
  std::istringstream lines(storage::ReadFileOrThrow(file));
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    // Leading spaces are kept, so a '#' marks a comment only in the first column.
    if (!line.empty() && line.front() != '#') names.push_back(std::move(line));
  }
  return names;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

NameGenerator::NameGenerator(std::vector<std::string> animalNames,
                             std::vector<std::string> firstNames, std::uint32_t seed)
    : animalNames_(std::move(animalNames)), firstNames_(std::move(firstNames)), random_(seed) {
  // Checks the members, since the parameters have been moved from. Pick relies on this: with an
  // empty list, size() - 1 would wrap to a huge index.
  if (animalNames_.empty() || firstNames_.empty()) {
    throw std::invalid_argument("The name generator needs animal names and first names");
  }
}

// A file holding nothing but comments and blank lines can be read, but then fails the
// constructor's check with std::invalid_argument.
NameGenerator NameGenerator::FromContent(const std::filesystem::path& contentDir,
                                         std::uint32_t seed) {
  return NameGenerator(ReadList(contentDir / "Names/animal_names.txt"),
                       ReadList(contentDir / "Names/first_names.txt"), seed);
}

// Both bounds are inclusive, hence size() - 1. The reference points into the member list.
const std::string& NameGenerator::Pick(const std::vector<std::string>& names) {
  std::uniform_int_distribution<std::size_t> index(0, names.size() - 1);
  return names[index(random_)];
}

int NameGenerator::Number(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

std::string NameGenerator::RandomAnimalName() { return Pick(animalNames_); }

std::string NameGenerator::RandomFirstName() { return Pick(firstNames_); }

std::string NameGenerator::RandomName(int kind) {
  // Any int may be cast to the enum; one that matches no case reaches the throw below without
  // using up a draw.
  switch (static_cast<NameKind>(kind)) {
    case NameKind::AnimalName:
      return RandomAnimalName();
    case NameKind::FirstName:
      return RandomFirstName();
    // One draw per statement, so a seed always gives the same names.
    case NameKind::FirstNameWithInitial: {
      std::string first = RandomFirstName();
      // 0 to 25 maps to A to Z: a draw of 10 gives 'K', as in "Mila K.".
      return fmt::format("{} {}.", first, static_cast<char>('A' + Number(0, 25)));
    }
    case NameKind::FirstNameWithNumber: {
      std::string first = RandomFirstName();
      return fmt::format("{}{}", first, Number(1, 99));
    }
    case NameKind::AnimalNameWithNumber: {
      std::string animal = RandomAnimalName();
      return fmt::format("{}{}", animal, Number(1, 99));
    }
    case NameKind::FirstAndAnimalName: {
      std::string first = RandomFirstName();
      // The first name is already drawn; two draws in one argument list could run in either order.
      return fmt::format("{} {}", first, RandomAnimalName());
    }
    case NameKind::NameTag: {
      std::string first = Lower(RandomFirstName());
      return fmt::format("{}_{}", first, Lower(RandomAnimalName()));
    }
  }
  throw std::out_of_range(fmt::format("Name kind {} is not between 1 and 7", kind));
}

}  // namespace platform::device
