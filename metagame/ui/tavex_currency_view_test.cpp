/*
 * Drives a placed currency counter through the signal bus and checks its text, colour and icon
 * scale over time. The fixture registers the inventory and its services, boots, adds 120 coins and
 * only then places the counter, so it starts at 120. Changed fires the finished-animation signal
 * by hand, and the loop advances time through the count.
 */
#include "metagame/ui/tavex_currency_view.hpp"

#include <gtest/gtest.h>

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/installer/tavex_signal_kovix.hpp"
#include "metagame/testing/fake_currency_flight.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/testing/recording_audio_service.hpp"
#include "metagame/testing/tavex_ui_test.hpp"

namespace metagame {
namespace {

class TavexCurrencyViewTest : public testing::TavexUiTest {
 protected:
  TavexCurrencyViewTest() {
    // Set before Boot, because the services resolved after it come from these registrations.
    configureProject = [this](platform::di::ContainerBuilder& builder) {
      using Scope = testing::MetaCoreScope;
      const testing::MetaTables tables;
      TavexSignalKovix::DeclareTavexSignals(builder);
      Scope::Table<TavexCurrencyBlueprint>(builder, tables.currency);
      Scope::Table<TavexItemBlueprint>(builder, tables.item);
      Scope::Table<TavexShopBlueprint>(builder, tables.shop);
      builder.RegisterInstance(std::make_shared<TavexInventoryData>());
      builder.RegisterInstance<ICurrencyFlight>(std::make_shared<testing::FakeCurrencyFlight>());
      builder.RegisterInstance<framework::IAudioService>(
          std::make_shared<testing::RecordingAudioService>());
      builder.Register<TavexInventoryDataController>(platform::di::Lifetime::Singleton);
    };
    Boot();
    inventory = Resolve<TavexInventoryDataController>();
    Finish(inventory->AddCurrency(120));
    counter = &Place("TavexCurrencyCoin");
    Step();
    text =
        counter->GetTransform().Find("Value")->GetGameObject().GetComponent<platform::ui::Text>();
    icon = &counter->GetTransform().Find("Icon")->GetGameObject().GetTransform();
  }

  // Only the signal is fired and the inventory keeps its 120, so what the counter shows afterwards
  // comes from the signal's own numbers.
  void Changed(const std::string& id, int amount, int finalValue) {
    Bus().Fire(OnFinishCurrencyAnimationSignal(id, amount, finalValue));
  }
  int Shown() const { return std::stoi(text->GetText()); }

  std::shared_ptr<TavexInventoryDataController> inventory;
  platform::GameObject* counter = nullptr;
  platform::ui::Text* text = nullptr;
  platform::Transform* icon = nullptr;
};

TEST_F(TavexCurrencyViewTest, CountsToTheNewBalanceInColourThenRestsInItsOwnColour) {
  EXPECT_EQ(text->GetText(), "120");
  Changed("Gem", 5, 5);   // another currency
  Changed("coin", 5, 5);  // ids are case-sensitive
  Step();
  EXPECT_EQ(text->GetText(), "120");

  Changed("Coin", 30, 150);
  Step();
  EXPECT_EQ(text->GetColor(), platform::Color(0, 1, 0, 1));
  // About half of the default 1.5 s count, so the value must lie strictly between start and end;
  // the exact number is left open.
  loop.RunFor(0.75);
  EXPECT_GT(Shown(), 120);
  EXPECT_LT(Shown(), 150);
  EXPECT_GT(icon->LocalScale().x, 1.0f);  // the icon pulses
  // Together with the 0.75 s before it this passes 1.5 s, so the count is over and the resting
  // look is back.
  loop.RunFor(0.8);
  EXPECT_EQ(text->GetText(), "150");
  EXPECT_EQ(text->GetColor(), platform::Color(1, 1, 1, 1));
  EXPECT_EQ(icon->LocalScale(), platform::Vector3::One());
}

TEST_F(TavexCurrencyViewTest, ASecondChangeRestartsFromItsOwnStartAndASpendIsRed) {
  Changed("Coin", 30, 150);
  loop.RunFor(0.5);
  // This arrives while the first count is still running. Its start is 50 - (-100) = 150, whatever
  // the text shows at that moment.
  Changed("Coin", -100, 50);
  Step();
  EXPECT_EQ(text->GetColor(), platform::Color(1, 0, 0, 1));
  // One frame of the count may already have passed, so the bound leaves room below 150.
  EXPECT_GE(Shown(), 140);  // jumps to the new start, 150
  loop.RunFor(1.6);
  EXPECT_EQ(text->GetText(), "50");

  // With no amount, start and end are both 50: the text stays as it is, but the colour still turns
  // green.
  Changed("Coin", 0, 50);
  Step();
  EXPECT_EQ(text->GetColor(), platform::Color(0, 1, 0, 1));
  EXPECT_EQ(text->GetText(), "50");
}

TEST_F(TavexCurrencyViewTest, ADestroyedCounterHearsNothingMore) {
  platform::Destroy(counter);
  // Lets the destruction take effect before the signal is fired.
  Step();
  Changed("Coin", 30, 150);
  loop.RunFor(2);
  SUCCEED();  // under ASan a call into the destroyed counter would fail
}

}  // namespace
}  // namespace metagame
