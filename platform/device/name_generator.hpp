#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace platform::device {

// The kinds of generated names, 1 to 7.
enum class NameKind {
  AnimalName = 1,            // "Biscuit"
  FirstName = 2,             // "Mila"
  FirstNameWithInitial = 3,  // "Mila K."
  FirstNameWithNumber = 4,   // "Mila27"
  AnimalNameWithNumber = 5,  // "Biscuit88"
  FirstAndAnimalName = 6,    // "Mila Biscuit"
  NameTag = 7,               // "mila_biscuit"
};

class INameGenerator {
 public:
  virtual ~INameGenerator() = default;
  // A name for a pet.
  virtual std::string RandomAnimalName() = 0;
  virtual std::string RandomFirstName() = 0;
  // Throws std::out_of_range for a kind outside 1 to 7.
  virtual std::string RandomName(int kind) = 0;
};

// Names drawn uniformly from two word lists.
class NameGenerator final : public INameGenerator {
 public:
  // Throws std::invalid_argument when a list is empty.
  NameGenerator(std::vector<std::string> animalNames, std::vector<std::string> firstNames,
                std::uint32_t seed = std::random_device{}());
  // content/Names/animal_names.txt and first_names.txt: one name a line; blank lines and lines
  // starting with '#' are skipped. Throws std::runtime_error when a list cannot be read.
  static NameGenerator FromContent(const std::filesystem::path& contentDir,
                                   std::uint32_t seed = std::random_device{}());

  std::string RandomAnimalName() override;
  std::string RandomFirstName() override;
  std::string RandomName(int kind) override;

 private:
  const std::string& Pick(const std::vector<std::string>& names);
  int Number(int low, int high);

  std::vector<std::string> animalNames_;
  std::vector<std::string> firstNames_;
  std::mt19937 random_;
};

}  // namespace platform::device
