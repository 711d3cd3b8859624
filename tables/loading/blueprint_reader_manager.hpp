#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/resources.hpp"
#include "tables/generic_blueprint_reader.hpp"
#include "tables/loading/blueprint_config.hpp"
#include "tables/loading/blueprint_downloader.hpp"
#include "tables/loading/blueprint_info_data.hpp"
#include "tables/loading/fetch_blueprint_info.hpp"
#include "tables/loading/load_blueprint_data_progress_signal.hpp"
#include "tables/loading/read_blueprint_progress_signal.hpp"

namespace tables {

// Fills every table at start-up, each parsed on a worker thread of its own, from the app's
// resources or from the table service's archive, and announces the progress and the end on the
// signal bus (main thread).
//
// Remote mode: the service names the current archive and its MD5; the archive kept in the
// persistent data folder is used when it is that one, else it is downloaded beside it and moves
// into its place only once complete and matching the digest. Whenever the remote steps fail (no
// answer and nothing stored, a failed or mismatching download, a damaged archive) the tables are
// read from the resources instead, so a load always ends with LoadBlueprintDataSucceedSignal.
class BlueprintReaderManager {
 public:
  // Table texts by the archive entry's file name (folders dropped).
  using ArchiveTexts = std::unordered_map<std::string, std::string>;

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         framework::IHandleUserDataServices, BlueprintConfig, FetchBlueprintInfo,
                         BlueprintDownloader, platform::di::All<IGenericBlueprintReader>,
                         platform::storage::Resources>;

  BlueprintReaderManager(std::shared_ptr<framework::SignalBus> signalBus,
                         std::shared_ptr<framework::ILogService> logService,
                         std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices,
                         std::shared_ptr<BlueprintConfig> blueprintConfig,
                         std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo,
                         std::shared_ptr<BlueprintDownloader> blueprintDownloader,
                         std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints,
                         std::shared_ptr<platform::storage::Resources> resources);
  virtual ~BlueprintReaderManager() = default;
  BlueprintReaderManager(const BlueprintReaderManager&) = delete;
  BlueprintReaderManager& operator=(const BlueprintReaderManager&) = delete;

  // Loads every table once; called on the main thread, completes there after
  // LoadBlueprintDataSucceedSignal. The manager must outlive the task.
  virtual platform::Task<> LoadBlueprint();
  // Whether the archive file is the one at `url` with MD5 `hash` (upper case): the stored
  // record's address is `url` and the file's digest is `hash`. An empty address or hash or a
  // missing file is never current.
  virtual platform::Task<bool> IsCachedBlueprintUpToDate(std::string url, std::string hash);
  // The archive's entries ending in the table file type (any letter case), as text; empty when
  // there is no archive file. A damaged archive, an oversized entry or two entries of one file
  // name throw. Runs where it is called (the load calls it on a worker thread).
  virtual platform::Task<ArchiveTexts> UnzipBlueprint();

 private:
  // The archive's texts, or none when the tables are to come from the resources.
  platform::Task<std::optional<ArchiveTexts>> LoadRemoteBlueprint();
  platform::Task<> DownloadBlueprint(std::string blueprintDownloadLink, std::string hash,
                                     std::shared_ptr<LoadBlueprintDataProgressSignal> progress);
  platform::Task<> SaveBlueprintInfo(const BlueprintInfoData& info);
  platform::Task<ArchiveTexts> UnzipOnWorker();
  // `listRawBlueprints` null: every table from the resources.
  platform::Task<> ReadAllBlueprint(const ArchiveTexts* listRawBlueprints);
  platform::Task<> ReadOnWorker(IGenericBlueprintReader& blueprintReader,
                                const ArchiveTexts* listRawBlueprints);
  platform::Task<> OpenReadBlueprint(IGenericBlueprintReader& blueprintReader,
                                     const ArchiveTexts* listRawBlueprints);
  // Called on a worker thread; comes back on one.
  platform::Task<std::string> LoadResourceText(std::string_view dataPath);
  // Counts one table read and hands a copy of the count to the main thread.
  void CountReadBlueprint();

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices_;
  std::shared_ptr<BlueprintConfig> blueprintConfig_;
  std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo_;
  std::shared_ptr<BlueprintDownloader> blueprintDownloader_;
  const std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints_;
  std::shared_ptr<platform::storage::Resources> resources_;
  platform::FrameLoop& loop_;

  std::mutex readProgressMutex_;
  ReadBlueprintProgressSignal readBlueprintProgressSignal_;  // under readProgressMutex_
};

}  // namespace tables
