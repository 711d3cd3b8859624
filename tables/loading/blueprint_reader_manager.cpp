/*
 * Fills all registered tables at start-up, from the app's resources or from an archive of the
 * table service. In remote mode it fetches the archive's info, downloads the archive unless the
 * cached one matches, and unpacks it into a map from file name to text. Each table is then read on
 * a worker thread from that map or from the resources. Failures of the remote step fall back to
 * the resources, and a failed table does not stop the others. Work moves between the main thread
 * and the pool, so the order of the thread switches matters.
 */
#include "tables/loading/blueprint_reader_manager.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "framework/utilities/md5_utils.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/storage/zip_archive.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace tables {
namespace {

// An exception_ptr can't be inspected directly, so the error is rethrown here to reach its type.
// Both handlers log, and the error goes no further.
void LogException(framework::ILogService& log, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    log.Exception(e);
  } catch (...) {
    log.Error("unknown error");
  }
}

// The size test comes first, because the start of the comparison would otherwise lie before the
// text. The characters are taken as unsigned char since std::tolower is undefined for negative
// values other than EOF.
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         std::equal(
             suffix.begin(), suffix.end(), text.end() - suffix.size(),
             [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Keeps what follows the last slash, or the whole name when there is none: "a/b/Item.csv" gives
// "Item.csv".
std::string FileNameOf(std::string_view entryName) {
  const std::size_t slash = entryName.rfind('/');
  return std::string(slash == std::string_view::npos ? entryName : entryName.substr(slash + 1));
}

}  // namespace

// Keeps the frame loop that is current at construction, because CountReadBlueprint later posts to
// it from worker threads. The manager must therefore be created where that loop is the current
// one.
BlueprintReaderManager::BlueprintReaderManager(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices,
    std::shared_ptr<BlueprintConfig> blueprintConfig,
    std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo,
    std::shared_ptr<BlueprintDownloader> blueprintDownloader,
    std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints,
    std::shared_ptr<platform::storage::Resources> resources)
    : signalBus_(std::move(signalBus)),
      logService_(std::move(logService)),
      handleUserDataServices_(std::move(handleUserDataServices)),
      blueprintConfig_(std::move(blueprintConfig)),
      fetchBlueprintInfo_(std::move(fetchBlueprintInfo)),
      blueprintDownloader_(std::move(blueprintDownloader)),
      blueprints_(std::move(blueprints)),
      resources_(std::move(resources)),
      loop_(platform::FrameLoop::Current()) {}

platform::Task<> BlueprintReaderManager::LoadBlueprint() {
  logService_->Log("[BlueprintReader] Start loading");
  std::optional<ArchiveTexts> archive;
  if (blueprintConfig_->IsResourceMode()) {
    signalBus_->Fire(LoadBlueprintDataProgressSignal(1));
  } else {
    archive = co_await LoadRemoteBlueprint();
  }
  // The reads receive a pointer into this coroutine's frame, so the archive's texts must stay here
  // until all the reads have ended. A null pointer sends every table to the resources.
  co_await ReadAllBlueprint(archive ? &*archive : nullptr);
  logService_->Log("[BlueprintReader] All blueprint are loaded");
  signalBus_->Fire<LoadBlueprintDataSucceedSignal>();
}

// Gives the archive's texts, or nothing when a step failed or no archive file exists. Exceptions
// are logged here and not passed on, so LoadBlueprint carries on with the resources.
platform::Task<std::optional<BlueprintReaderManager::ArchiveTexts>>
BlueprintReaderManager::LoadRemoteBlueprint() {
  auto progress = std::make_shared<LoadBlueprintDataProgressSignal>();
  std::optional<ArchiveTexts> texts;
  std::exception_ptr failure;
  try {
    auto info =
        co_await fetchBlueprintInfo_->GetBlueprintInfo(blueprintConfig_->FetchBlueprintUri());
    if (!co_await IsCachedBlueprintUpToDate(info->Url, info->Hash)) {
      co_await DownloadBlueprint(info->Url, info->Hash, progress);
    }
    // Reached only when the cached archive matched or a download was accepted. A rejected download
    // throws before this point and leaves the stored info as it was.
    if (std::filesystem::exists(blueprintConfig_->BlueprintZipFilepath())) {
      co_await SaveBlueprintInfo(*info);
      texts = co_await UnzipOnWorker();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // The download step is over, also when nothing had to be downloaded or it failed.
  if (progress->Percent() < 1) {
    progress->SetPercent(1);
    signalBus_->Fire(*progress);
  }
  if (failure) {
    logService_->Warning(
        "[BlueprintReader] Unable to load the remote blueprint, continue load from resource");
    LogException(*logService_, failure);
  }
  co_return texts;
}

platform::Task<bool> BlueprintReaderManager::IsCachedBlueprintUpToDate(std::string url,
                                                                       std::string hash) {
  const auto stored = co_await handleUserDataServices_->Load<BlueprintInfoData>();
  // The cheap tests run first, and the file is hashed only when the stored address is the
  // announced one. Hashing the file itself means a damaged or replaced archive counts as out of
  // date.
  if (url.empty() || hash.empty() || stored->Url != url) co_return false;
  const std::string file = blueprintConfig_->BlueprintZipFilepath();
  if (!std::filesystem::exists(file)) co_return false;
  co_return framework::MD5Utils::GetMD5HashFromFile(file) == hash;
}

platform::Task<> BlueprintReaderManager::DownloadBlueprint(
    std::string blueprintDownloadLink, std::string hash,
    std::shared_ptr<LoadBlueprintDataProgressSignal> progress) {
  // Without a digest a download could not be checked, so it is not used.
  if (hash.empty()) throw std::runtime_error("[BlueprintReader] The blueprint info has no Hash");
  progress->SetPercent(0);
  signalBus_->Fire(*progress);

  const std::filesystem::path archive = blueprintConfig_->BlueprintZipFilepath();
  // The download goes to a second file beside the archive, so a broken transfer leaves the cached
  // archive untouched. Being in the same folder, it can be moved into place with a rename.
  const std::filesystem::path downloading = archive.string() + ".download";
  std::filesystem::create_directories(archive.parent_path());
  // Named, not a temporary in the co_await expression (a g++ 12 fault destroys those twice).
  platform::net::HttpProgress onProgress = [bus = signalBus_, progress](std::int64_t received,
                                                                        std::int64_t total) {
    if (total <= 0) return;  // size not announced yet
    // The cap keeps the share at 1 or below even when more bytes arrive than were announced: 50 of
    // 200 gives 0.25, and 210 of 200 gives 1.
    progress->SetPercent(static_cast<float>(std::min(received, total)) / static_cast<float>(total));
    bus->Fire(*progress);
  };
  co_await blueprintDownloader_->DownloadBlueprintAsync(
      std::move(blueprintDownloadLink), downloading.string(), std::move(onProgress));

  // The cached archive is replaced only by a download whose digest is the announced one.
  std::string digest = framework::MD5Utils::GetMD5HashFromFile(downloading.string());
  // The service may announce the digest in lower case, so it is raised to upper case before the
  // comparison.
  std::transform(hash.begin(), hash.end(), hash.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (digest.empty() || digest != hash) {
    // The overload taking an error code doesn't throw, so a failed removal can't replace the
    // digest error raised next.
    std::error_code ignored;
    std::filesystem::remove(downloading, ignored);
    throw std::runtime_error("[BlueprintReader] The downloaded blueprint archive's MD5 " + digest +
                             " is not the announced " + hash);
  }
  std::filesystem::rename(downloading, archive);
}

platform::Task<> BlueprintReaderManager::SaveBlueprintInfo(const BlueprintInfoData& info) {
  // Into the record the store keeps, so that a later save of every record writes these values
  // rather than older ones.
  auto stored = co_await handleUserDataServices_->Load<BlueprintInfoData>();
  stored->Url = info.Url;
  stored->Hash = info.Hash;
  co_await handleUserDataServices_->Save(std::move(stored), true);
}

platform::Task<BlueprintReaderManager::ArchiveTexts> BlueprintReaderManager::UnzipOnWorker() {
  co_await platform::SwitchToThreadPool();
  ArchiveTexts texts;
  // A catch block can't contain co_await, so the error is held until the coroutine is back on the
  // main thread and rethrown there. The caller thus resumes on the main thread whether unpacking
  // worked or not.
  std::exception_ptr failure;
  try {
    texts = co_await UnzipBlueprint();
  } catch (...) {
    failure = std::current_exception();
  }
  co_await platform::SwitchToMainThread();
  if (failure) std::rethrow_exception(failure);
  co_return texts;
}

platform::Task<BlueprintReaderManager::ArchiveTexts> BlueprintReaderManager::UnzipBlueprint() {
  ArchiveTexts texts;
  const std::string file = blueprintConfig_->BlueprintZipFilepath();
  // Without an archive file the result is an empty map, not an error.
  if (!std::filesystem::exists(file)) co_return texts;
  const platform::storage::ZipArchive archive(file);
  for (const platform::storage::ZipEntry& entry : archive.Entries()) {
    if (!EndsWithIgnoreCase(entry.Name, blueprintConfig_->BlueprintFileType())) continue;
    std::string name = FileNameOf(entry.Name);
    // Folders are dropped from the names, so "a/Item.csv" and "b/Item.csv" collide. That fails the
    // whole archive rather than letting entry order decide which text wins.
    if (texts.contains(name)) {
      throw std::runtime_error("[BlueprintReader] The blueprint archive holds two files named " +
                               name);
    }
    texts.emplace(std::move(name), archive.ReadText(entry));
  }
  co_return texts;
}

platform::Task<> BlueprintReaderManager::ReadAllBlueprint(const ArchiveTexts* listRawBlueprints) {
  const std::string archive = blueprintConfig_->BlueprintZipFilepath();
  if (!std::filesystem::exists(archive)) {
    logService_->Warning("[BlueprintReader] " + archive +
                         " is not exists!!!, Continue load from resource");
  }
  ReadBlueprintProgressSignal start;
  {
    std::lock_guard lock(readProgressMutex_);
    readBlueprintProgressSignal_.MaxBlueprint = static_cast<int>(blueprints_.size());
    readBlueprintProgressSignal_.CurrentProgress = 0;
    // The signal is copied under the lock and fired after it is released, so its handlers don't
    // run while the mutex is held.
    start = readBlueprintProgressSignal_;
  }
  signalBus_->Fire(start);

  std::vector<platform::Task<>> reads;
  reads.reserve(blueprints_.size());
  for (const auto& blueprint : blueprints_) {
    reads.push_back(ReadOnWorker(*blueprint, listRawBlueprints));
  }
  // ReadOnWorker logs its table's error instead of passing it on, so one bad table doesn't make
  // this wait fail.
  co_await platform::WhenAll(std::move(reads));
}

platform::Task<> BlueprintReaderManager::ReadOnWorker(IGenericBlueprintReader& blueprintReader,
                                                      const ArchiveTexts* listRawBlueprints) {
  co_await platform::SwitchToThreadPool();
  try {
    co_await OpenReadBlueprint(blueprintReader, listRawBlueprints);
  } catch (...) {
    // Each failed table is named with its own error; the other tables go on.
    logService_->Error("[BlueprintReader] Unable to read " +
                       std::string(blueprintReader.ReaderAttribute().DataPath()) + "!!!");
    LogException(*logService_, std::current_exception());
  }
  // Success and failure both pass through this switch, so the code awaiting the reads continues on
  // the main thread.
  co_await platform::SwitchToMainThread();
}

platform::Task<> BlueprintReaderManager::OpenReadBlueprint(IGenericBlueprintReader& blueprintReader,
                                                           const ArchiveTexts* listRawBlueprints) {
  const BlueprintReaderAttribute& attribute = blueprintReader.ReaderAttribute();
  // Server tables are left unread and uncounted. Only a completed read reaches CountReadBlueprint,
  // so CurrentProgress can end below MaxBlueprint.
  if (attribute.BlueprintScope() == BlueprintScope::Server) co_return;
  const std::string_view dataPath = attribute.DataPath();

  std::string_view text;
  // A table marked for the resources takes its text from there even when an archive was unpacked.
  // Otherwise the archive is tried first, and a missing entry switches this flag on.
  bool fromResource = listRawBlueprints == nullptr || attribute.IsLoadFromResource();
  if (!fromResource) {
    const auto entry =
        listRawBlueprints->find(std::string(dataPath) + blueprintConfig_->BlueprintFileType());
    if (entry != listRawBlueprints->end()) {
      text = entry->second;
    } else {
      logService_->Warning("[BlueprintReader] Blueprint " + std::string(dataPath) +
                           " is not exists at the local folder, try to load from resource folder");
      fromResource = true;
    }
  }
  // Declared outside the branch because text is only a view: the string must live until
  // DeserializeFromCsv has finished with it.
  std::string resourceText;
  if (fromResource) {
    resourceText = co_await LoadResourceText(dataPath);
    text = resourceText;
  }
  // Covers an empty archive entry as well as a resource that could not be loaded. The table is not
  // touched in either case and keeps what it held.
  if (text.empty()) {
    logService_->Warning("[BlueprintReader] Unable to load " + std::string(dataPath) + " from " +
                         (attribute.IsLoadFromResource() ? "resource folder" : "local folder") +
                         "!!!");
    co_return;
  }
  co_await blueprintReader.DeserializeFromCsv(text);
  CountReadBlueprint();
}

platform::Task<std::string> BlueprintReaderManager::LoadResourceText(std::string_view dataPath) {
  // The app's resources are read on the main thread only.
  co_await platform::SwitchToMainThread();
  std::string text;
  try {
    const std::string path = blueprintConfig_->ResourceBlueprintPath() + std::string(dataPath);
    auto loaded = resources_->LoadText(path);
    if (!loaded) throw std::runtime_error("No text asset " + path + " in the resources");
    text = std::move(*loaded);
  } catch (const std::exception& e) {
    logService_->Error("Load " + std::string(dataPath) + " blueprint error!!!");
    logService_->Exception(e);
  }
  co_await platform::SwitchToThreadPool();
  co_return text;
}

// Several workers may arrive here at once, so the counter is changed under the lock. The posted
// function holds its own copy of the signal, and later increments don't alter a value still
// waiting to be fired.
void BlueprintReaderManager::CountReadBlueprint() {
  std::lock_guard lock(readProgressMutex_);
  ++readBlueprintProgressSignal_.CurrentProgress;
  // Posted under the lock, so the copies reach the main thread in counting order.
  loop_.Post([bus = signalBus_, progress = readBlueprintProgressSignal_] { bus->Fire(progress); });
}

}  // namespace tables
