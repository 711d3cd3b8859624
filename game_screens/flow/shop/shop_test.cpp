/*
 * Runs the shop screen in a loaded scene and checks it from the outside: button texts, stored
 * preferences, ad calls and what the two pets wear. The fixture opens the shop for each test; item
 * tests then call OpenItems before they look for cells, while colour tests use the arrows at once.
 * Presses go through the real buttons, and Step or the loop gives pending work time to finish.
 */
#include <gtest/gtest.h>

#include "game_screens/flow/shop/item_collection_grovan.hpp"
#include "game_screens/flow/shop/shop_view_presenter.hpp"
#include "game_screens/testing/cosmetics_test.hpp"
#include "platform/tween/tween_manager.hpp"

namespace game_screens::flow {
namespace {

using game::CosmeticKeys;

class ShopTest : public testkit::CosmeticsTest {
 protected:
  ShopTest() {
    LoadCosmeticsScene();
    shop = OpenShop();
  }

  std::shared_ptr<ShopViewPresenter> OpenShop() {
    return Finish(Manager().OpenScreen<ShopViewPresenter>());
  }
  ShopView& View() { return *shop->View(); }

  // Opens the item tab and waits until its grid shows the items.
  ItemCollectionGrovan& OpenItems() {
    Press(View().buttonChoiceItem);
    ItemCollectionGrovan& grid = *View().itemCollectionGrovan;
    // The grid fills only after its icons have been awaited, so the press alone doesn't guarantee
    // any cells.
    loop.RunUntil([&] { return !grid.GetPresenters().empty(); }, 100);
    return grid;
  }
  // The cell showing the item; fails the test when none does.
  ShopItemPresenter& Cell(const std::string& id) {
    for (const auto& presenter : View().itemCollectionGrovan->GetPresenters()) {
      if (presenter->GetIdItem() == id) return *presenter;
    }
    ADD_FAILURE() << "no cell shows " << id;
    // Gives the caller a valid reference after the failure; it needs a filled grid, so OpenItems
    // comes first.
    return *View().itemCollectionGrovan->GetPresenters().front();
  }
  // What a cell's buy button shows: its sprite and the text in view.
  static std::string ButtonOf(ShopItemPresenter& cell) {
    // Texts are appended in the order price, owned, use, and only when active: a hat for sale
    // gives "ShopBuyCoins 100", an owned one "ShopItemOwned USE".
    ShopItemView& view = *cell.View();
    if (!view.buttonBuy->GetGameObject().ActiveSelf()) return "no button";
    std::string shown = view.buttonBuy->GetComponent<platform::ui::Image>()->GetSprite()->name;
    for (const auto* text : {view.textPrice.Get(), view.textOwned.Get(), view.textUse.Get()}) {
      if (text->GetGameObject().ActiveSelf()) shown.append(" ").append(text->GetText());
    }
    return shown;
  }
  // One button has several meanings: depending on the item's state the same press pays, starts an
  // ad or wears the item.
  void Buy(const std::string& id) { Press(Cell(id).View()->buttonBuy); }

  // The colour tab: the name on show, the select button and which arrows take presses.
  std::string Colours() {
    // The arrows are judged by whether the button is enabled, not by their tint.
    ShopView& view = View();
    auto arrow = [](const platform::Ref<platform::ui::Button>& button) {
      return button->Enabled() ? "on" : "off";
    };
    return view.nameSkin->GetText() + " | " + view.textButton->GetText() + " | left " +
           arrow(view.buttonLeft) + ", right " + arrow(view.buttonRight);
  }

