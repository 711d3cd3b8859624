// The remote mode against a table service on a loopback HTTP server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "platform/core/console.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/md5.hpp"
#include "tables/loading/blueprint_info_data.hpp"
#include "tables/loading/fetch_blueprint_info.hpp"
#include "tables/testing/blueprint_loading_test_support.hpp"

namespace tables_loading_test {
namespace {

using platform::ConsoleCapture;
using platform::LogLevel;
using Mode = platform::net::LoopbackHttpServer::Mode;

// The bytes of a zip archive holding the entries (name, content) in order.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  platform::storage::TempDir dir;
  const auto file = dir / "archive.zip";
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, content] : entries) {
    // The last argument 0 leaves the buffer with the caller, and libzip reads it only when the
    // archive is closed, so `entries` must stay alive until then.
    zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8), 0);
  }
  // Closing is what writes the file, so it has to come before the bytes are read back.
  EXPECT_EQ(zip_close(archive), 0);
  return platform::storage::ReadFile(file).value_or("");
}

// The digest is taken through a file because the helper hashes files. Its hex digits are upper
// case, the form the cache check expects.
std::string Md5Of(const std::string& bytes) {
  platform::storage::TempDir dir;
  platform::storage::WriteFileAtomically(dir / "bytes", bytes);
  return platform::storage::Md5HexOfFile(dir / "bytes");
}

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The values differ from those in the resources, so a test can tell where a table came from: Coin
// is 999 here and 100 there, MaxSpeed 99 against 12.5.
const std::string kArchive = ZipOf({{"Currency.csv", "Id,Max\nCoin,999\n"},
                                    {"Gameplay/Level.csv", "Level,Name\n7,Archive\n"},
                                    {"Param.csv", "Name,Value\nMaxSpeed,99\n"},
                                    {"notes.txt", "not a table"}});
// Holds the currency table alone, with a third value for Coin, so it can't be mistaken for
// kArchive or the resources.
const std::string kNewArchive = ZipOf({{"Currency.csv", "Id,Max\nCoin,777\nGem,7\n"}});

constexpr const char* kInfoPath = "/api/v1/projects/bramblet/blueprints/0.0.1/info";

class RemoteBlueprintTest : public BlueprintLoadingTest {
 protected:
  // Set before any test calls Start, so the manager is built in remote mode.
  RemoteBlueprintTest() { settings.isResourceMode = false; }

  // The service announces the archive at `path` with `hash` (its own MD5 by default) and serves
  // `served` (the archive itself by default) there.
  void Publish(const std::string& archive, const std::string& path,
               std::optional<std::string> hash = std::nullopt,
               platform::net::LoopbackHttpServer::Route served = {}) {
    // The answer has the form {"data":{"blueprint":{"Url":...,"Hash":...}}}. Publishing again
    // replaces it, which is how a test announces a newer archive.
    server.Serve(kInfoPath, {R"({"data":{"blueprint":{"Url":")" + server.Url(path) +
                             R"(","Hash":")" + hash.value_or(Md5Of(archive)) + R"("}}})"});
    // An empty body means "serve the archive", so a test that wants a bad answer must give a body
    // that is not empty.
    if (served.Body.empty()) served.Body = archive;
    server.Serve(path, served);
  }

  std::filesystem::path ArchiveFile() const { return dataDir / "Blueprints_v0.0.1.zip"; }
  std::string CachedArchive() const {
    // The placeholder keeps a missing file distinct from an empty one.
    return platform::storage::ReadFile(ArchiveFile()).value_or("(none)");
  }
  // Everything in the data folder but the preferences store.
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
      const std::string name = entry.path().filename().string();
      // The prefix test also skips files whose names merely start with the store's name, leaving
      // the archive and whatever a download left behind.
      if (!name.starts_with("prefs.db")) names.push_back(name);
    }
    return names;
  }
  // Shows the source of the currency table: 100 is the resources, 999 kArchive and 777
  // kNewArchive.
  int Coins() { return Get<CurrencyBlueprint>()->GetDataById("Coin").Max; }
  std::string StoredUrl() {
    auto info = Get<framework::IHandleUserDataServices>()->Load<tables::BlueprintInfoData>();
    return info.Result()->Url;
  }
};

