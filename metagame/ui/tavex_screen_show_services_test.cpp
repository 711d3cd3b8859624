/*
 * Opens a screen through the real manager and reads from a shared log which handlers the
 * dispatcher called. Two handlers name classes called Home in different namespaces and a third
 * names Shop, so one opening shows both the matching by simple name and the order of the calls.
 */
#include "metagame/ui/tavex_screen_show_services.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screenflow/testing/screen_flow_test.hpp"
#include "screenflow/testing/test_presenters.hpp"

namespace metagame {
namespace {

namespace other {
// Another group's presenter class with the same simple name as the shown one.
class Home {};
}  // namespace other

// Writes its name to the log on each call. The log is held by reference, so it must still exist
// whenever a handler is called.
class Handler final : public ITavexScreenShow {
 public:
  Handler(std::string_view presenter, std::string name, std::vector<std::string>& log)
      : presenter_(presenter), name_(std::move(name)), log_(log) {}
  std::string_view ScreenPresenter() const override { return presenter_; }
  void OnProcessScreenShow() override { log_.push_back(name_); }

 private:
  std::string_view presenter_;
  std::string name_;
  std::vector<std::string>& log_;
};

class ScreenShowTest : public screenflow::testkit::ScreenFlowTest {
 protected:
  ScreenShowTest() {
    screenflow::testkit::RegisterTestViews(engine.Components());
    AddViewOf("HomeView", "HomeView");
    AddViewOf("ShopView", "ShopView");
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      builder.RegisterInstance<ITavexScreenShow>(
          std::make_shared<Handler>(platform::TypeName<other::Home>(), "first", log));
      // Registered between the two Home handlers, so a dispatch that ignored the class name would
      // show up in the middle of the log.
      builder.RegisterInstance<ITavexScreenShow>(
          std::make_shared<Handler>(platform::TypeName<screenflow::testkit::Shop>(), "shop", log));
      builder.RegisterInstance<ITavexScreenShow>(std::make_shared<Handler>(
          platform::TypeName<screenflow::testkit::Home>(), "second", log));
      builder.Register<TavexScreenShowServices>(platform::di::Lifetime::Singleton)
          .AsImplementedInterfaces();
    };
    Boot();
  }
  std::vector<std::string> log;
};

TEST_F(ScreenShowTest, EachShownScreenReachesTheHandlersOfItsSimpleClassNameInOrder) {
  Finish(Manager().OpenScreen<screenflow::testkit::Home>());
  // ElementsAre compares the whole list, so an extra, repeated or reordered call fails too.
  EXPECT_THAT(log, ::testing::ElementsAre("first", "second"));
}

}  // namespace
}  // namespace metagame