  std::shared_ptr<ShopViewPresenter> shop;
};

TEST_F(ShopTest, CoinsBuyAnItemOnlyWhenThereAreEnoughAndASecondPressWearsIt) {
  // 100 coins is exactly the hat's price and 200 short of the crown's, so one balance covers both
  // outcomes.
  SetCoins(100);
  OpenItems();
  EXPECT_EQ(ButtonOf(Cell("ItemHat")), "ShopBuyCoins 100");
  EXPECT_EQ(ButtonOf(Cell("ItemCrown")), "ShopBuyCoins 300");

  // A refused purchase must leave the coins, the ownership key and the button as they were.
  Buy("ItemCrown");
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Pref("ItemOwned_ItemCrown"), "(absent)");
  EXPECT_EQ(ButtonOf(Cell("ItemCrown")), "ShopBuyCoins 300");

  // Taken before the purchase, so the later comparison shows that the inventory itself was
  // written, not just changed in memory.
  const std::string storedCoins = Pref("LD-TavexInventoryData");
  Buy("ItemHat");
  EXPECT_EQ(Coins(), 0) << "exactly the price";
  EXPECT_EQ(Pref("ItemOwned_ItemHat"), "ItemHat");
  // Stored at once with the coins it cost: kept apart, a later save of the preferences alone
  // (wearing it) kept the item while a killed game gave the coins back.
  EXPECT_NE(Pref("LD-TavexInventoryData"), storedCoins);
  EXPECT_EQ(ButtonOf(Cell("ItemHat")), "ShopItemOwned USE") << "owned, not worn yet";
  EXPECT_EQ(Worn("Running/HomePet"), "");
  Buy("ItemHat");  // an owned item is never paid twice
  EXPECT_EQ(Coins(), 0);

  // Wearing leaves what ShopManager::BuyInShop sets: both preference keys and the hat on both
  // pets.
  EXPECT_EQ(Pref(CosmeticKeys::LastSkin), "ItemHat");
  EXPECT_EQ(Pref("NamePrefab_ItemHat"), "ItemHat");
  EXPECT_EQ(ButtonOf(Cell("ItemHat")), "ShopBuyDone USED");
  EXPECT_EQ(Worn("Running/HomePet"), "ItemHat");
  EXPECT_EQ(Worn("Shop/ShopPet"), "ItemHat");
}

TEST_F(ShopTest, WearingAnotherOwnedItemReturnsTheWornOneToItsUseState) {
  // The preferences are written before the grid is filled, so the cells start out with two owned
  // items and one worn.
  meta.prefs->SetString("ItemOwned_ItemHat", "ItemHat");
  meta.prefs->SetString("ItemOwned_ItemScarf", "ItemScarf");
  meta.prefs->SetString("LastSkin", "ItemHat");  // as a gift writes it
  OpenItems();
  EXPECT_EQ(ButtonOf(Cell("ItemHat")), "ShopBuyDone USED");
  // LastSkin holds a single name, so wearing the scarf is enough to turn the hat's button back to
  // USE.
  Buy("ItemScarf");
  EXPECT_EQ(ButtonOf(Cell("ItemScarf")), "ShopBuyDone USED");
  EXPECT_EQ(ButtonOf(Cell("ItemHat")), "ShopItemOwned USE");
  EXPECT_EQ(Worn("Running/HomePet"), "ItemScarf");
}

TEST_F(ShopTest, AnAdItemIsOwnedOnlyAfterItsRewardedAdIsWatchedToTheEnd) {
  OpenItems();
  EXPECT_EQ(ButtonOf(Cell("ItemBow")), "ShopBuyAds GET");
  // Clearing the record leaves only the calls made by the next press to compare.
  meta.ads->calls.clear();
  Buy("ItemBow");
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"rewarded GetItReward"});
  // An ad broken off early grants nothing, and the button still offers the item.
  ASSERT_TRUE(meta.ads->SkipRewarded());
  EXPECT_EQ(Pref("ItemOwned_ItemBow"), "(absent)");
  EXPECT_EQ(ButtonOf(Cell("ItemBow")), "ShopBuyAds GET");

  Buy("ItemBow");
  ASSERT_TRUE(meta.ads->CompleteRewarded());
  EXPECT_EQ(Pref("ItemOwned_ItemBow"), "ItemBow");
  // The reward gives ownership only; wearing the bow would take another press.
  EXPECT_EQ(ButtonOf(Cell("ItemBow")), "ShopItemOwned USE");
}

