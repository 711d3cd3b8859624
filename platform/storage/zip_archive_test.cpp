/*
 * Writes small archives with libzip into a temporary folder and reads them back through the class
 * under test. The cases cover entry order, the byte-order mark, the size limit, a damaged entry
 * and files that cannot be opened as archives.
 */
#include "platform/storage/zip_archive.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "platform/storage/files.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace platform::storage {
namespace {

struct Source {
  std::string name;
  std::string content;
  bool stored = false;  // kept uncompressed, so the test can find its bytes in the file
};

// Builds the archive in the order of the sources. A failed ASSERT returns from this helper but
// does not stop the calling test.
void MakeZip(const std::filesystem::path& file, const std::vector<Source>& sources) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& s : sources) {
    // The final 0 leaves the buffer with the caller, and libzip reads it as late as zip_close, so
    // the sources must outlive that call.
    zip_source_t* data = zip_source_buffer(archive, s.content.data(), s.content.size(), 0);
    zip_int64_t index = zip_file_add(archive, s.name.c_str(), data, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    if (s.stored)
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

TEST(ZipArchive, ListsEntriesInOrderAndReadsTextWithoutTheMark) {
  TempDir dir;
  MakeZip(dir / "a.zip", {{"Gameplay/LevelData.csv", "\xEF\xBB\xBFId,Name\n1,One\n"},
                          {"TavexItem.csv", "Id\n"},
                          {"empty.txt", ""}});
  ZipArchive archive(dir / "a.zip");
  const auto& entries = archive.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "Gameplay/LevelData.csv");
  // 3 bytes of mark, 8 of "Id,Name" with its newline and 6 of "1,One" with its newline make 17;
  // ReadText gives back 14 of them.
  EXPECT_EQ(entries[0].Size, 17u);
  EXPECT_EQ(entries[1].Name, "TavexItem.csv");
  EXPECT_EQ(archive.ReadText(entries[0]), "Id,Name\n1,One\n");
  EXPECT_EQ(archive.ReadBytes(entries[0]).size(), 17u);
  EXPECT_EQ(archive.ReadText(entries[2]), "");
}

TEST(ZipArchive, RefusesEntriesAboveTheLimit) {
  TempDir dir;
  MakeZip(dir / "a.zip", {{"big.csv", std::string(100000, 'a')}});
  ZipArchive archive(dir / "a.zip");
  // The limit is inclusive: an entry of exactly 100000 bytes passes, and one byte less of
  // allowance throws.
  EXPECT_EQ(archive.ReadText(archive.Entries()[0], 100000).size(), 100000u);
  EXPECT_THROW(archive.ReadText(archive.Entries()[0], 99999), ZipError);
}

TEST(ZipArchive, ADamagedEntryFailsAloneAndIsNamed) {
  TempDir dir;
  const std::string good = "Id\n1\n";
  const std::string bad = "BAD-ENTRY-" + std::string(200, 'b');
  MakeZip(dir / "a.zip", {{"good.csv", good}, {"bad.csv", bad, true}});
  auto bytes = *ReadFile(dir / "a.zip");
  auto at = bytes.find(bad);
  ASSERT_NE(at, std::string::npos);
  // Offset 50 falls among the b's after the 10-byte prefix. The length stays the same, so the
  // entry's data no longer match its checksum while the archive's structure is intact.
  bytes[at + 50] = 'X';
  WriteFileAtomically(dir / "a.zip", bytes);

  ZipArchive archive(dir / "a.zip");
  ASSERT_EQ(archive.Entries().size(), 2u);
  // The archive still opens, and the undamaged entry stays readable.
  EXPECT_EQ(archive.ReadText(archive.Entries()[0]), good);
  try {
    archive.ReadText(archive.Entries()[1]);
    FAIL() << "a damaged entry was read";
  } catch (const ZipError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.csv"), std::string::npos) << e.what();
  }
}

TEST(ZipArchive, RefusesWhatIsNotAnArchive) {
  TempDir dir;
  std::ofstream(dir / "junk.zip") << "not an archive at all";
  EXPECT_THROW(ZipArchive(dir / "junk.zip"), ZipError);
  EXPECT_THROW(ZipArchive(dir / "missing.zip"), ZipError);
}

}  // namespace
}  // namespace platform::storage
