#pragma once

#include <string_view>

namespace tables {

// Which side uses a table. Tables of scope Server are never loaded.
enum class BlueprintScope { Client = 0, Server = 1, Both = 2, CLI = 3 };

// The annotation of every table class, as its static member
//   static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/LevelData", true};
class BlueprintReaderAttribute {
 public:
  constexpr explicit BlueprintReaderAttribute(
      std::string_view dataPath, bool isLoadFromResource = false,
      tables::BlueprintScope blueprintScope = tables::BlueprintScope::Both)
      : dataPath_(dataPath),
        isLoadFromResource_(isLoadFromResource),
        blueprintScope_(blueprintScope) {}

  // The table file's path without extension, relative to the tables' resource folder or the
  // root of the downloaded archive ("TavexCurrency", "Gameplay/LevelData").
  constexpr std::string_view DataPath() const { return dataPath_; }
  // Read from the app's resources even when the loader works from a downloaded archive.
  constexpr bool IsLoadFromResource() const { return isLoadFromResource_; }
  constexpr tables::BlueprintScope BlueprintScope() const { return blueprintScope_; }

 private:
  std::string_view dataPath_;
  bool isLoadFromResource_;
  tables::BlueprintScope blueprintScope_;
};

}  // namespace tables
