// Everything the game loads: every catalogue entry, every table and every level object, with the
// rules the levels must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "framework/di/reflection_extensions.hpp"
#include "game/blueprints/game_blueprints.hpp"
#include "game_screens/flow/level/level_cutscene_view.hpp"
#include "game_screens/level_complete/level_complete_screen_view.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_view.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_view.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_screen_view.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_view.hpp"
#include "game_screens/option/selectable_option_screen_view.hpp"
#include "game_screens/overlay/dialog_receiver.hpp"
#include "game_screens/testing/game_screens_test.hpp"
#include "game_screens/transition/transition_receiver.hpp"
#include "metagame/blueprints/tavex_item_blueprint.hpp"
#include "metagame/ui/flags/country_flags.hpp"
#include "metagame/ui/tavex_ui_components.hpp"
#include "metagame_screens/template_screens.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/catalogue_references.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/media/sequencer/sequence_asset.hpp"
#include "platform/ui/core/sprite.hpp"

namespace game_screens {
namespace {

// Boots the game for each test and offers helpers to read raw content files and to load catalogue
// assets. The test framework builds a new fixture for each test, so the tests share no loaded
// state through its members.
class ContentCheckTest : public testkit::GameScreensTest {
 protected:
  ContentCheckTest() {
    // Both sets of components are registered before Boot() and before a test loads its first
    // prefab.
    metagame::RegisterTavexUIComponents(engine.Components());
    metagame_screens::RegisterTemplateScreensComponents(engine.Components());
    Boot();
    // Sprite fields name the catalogue's sprites, as in the game.
    platform::ReferToCatalogue<platform::ui::Sprite>(engine, *catalogue, "sprite");
  }

