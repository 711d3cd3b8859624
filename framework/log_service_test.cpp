/*
 * Checks the log service through captured console entries: the level each call writes at, the
 * markup of coloured text, the values it refuses and its use from several threads. A test creates
 * a ConsoleCapture and reads back what was written since. Whether the capture or the service is
 * created first decides if the constructor's own message is counted.
 */
#include "framework/log_service.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/console.hpp"
#include "platform/di/container_builder.hpp"

namespace framework {
namespace {

using platform::ConsoleCapture;
using platform::LogLevel;

TEST(LogService, AnnouncesItselfOnConstruction) {
  // Created before the service, so that the constructor's message is captured.
  ConsoleCapture capture;
  LogService log;
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.Entries()[0].text, "--Init Log service!--");
}

TEST(LogService, IsBuiltWhenFirstNeededUnderItsInterface) {
  platform::di::ContainerBuilder builder;
  builder.Register<LogService>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
  auto scope = builder.Build();
  // Capturing starts after Build, so finding the message shows that Resolve constructed the
  // service; a second message would mean a second instance.
  ConsoleCapture capture;
  auto first = scope->Resolve<ILogService>();
  EXPECT_EQ(first, scope->Resolve<ILogService>());
  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"--Init Log service!--"});
}

TEST(LogService, WritesEachLevelToItsConsoleEntryAndDropsExceptionLevel) {
  // Built before capturing starts, which keeps its announcement out of the expected lists.
  LogService log;
  ConsoleCapture capture;
  log.Log("plain");
  // Qualified because plain LogLevel means the console's enum here, through the using-declaration
  // above.
  log.Log("warned", framework::LogLevel::WARNING);
  log.Warning("warned too");
  log.Log("failed", framework::LogLevel::ERROR);
  log.Error("failed too");
  log.Log("dropped", framework::LogLevel::EXCEPTION);

  EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{"plain"});
  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"warned", "warned too"}));
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"failed", "failed too"}));
  EXPECT_FALSE(capture.Contains("dropped"));
}

TEST(LogService, RejectsAValueOutsideTheLevels) {
  LogService log;
  ConsoleCapture capture;
  // The values next to the valid range of 1 to 4 on both sides, and one further out.
  for (int value : {0, 5, 7}) {
    try {
      log.Log("x", static_cast<framework::LogLevel>(value));
      // Reached only if Log returned without throwing.
      ADD_FAILURE() << "level " << value << " was accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("logLevel"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(std::to_string(value)), std::string::npos);
    }
  }
  // A refused value must leave nothing in the console.
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(LogService, WrapsColouredTextInMarkupAtInfoLevel) {
  struct Case {
    std::optional<platform::Color> color;
    const char* code;
  };
  const Case cases[] = {
      {std::nullopt, "FFFFFF"},
      {platform::Color{0, 1, 0, 1}, "00FF00"},
      {platform::Color{0.5f, 0, 1, 0}, "7F00FF"},            // 127.5 truncates; alpha plays no part
      {platform::Color{2, -0.5f, 1.0f / 255, 1}, "FE8101"},  // 510 and -127 keep their low byte
  };
  LogService log;
  for (const auto& c : cases) {
    // A fresh capture for each case, so the list holds just that case's entry.
    ConsoleCapture capture;
    log.LogWithColor("Saved all data", c.color);
    EXPECT_EQ(
        capture.Texts(LogLevel::Info),
        std::vector<std::string>{std::string("<color=#") + c.code + ">Saved all data</color>"});
  }
}

TEST(LogService, WritesExceptionsAsExceptionEntries) {
  LogService log;
  ConsoleCapture capture;
  log.Exception(std::runtime_error("table broken"));
  EXPECT_EQ(capture.Texts(LogLevel::Exception), std::vector<std::string>{"table broken"});
}

TEST(LogService, TakesEntriesFromWorkerThreads) {
  LogService log;
  ConsoleCapture capture;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by copy because the loop goes on changing it while the threads
    // run.
    workers.emplace_back([&log, t] {
      for (int i = 0; i < 50; ++i) log.LogWithColor("worker " + std::to_string(t));
    });
  }
  // Joined before counting, so that all writes are finished: 4 threads with 50 messages each make
  // 200.
  for (auto& w : workers) w.join();
  EXPECT_EQ(capture.Texts(LogLevel::Info).size(), 200u);
}

}  // namespace
}  // namespace framework