TEST_F(RemoteBlueprintTest, DownloadsTheArchiveReadsItsTablesAndKeepsItForTheNextStart) {
  Publish(kArchive, "/archives/1.zip");
  ConsoleCapture capture;
  StartAndLoad();

  EXPECT_EQ(Milestones(),
            (std::vector<std::string>{"data 0", "data 1", "read 0/4 0.00", "read 1/4 0.25",
                                      "read 2/4 0.50", "read 3/4 0.75", "succeed"}));
  // Checks every progress value, not just the milestones: "data 0.5" gives 0.5 once the five
  // characters of "data " are cut. Equal neighbours still count as sorted.
  std::vector<float> downloaded;
  for (const auto& e : events) {
    if (e.starts_with("data ")) downloaded.push_back(std::stof(e.substr(5)));
  }
  EXPECT_TRUE(std::is_sorted(downloaded.begin(), downloaded.end()));
  EXPECT_EQ(Coins(), 999);
  // Archive entries lose their folders, so this table reads its resource file; the table that
  // is always read from the resources does too.
  EXPECT_EQ(Get<LevelBlueprint>()->GetDataById(2).Name, "Forest");
  EXPECT_EQ(Get<ParamBlueprint>()->MaxSpeed, 12.5f);
  EXPECT_TRUE(
      capture.Contains("[BlueprintReader] Blueprint Gameplay/Level is not exists at the "
                       "local folder, try to load from resource folder"));
  EXPECT_EQ(CachedArchive(), kArchive);
  // The archive stands alone, so the file it was downloaded into has been moved and not copied.
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"Blueprints_v0.0.1.zip"});
  EXPECT_EQ(StoredUrl(), server.Url("/archives/1.zip"));
  // Pins the key the record is stored under: with another key, records already on devices would no
  // longer be found.
  EXPECT_EQ(framework::BaseHandleUserDataServices::KeyOf<tables::BlueprintInfoData>(),
            "LD-BlueprintInfoData");

  // The second start finds the address and digest unchanged, so the request count stays at 1 and
  // progress begins at "data 1" without a "data 0".
  StartAndLoad();
  EXPECT_EQ(server.Requests("/archives/1.zip"), 1);
  EXPECT_EQ(Milestones().front(), "data 1");
  EXPECT_EQ(Coins(), 999);
}

TEST_F(RemoteBlueprintTest, ANewArchiveOnTheServiceIsTakenAndItsRecordOutlivesASaveOfAllRecords) {
  Publish(kArchive, "/archives/1.zip");
  StartAndLoad();
  Publish(kNewArchive, "/archives/2.zip");
  StartAndLoad();
  EXPECT_EQ(Coins(), 777);
  EXPECT_EQ(CachedArchive(), kNewArchive);
  // As when the app pauses: every cached record is written again.
  Get<framework::IHandleUserDataServices>()->SaveAll().Result();

  StartAndLoad();
  // Had the save put back the record of the first archive, the stored address would not match and
  // this would be a second request.
  EXPECT_EQ(server.Requests("/archives/2.zip"), 1);
  EXPECT_EQ(Coins(), 777);
}

// The stored address still matches after the file is swapped, so only the file's digest can reveal
// the change.
TEST_F(RemoteBlueprintTest, AnArchiveChangedOnTheDeviceIsDownloadedAgain) {
  Publish(kArchive, "/archives/1.zip");
  StartAndLoad();
  platform::storage::WriteFileAtomically(ArchiveFile(), kNewArchive);
  StartAndLoad();
  EXPECT_EQ(server.Requests("/archives/1.zip"), 2);
  EXPECT_EQ(Coins(), 999);
  EXPECT_EQ(CachedArchive(), kArchive);
}

// A download that fails or does not match its digest is not used and leaves the good archive:
// the tables come from the resources and the load still ends with its signal.
TEST_F(RemoteBlueprintTest, AFailedOrWrongDownloadFallsBackToTheResourcesAndKeepsTheGoodArchive) {
  struct Case {
    const char* name;
    platform::net::LoopbackHttpServer::Route served;
  };
  // Each case is announced with the MD5 of kNewArchive. The first arrives whole with the wrong
  // digest, the second breaks off during transfer, and the third is answered with 404.
  const std::vector<Case> cases{
      {"corrupt", {"these are not the announced bytes"}},
      {"cut midway", {kNewArchive, 200, Mode::CutMidway}},
      {"missing", {"gone", 404}},
  };
  Publish(kArchive, "/archives/1.zip");
  StartAndLoad();
  for (const auto& [name, served] : cases) {
    SCOPED_TRACE(name);
    Publish(kNewArchive, std::string("/archives/") + name, std::nullopt, served);
    ConsoleCapture capture;
    StartAndLoad();
    EXPECT_EQ(Milestones().front(), "data 0");
    EXPECT_EQ(Milestones().back(), "succeed");
    // The value is 100 and not 999: the older archive is kept on disk but its tables are not used
    // for this load.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Get<CurrencyBlueprint>()->Count(), 2u);
    EXPECT_TRUE(capture.Contains(
        "[BlueprintReader] Unable to load the remote blueprint, continue load from resource"));
    EXPECT_EQ(CachedArchive(), kArchive);
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Blueprints_v0.0.1.zip"});
    // The record still names the first archive, so file and record keep matching after a failed
    // download.
    EXPECT_EQ(StoredUrl(), server.Url("/archives/1.zip"));
  }
}