  // Reads a whole file below contentDir. A file that cannot be opened gives an empty string and no
  // error, which is why the table test checks for emptiness before it parses.
  std::string Text(const std::string& path) const {
    std::ifstream file(std::string(contentDir) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Starts a load and runs the loop until it is done or the limit of 100 is reached. The handle
  // comes back in both cases, so callers check Succeeded() before they take the result.
  platform::storage::AssetHandle Load(const std::string& key) {
    platform::storage::AssetHandle handle = catalogue->LoadAsset(key);
    loop.RunUntil([&] { return handle.IsDone(); }, 100);
    return handle;
  }

  // The root component T of the catalogue's prefab `key`.
  template <class T>
  const T* PrefabRoot(const std::string& key) {
    const platform::storage::AssetHandle handle = Load(key);
    EXPECT_TRUE(handle.Succeeded()) << key << ": " << handle.Error();
    // Null stands for a failed load as well as for a root without the component, so callers test
    // the pointer before using it.
    return handle.Succeeded() ? handle.Result<platform::Prefab>()->Root().GetComponent<T>()
                              : nullptr;
  }

  // As a member it is built before the constructor's body runs, so it already exists when Boot()
  // is called.
  platform::ConsoleCapture console;
};

TEST_F(ContentCheckTest, EveryCatalogueEntryLoads) {
  const auto index = platform::Json::parse(Text("catalogue.json"));
  for (const auto& [key, entry] : index.items()) {
    if (entry["type"] == "scene") continue;  // scenes load with the scopes that read them
    const platform::storage::AssetHandle handle = Load(key);
    EXPECT_TRUE(handle.Succeeded()) << key << ": " << handle.Error();
  }
  // An entry can load and still log an error on the way; this check makes that a failure too.
  EXPECT_TRUE(console.Texts(platform::LogLevel::Error).empty());
}

TEST_F(ContentCheckTest, EveryGameTableReadsAndTheLevelTableNumbersItsLevels) {
  // The lambda runs once for each table type, with the path taken from the type's own reader: a
  // DataPath() of "Gameplay/LevelData" gives Resources/BlueprintData/Gameplay/LevelData.csv. A
  // failed ASSERT here leaves only the lambda, not the whole test.
  framework::ReflectionExtensions::ForEachType(game::GameBlueprints{}, [&]<class T>() {
    T table;
    const std::string path =
        "Resources/BlueprintData/" + std::string(T::BlueprintReader.DataPath()) + ".csv";
    const std::string csv = Text(path);
    ASSERT_FALSE(csv.empty()) << path;
    // Result() stands inside the macro so that an exception thrown there counts as well as one
    // from the call itself.
    EXPECT_NO_THROW(table.DeserializeFromCsv(csv).Result()) << path;
  });
  game::LevelDataBlueprint levels;
  levels.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/LevelData.csv")).Result();
  ASSERT_GE(levels.Count(), 8u);
  // Compared with each key in turn: keys 1, 2, 3 pass, while 1, 2, 4 fail at 4 because 3 is
  // expected there.
  int expected = 1;
  for (const auto& [level, row] : levels) {
    EXPECT_EQ(level, expected++) << "levels are numbered from 1 without gaps";
    EXPECT_GE(row.BonusMonth, 1) << level;
  }
}

TEST_F(ContentCheckTest, EveryLevelObjectKeepsThePhaseRules) {
  game::LevelDataBlueprint levels;
  levels.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/LevelData.csv")).Result();
  // A set, so a prefab that several levels name is checked once.
  std::set<std::string> prefabs;
  for (const auto& [level, row] : levels) prefabs.insert(row.PrefabName);
  for (const std::string& key : prefabs) {
    SCOPED_TRACE(key);
    const platform::storage::AssetHandle handle = Load(key);
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    const platform::GameObject& root = handle.Result<platform::Prefab>()->Root();
    const auto* view = root.GetComponent<flow::LevelCutsceneView>();
    ASSERT_NE(view, nullptr);
    // This has to stop the test, because the next line dereferences what find(0) returns.
    ASSERT_TRUE(view->CutsceneList().contains(0)) << "a level starts at phase 0";
    EXPECT_TRUE(view->CutsceneList().find(0)->second.outroCutsceneDirector) << "outro in phase 0";
    for (const auto& [phase, cutscene] : view->CutsceneList()) {
      SCOPED_TRACE(phase);
      ASSERT_TRUE(cutscene.introCutSceneDirector);
      // Only a phase whose intro leads to a loop must have a loop sequence and branches. Other
      // phases may leave both out, and the branch checks below then run over an empty list.
      if (cutscene.introCutSceneDirector->Type() == flow::NextActionType::Loop) {
        EXPECT_TRUE(cutscene.loopCutsceneDirector);
        EXPECT_FALSE(cutscene.selectableCutsceneList.empty()) << "a choice needs branches";
      }
      // A kind that repeats stands in one run at the end of the list (the option screen lists
      // the repeated kind last).
      std::map<game::CutSceneOption, int> count;
      for (const auto& branch : cutscene.selectableCutsceneList) {
        ASSERT_TRUE(branch);
        EXPECT_NE(branch->CutSceneConfig().option, game::CutSceneOption::None);
        EXPECT_FALSE(branch->CutSceneConfig().optionDetail.empty());
        ++count[branch->CutSceneConfig().option];
      }
      const auto& list = cutscene.selectableCutsceneList;
      // Finds the first branch whose kind occurs at least twice and requires the same kind from
      // there to the end. With kinds A, B, B the run starts at index 1 and passes; with B, A, B it
      // starts at index 0 and fails at index 1.
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (count[list[i]->CutSceneConfig().option] < 2) continue;
        for (std::size_t j = i; j < list.size(); ++j) {
          EXPECT_EQ(list[j]->CutSceneConfig().option, list[i]->CutSceneConfig().option);
        }
        // Everything behind this index has just been compared, so a later start would add nothing.
        break;
      }
    }
    // Every sequence exists, and each marker track names a receiver of its kind.
    for (const auto* director :
         root.GetComponentsInChildren<platform::media::Director>(/*includeInactive=*/true)) {
      SCOPED_TRACE(director->Name());
      const platform::storage::AssetHandle sequence = Load(director->SequenceKey());
      ASSERT_TRUE(sequence.Succeeded()) << sequence.Error();
      for (const auto& track : sequence.Result<platform::media::SequenceAsset>()->Tracks()) {
        // Follows the path from the director's stored binding to the object the track acts on. For
        // the two marker kinds below, an unset binding or an object of another type makes the cast
        // null and fails the check; other tracks are not tested.
        platform::Object* bound = track->ResolveBinding(director->GetBinding(*track));
        if (dynamic_cast<const overlay::DialogTracker*>(track.get())) {
          EXPECT_NE(dynamic_cast<overlay::DialogReceiver*>(bound), nullptr) << track->Name();
        } else if (dynamic_cast<const transition::TransitionTracker*>(track.get())) {
          EXPECT_NE(dynamic_cast<transition::TransitionReceiver*>(bound), nullptr) << track->Name();
        }
      }
    }
  }
}

// The flags template holds a picture for "us" and for every preferred country, each a 4:3 picture
// named by its code.
TEST_F(ContentCheckTest, TheFlagsTemplateHasEveryPreferredCountry) {
  const platform::storage::AssetHandle handle = Load("CountryFlags");
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();
  // The checks run on an instance of the template, not on the prefab itself.
  auto& flags = *platform::Instantiate(handle.Result<platform::Prefab>()->Root())
                     .GetComponent<metagame::CountryFlags>();
  ASSERT_TRUE(flags.spFlagDefault);
  EXPECT_EQ(flags.spFlagDefault->name, "us");
  for (std::string_view code : metagame::CountryFlags::ListPreferCountry) {
    EXPECT_TRUE(flags.dictFlags.contains(std::string(code))) << code;
  }
  // Goes over all pictures in the dictionary, including those of countries outside the preferred
  // list.
  for (const auto& [code, flag] : flags.dictFlags) {
    EXPECT_EQ(code.size(), 2u);
    // Needed beside the ratio check, because a picture of 0 by 0 would satisfy that one.
    EXPECT_GT(flag->size.x, 0) << code;
    // Multiplying across avoids a division: 64 by 48 gives 192 on both sides and passes, while 64
    // by 64 gives 192 against 256 and fails.
    EXPECT_EQ(flag->size.x * 3, flag->size.y * 4) << code;
  }
  EXPECT_TRUE(console.Texts(platform::LogLevel::Warning).empty());
}

// The home thumbnails cover every skin the pet can wear, and the option and level-complete
// screens have what their code expects.
TEST_F(ContentCheckTest, TheThumbnailsTheOptionCellsAndThePendulumFitTheirScreens) {
  game::ThumbBramBluePrint thumbs;
  thumbs.DeserializeFromCsv(Text("Resources/BlueprintData/DataThumb.csv")).Result();
  // Starts with two names given by hand, then takes the ids of the item table and the image
  // addresses of the gifts. The set drops names that occur in more than one source.
  std::set<std::string> skins{"default", "Vector"};
  metagame::TavexItemBlueprint items;
  items.DeserializeFromCsv(Text("Resources/BlueprintData/TavexItem.csv")).Result();
  for (const auto& [id, row] : items) skins.insert(id);
  game::GiftDataBluePrint gifts;
  gifts.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/Trivia/GiftData.csv")).Result();
  for (const auto& [id, row] : gifts) {
    // Gifts whose id starts with "reveal_" are left out, so they need no thumbnail row.
    if (!id.starts_with("reveal_")) skins.insert(row.ImageAddress);  // the skin gifts
  }
  const auto index = platform::Json::parse(Text("catalogue.json"));
  for (const std::string& skin : skins) {
    const game::ThumbBramRecord* row = thumbs.TryGetValue(skin);
    ASSERT_NE(row, nullptr) << skin << " has no thumbnail";
    // Both lookups have a default, so an address absent from the catalogue gives an empty type and
    // a failed comparison that prints the address, not an exception.
    EXPECT_EQ(index.value(row->ImageAddress, platform::Json::object()).value("type", ""), "sprite")
        << row->ImageAddress;
  }

  const platform::storage::AssetHandle options = Load("SelectableOptionScreenView");
  ASSERT_TRUE(options.Succeeded());
  const auto* optionView =
      options.Result<platform::Prefab>()->Root().GetComponent<option::SelectableOptionScreenView>();
  // Collects the longest branch list over all phases of the two levels. If the lists hold 2, 4 and
  // 3 branches, the option screen needs at least 4 cells; more are allowed.
  std::size_t most = 0;
  for (const std::string level : {"LevelGarden", "LevelMeadow"}) {
    const platform::storage::AssetHandle handle = Load(level);
    const auto* view =
        handle.Result<platform::Prefab>()->Root().GetComponent<flow::LevelCutsceneView>();
    for (const auto& [phase, cutscene] : view->CutsceneList()) {
      most = std::max(most, cutscene.selectableCutsceneList.size());
    }
  }
  EXPECT_GE(optionView->SelectableOptionList.size(), most) << "a cell for every branch";

  const platform::storage::AssetHandle complete = Load("LevelCompleteScreenView");
  ASSERT_TRUE(complete.Succeeded());
  const auto& pendulum = *complete.Result<platform::Prefab>()
                              ->Root()
                              .GetComponent<level_complete::LevelCompleteScreenView>()
                              ->pendulumView;
  // The limits are compared exactly, so retuning the swing in the prefab means changing these two
  // numbers as well.
  EXPECT_EQ(pendulum.MinAngle(), -60);
  EXPECT_EQ(pendulum.MaxAngle(), 60);
}

TEST_F(ContentCheckTest, EachMiniGameHasItsLevelAndAViewWithWhatTheGameNeeds) {
  game::LevelDataBlueprint levels;
  levels.DeserializeFromCsv(Text("Resources/BlueprintData/Gameplay/LevelData.csv")).Result();
  // The levels the game names for its mini-games open theirs from the first phase.
  const std::map<int, flow::MiniGameType> named{{2, flow::MiniGameType::DropBrambleta},
                                                {4, flow::MiniGameType::CatchAnt},
                                                {8, flow::MiniGameType::TinderSwiping}};
  for (const auto& [level, row] : levels) {
    SCOPED_TRACE(row.PrefabName);
    const auto* view = PrefabRoot<flow::LevelCutsceneView>(row.PrefabName);
    ASSERT_NE(view, nullptr);
    for (const auto& [phase, cutscene] : view->CutsceneList()) {
      const flow::IntroCutSceneDirector& intro = *cutscene.introCutSceneDirector;
      // Only phase 0 of the named levels is tied to a certain game. A later phase, or another
      // level, may open a mini-game too and then meets just the general checks below.
      if (named.contains(level) && phase == 0) {
        EXPECT_EQ(intro.Type(), flow::NextActionType::MiniGame);
        EXPECT_EQ(intro.MiniGameType(), named.at(level));
      }
      // The remaining checks concern mini-games only, so phases with another kind of intro end
      // here.
      if (intro.Type() != flow::NextActionType::MiniGame) continue;
      EXPECT_NE(intro.MiniGameType(), flow::MiniGameType::None);
      if (intro.MiniGameType() == flow::MiniGameType::DropBrambleta) {
        // Looked up on the object that carries the level view, so the component has to sit on the
        // prefab's root.
        const auto* drop = view->GetComponent<minigames::DropBrambletMiniGameView>();
        ASSERT_NE(drop, nullptr) << "the drop game plays in the level's own objects";
        EXPECT_TRUE(drop->MiniGameHolder() && drop->AssetHolder());
      }
      if (intro.MiniGameType() == flow::MiniGameType::TinderSwiping) {
        // A card game in phase 0 needs a phase 1, and one in phase 2 needs a phase 3; a gap in the
        // numbering right after it fails.
        EXPECT_TRUE(view->CutsceneList().contains(phase + 1)) << "the card game goes on there";
      }
    }
  }

  const auto* drop =
      PrefabRoot<minigames::DropBrambletMiniGameScreenView>("DropBrambletMiniGameScreenView");
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(drop->btnPlay);

  const auto* ants =
      PrefabRoot<minigames::CatchAntMiniGameScreenView>("CatchAntMiniGameScreenView");
  ASSERT_NE(ants, nullptr);
  // Stops the test if a reference is absent, because the controller is dereferenced on the next
  // line.
  ASSERT_TRUE(ants->btnPlay && ants->txtAntCount && ants->sldAntCount &&
              ants->catchAntGameController);
  const platform::RectTransform* holder = ants->catchAntGameController->AntHolder();
  // The path is tested before its object is taken, so a missing "Game/Ant" gives null and a failed
  // ASSERT below, not a crash.
  const platform::GameObject* ant = ants->GetTransform().Find("Game/Ant")
                                        ? &ants->GetTransform().Find("Game/Ant")->GetGameObject()
                                        : nullptr;
  ASSERT_TRUE(holder != nullptr && ant != nullptr);
  ASSERT_NE(ant->GetComponent<minigames::AntView>(), nullptr);
  EXPECT_FALSE(ant->GetTransform().IsChildOf(*holder)) << "clearing the holder keeps the template";
  // The template itself must start hidden.
  EXPECT_FALSE(ant->ActiveSelf());
  EXPECT_NE(ant->GetComponent<minigames::AntView>()->SkeletonGraphic(), nullptr);

  const auto* cards =
      PrefabRoot<minigames::TinderSwipingMiniGameScreenView>("TinderSwipingMiniGameScreenView");
  ASSERT_NE(cards, nullptr);
  EXPECT_TRUE(cards->btnLike && cards->btnDislike && cards->imgCurrentTinderCard &&
              cards->imgNextTinderCard);
  // At least three pictures are required, and the loop after it rejects empty slots, which would
  // count towards the size.
  EXPECT_GE(cards->tinderCardSprites.size(), 3u);
  for (const auto& picture : cards->tinderCardSprites) EXPECT_NE(picture, nullptr);
  EXPECT_TRUE(console.Texts(platform::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game_screens