TEST_F(ShopTest, TryingOnShowsTheItemOnTheShopPetOnlyAndVectorTakesTheWornItemOff) {
  meta.prefs->SetString("ItemOwned_ItemHat", "ItemHat");
  OpenItems();
  Buy("ItemHat");  // worn
  meta.ads->calls.clear();
  // Pressing the background instead of the buy button tries the item on: the shop pet changes,
  // while the home pet and LastSkin keep the hat.
  Press(Cell("ItemCrown").View()->buttonBG);
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"inter ShowItem"});
  EXPECT_EQ(Worn("Shop/ShopPet"), "ItemCrown");
  EXPECT_EQ(Worn("Running/HomePet"), "ItemHat");
  EXPECT_EQ(Pref(CosmeticKeys::LastSkin), "ItemHat");

  EXPECT_EQ(ButtonOf(Cell("Vector")), "no button");
  // Here the background press does store its choice, unlike the crown's, and the hat goes back to
  // USE because it is still owned.
  Press(Cell("Vector").View()->buttonBG);
  EXPECT_EQ(Pref(CosmeticKeys::LastSkin), "Vector");
  EXPECT_EQ(Worn("Shop/ShopPet"), "");
  EXPECT_EQ(Worn("Running/HomePet"), "");
  EXPECT_EQ(ButtonOf(Cell("ItemHat")), "ShopItemOwned USE");
}

TEST_F(ShopTest, TheArrowsBrowseTheSixColoursAndTryEachOnTheShopPet) {
  // With no colour stored, index 0 counts as the worn one, so the label is SELECTED without any
  // earlier choice.
  EXPECT_EQ(shop->CurrentSkinID(), 0);
  EXPECT_EQ(View().textButton->GetText(), "SELECTED") << "no colour chosen yet";
  EXPECT_FALSE(View().buttonLeft->Enabled());
  // The same tint as the presenter's colorOffButton.
  EXPECT_EQ(View().imageButtonLeft->GetColor(),
            (platform::Color{118 / 255.0f, 106 / 255.0f, 106 / 255.0f, 1}));
  Press(View().buttonRight);
  // The material arrives through a load callback, so the pet is checked after a step.
  Step();
  EXPECT_EQ(Colours(), "Snow | GET NOW | left on, right on");
  EXPECT_EQ(MaterialOf("Shop/ShopPet"), "Material 1");
  EXPECT_EQ(MaterialOf("Running/HomePet"), "none") << "only tried on";
  // From index 1, four presses reach 5, where the right arrow is switched off; the fifth press
  // therefore changes nothing.
  for (int i = 0; i < 5; ++i) Press(View().buttonRight);
  Step();
  EXPECT_EQ(Colours(), "Moss | GET NOW | left on, right off");
  EXPECT_EQ(shop->CurrentSkinID(), 5);
  EXPECT_EQ(MaterialOf("Shop/ShopPet"), "Material 5");
}