TEST_F(RemoteBlueprintTest, ADamagedArchiveWithTheRightDigestFallsBackToTheResources) {
  for (const std::string& archive :
       {std::string("PK not a zip archive"),
        ZipOf({{"a/Currency.csv", "Id,Max\nCoin,1\n"}, {"b/Currency.csv", "Id,Max\nCoin,2\n"}})}) {
    // Clears what the previous pass left. On the first pass there is nothing to remove, which is
    // not an error.
    std::filesystem::remove(ArchiveFile());
    Publish(archive, "/archives/damaged");
    ConsoleCapture capture;
    StartAndLoad();
    EXPECT_EQ(Milestones().back(), "succeed");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), 1u);
  }
}

// Covers both sides of a service that doesn't answer: with no record the resources are read, and
// after one good download the stored record and archive serve the next start.
TEST_F(RemoteBlueprintTest, WithoutTheServiceTheStoredArchiveIsUsedOrElseTheResources) {
  server.Serve(kInfoPath, {"down for maintenance", 503});
  ConsoleCapture capture;
  StartAndLoad();  // nothing stored, nothing to download
  // There is no "data 0" because no download was begun.
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"data 1", "read 0/4 0.00", "read 1/4 0.25",
                                                    "read 2/4 0.50", "read 3/4 0.75", "succeed"}));
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(capture.Contains("503"));

  Publish(kArchive, "/archives/1.zip");
  StartAndLoad();
  server.Serve(kInfoPath, {"", 500});
  StartAndLoad();
  EXPECT_EQ(Coins(), 999);
  // The one request is from the start that had a working service; the last start read the archive
  // from disk.
  EXPECT_EQ(server.Requests("/archives/1.zip"), 1);
}

// The cache check compares the digest exactly, so a lower-case hash is taken again at every
// start; the download itself is checked against it in any letter case.
TEST_F(RemoteBlueprintTest, ALowerCaseHashIsDownloadedAtEveryStart) {
  Publish(kArchive, "/archives/1.zip", Lower(Md5Of(kArchive)));
  StartAndLoad();
  StartAndLoad();
  // The digest computed from the file is upper case and never equals the announced one, so the
  // second start downloads again, and both downloads pass their own check.
  EXPECT_EQ(server.Requests("/archives/1.zip"), 2);
  EXPECT_EQ(Coins(), 999);
}

TEST_F(RemoteBlueprintTest, UnpacksTheTableFilesUnderTheirFileNames) {
  Start();
  // The archive is put straight in place, since unpacking checks neither the record nor the
  // digest.
  platform::storage::WriteFileAtomically(ArchiveFile(), ZipOf({{"TavexCurrency.csv", "a"},
                                                               {"Gameplay/LevelData.csv", "b"},
                                                               {"readme.txt", "c"},
                                                               {"Shout.CSV",
                                                                "\xEF\xBB\xBF"
                                                                "d"}}));
  // The result can be taken without running the loop because the unpacking is done on the calling
  // thread.
  const auto texts = Get<tables::BlueprintReaderManager>()->UnzipBlueprint().Result();
  // Shout.CSV is accepted despite its upper-case ending and keeps its spelling, and its leading
  // UTF-8 byte order mark is gone from the text. The ordered map makes the comparison independent
  // of hash order.
  EXPECT_EQ(std::map(texts.begin(), texts.end()),
            (std::map<std::string, std::string>{
                {"TavexCurrency.csv", "a"}, {"LevelData.csv", "b"}, {"Shout.CSV", "d"}}));
  std::filesystem::remove(ArchiveFile());
  EXPECT_TRUE(Get<tables::BlueprintReaderManager>()->UnzipBlueprint().Result().empty());
}

TEST_F(RemoteBlueprintTest, AnInfoAnswerOfAnotherShapeGivesTheStoredRecord) {
  Start();
  auto stored = std::make_shared<tables::BlueprintInfoData>();
  stored->Url = "https://stored";
  Get<framework::IHandleUserDataServices>()->Save(stored).Result();
  auto fetch = Get<tables::FetchBlueprintInfo>();
  // Serves the body, then runs the loop until the request has completed.
  auto ask = [&](const std::string& body) {
    server.Serve("/info", {body});
    auto task = fetch->GetBlueprintInfo(server.Url("/info"));
    EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  };

  // Keys are matched in any letter case and unknown ones such as "other" are passed over.
  auto answer = ask(R"({"DATA":{"other":1,"BluePrint":{"url":"https://a/x.zip","HASH":"AB"}}})");
  EXPECT_EQ(answer->Url, "https://a/x.zip");
  EXPECT_EQ(answer->Hash, "AB");
  // Compares pointers: a good answer comes as a new object, and the stored record is not
  // overwritten in place.
  EXPECT_NE(answer, stored);

  // These range from text that is not JSON to a right outline with a wrong type, such as a number
  // for Url. Each gives back the very object saved above and logs exactly one error.
  for (const char* body :
       {"", "null", "not json", "[]", R"({"data":1})", R"({"data":{}})",
        R"({"data":{"blueprint":"x"}})", R"({"data":{"blueprint":{"Url":5}}})"}) {
    ConsoleCapture capture;
    EXPECT_EQ(ask(body), stored) << body;
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u) << body;
  }
}

}  // namespace
}  // namespace tables_loading_test