TEST_F(ShopTest, ANewColourNeedsACompletedRewardedAdAndTheHomePetWearsItAfterClosing) {
  Press(View().buttonRight);
  Step();
  // Index 1 has no ownership mark yet, so the press starts a rewarded ad and stores nothing until
  // that is completed.
  Press(View().buttonSelectSkin);
  ASSERT_TRUE(meta.ads->SkipRewarded());
  EXPECT_EQ(Pref(CosmeticKeys::SavedMaterial), "(absent)");

  Press(View().buttonSelectSkin);
  ASSERT_TRUE(meta.ads->CompleteRewarded());
  // Two keys are written: the colour being worn, and a mark of its own that keeps it owned after
  // another one is chosen.
  EXPECT_EQ(Pref(CosmeticKeys::SavedMaterial), "Material 1");
  EXPECT_EQ(Pref("SavedMaterial_Material 1"), "Material 1");
  EXPECT_EQ(Colours(), "Snow | SELECTED | left on, right on");

  Press(View().buttonRight);  // Ginger, only tried on
  Step();
  // Back from index 2 to 1: trying on the other colour has not touched the stored choice, so the
  // label is SELECTED again.
  Press(View().buttonLeft);
  Step();
  EXPECT_EQ(Colours(), "Snow | SELECTED | left on, right on");
  Press(View().buttonLeft);
  Press(View().buttonSelectSkin);  // the default colour is owned by everyone
  EXPECT_EQ(Pref(CosmeticKeys::SavedMaterial), "Material 0");
  Press(View().buttonRight);
  EXPECT_EQ(View().textButton->GetText(), "SELECT") << "owned, not worn";
  Press(View().buttonSelectSkin);
  EXPECT_EQ(Pref(CosmeticKeys::SavedMaterial), "Material 1") << "owned: no ad";

  // Leaves index 2 on show while "Material 1" is stored, so closing must dress the home pet from
  // the preference and not from the colour on show.
  Press(View().buttonRight);  // tried on only
  Step();
  meta.ads->calls.clear();
  Press(View().buttonClose);
  Step();
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"inter BtnExit"});
  EXPECT_EQ(Contexts(), "Running");
  EXPECT_EQ(MaterialOf("Running/HomePet"), "Material 1");
  loop.RunFor(0.5);  // the shop's outro
}

TEST_F(ShopTest, TheColourSurvivesARestartAndAStoredColourThatIsNoColourFallsBackToTheDefault) {
  meta.prefs->SetString(CosmeticKeys::SavedMaterial, "Material 3");
  // Loading the scene again with the same preferences plays the part of a restart.
  LoadCosmeticsScene();
  Step();
  EXPECT_EQ(MaterialOf("Running/HomePet"), "Material 3");

  // A string that names none of the colours: the pet gets the default, and the preference is
  // overwritten too, so the bad value does not stay stored.
  meta.prefs->SetString(CosmeticKeys::SavedMaterial, "../../Scenes/1.MainScene");
  LoadCosmeticsScene();
  Step();
  EXPECT_EQ(MaterialOf("Running/HomePet"), "Material 0");
  EXPECT_EQ(Pref(CosmeticKeys::SavedMaterial), "Material 0");
  // An integer under a key that is read as a string must also end as the default.
  meta.prefs->SetInt(CosmeticKeys::SavedMaterial, 4);  // a value of the other kind
  LoadCosmeticsScene();
  EXPECT_EQ(Pref(CosmeticKeys::SavedMaterial), "Material 0");
}

TEST_F(ShopTest, ASwipeOfMoreThanFiftyPixelsOverThePetTurnsIt) {
  // As the home screen opens the shop.
  SceneService<NextGameStateHandler>()->SetActiveSubContext(false, true, true, false, false);
  platform::Transform& pet = Find("Shop/ShopPet").GetTransform();
  loop.RunFor(1.1);                            // its turn to where it started
  const platform::Vector2 over = {440, 1210};  // inside the view's turning area
  input.BeginTouch(0, over);
  Step();
  // Exactly 50 pixels is still no swipe; the distance has to be greater.
  input.MoveTouch(0, {over.x + 50, over.y});
  loop.RunFor(1.1);
  EXPECT_NEAR(pet.LocalEulerAngles().y, 0, 0.01) << "50 pixels: no turn";
  // The finger is now 140 pixels from where it began, and the pet turns by that whole distance,
  // one degree a pixel: -140 degrees, read back as 220.
  input.MoveTouch(0, {over.x + 140, over.y});
  Step();
  loop.RunFor(1.1);
  input.EndTouch(0);
  Step();
  EXPECT_NEAR(pet.LocalEulerAngles().y, 360 - 140, 0.5);
}

}  // namespace
}  // namespace game_screens::flow
