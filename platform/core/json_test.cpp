/*
 * Runs records through the JSON layer and compares what comes out: text written and read back,
 * exact spellings of single members, and the path and message of errors. The records are listed
 * with REFLECT, Everything has a member for each kind of value under test, and FilledRecord fills
 * it. The suite registers its derived classes before the first test, since the pointer members
 * need that to write or read "$type". Tests for errors call ADD_FAILURE when nothing was thrown,
 * then inspect the JsonError they caught.
 */
#include "platform/core/json.hpp"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/ordered_map.hpp"

namespace records {

// Written as its number, so the order matters: Grumpy is expected as 2, and Happy as the key "1"
// in ByMood.
enum class Mood { Calm, Happy, Grumpy };

struct Reward {
  std::string Id;
  int Amount = 0;
};
REFLECT(Reward, Id, Amount);

// A polymorphic hierarchy as the quest progress lists hold it.
struct IProgress {
  virtual ~IProgress() = default;
  virtual int Kind() const = 0;
};
struct CountProgress : IProgress {
  int Count = 0;
  std::optional<platform::DateTime> StartedAt;
  int Kind() const override { return 1; }
};
REFLECT(CountProgress, Count, StartedAt);
struct TimedProgress : CountProgress {
  double Seconds = 0;
};
// Naming the base brings its members along, and they come before the derived ones: a Cat is
// written with Name first, then Lives.
REFLECT_DERIVED(TimedProgress, CountProgress, Seconds);
// Reflected but absent from SetUpTestSuite, so both reading its name from "$type" and writing an
// instance must fail.
struct UnregisteredProgress : IProgress {
  int Kind() const override { return 3; }
};
REFLECT(UnregisteredProgress);

// A concrete polymorphic base: "$type" only for objects of other classes.
struct Pet {
  // Makes Pet polymorphic, so typeid and dynamic_cast on a Pet pointer see the class of the object
  // itself.
  virtual ~Pet() = default;
  std::string Name = "Bramblet";
};
REFLECT(Pet, Name);
struct Cat : Pet {
  int Lives = 9;
};
REFLECT_DERIVED(Cat, Pet, Lives);

struct Everything {
  // A default that isn't empty lets a test tell a member left alone from one that was cleared.
  std::string Text = "default";
  bool Flag = false;
  int Small = 0;
  std::int64_t Big = 0;
  std::uint8_t Byte = 0;
  float Ratio = 0;
  double Precise = 0;
  Mood Feeling = Mood::Calm;
  std::vector<int> Numbers;
  std::list<std::string> Words;
  std::set<int> PassedLevels;
  std::vector<Mood> Moods;
  std::map<std::string, int> ByName;
  // JSON object keys are strings, so the key -1 is written as "-1" and has to be parsed back to an
  // int.
  std::unordered_map<int, Reward> LevelToReward;
  std::map<Mood, int> ByMood;
  std::map<std::string, std::map<std::string, Reward>> PackIdToIdToReward;
  platform::OrderedMap<int, std::string> InFileOrder;
  std::optional<int> MaybeNumber;
  std::optional<int> MaybeNothing;
  Reward Nested;
  platform::DateTime Universal;
  platform::DateTime Local;
  platform::DateTime Never = platform::DateTime::MinValue();
  std::shared_ptr<Pet> NoPet;
  std::shared_ptr<Pet> PlainPet;
  std::shared_ptr<Pet> DerivedPet;
  std::vector<std::shared_ptr<IProgress>> Progress;
};
REFLECT(Everything, Text, Flag, Small, Big, Byte, Ratio, Precise, Feeling, Numbers, Words,
        PassedLevels, Moods, ByName, LevelToReward, ByMood, PackIdToIdToReward, InFileOrder,
        MaybeNumber, MaybeNothing, Nested, Universal, Local, Never, NoPet, PlainPet, DerivedPet,
        Progress);

// A member type that contains itself, as a tree of nodes does.
struct Node {
  // A vector may be declared with the still incomplete Node; holding a Node directly would not
  // compile.
  std::vector<Node> Children;
};
REFLECT(Node, Children);

// A wrapper with its own JSON form, as an observable value is written.
template <typename T>
struct Observable {
  T value{};
};

}  // namespace records

// Stands outside namespace records because a specialization must be declared in a namespace that
// encloses the template. It has to come before the first conversion of a Settings.
template <typename T>
struct platform::JsonAdapter<records::Observable<T>> {
  static Json Write(const records::Observable<T>& observable) {
    return Json{{"Value", ToJson(observable.value)}};
  }
  // Without a "Value" member the observable keeps what it holds, just as a record keeps its
  // defaults for missing members.
  static void Read(const Json& json, records::Observable<T>& observable) {
    if (const auto it = json.find("Value"); it != json.end()) FromJsonInto(*it, observable.value);
  }
};

namespace records {
struct Settings {
  Observable<float> SoundValue{0.5f};
  int Version = 1;
};
REFLECT(Settings, SoundValue, Version);
}  // namespace records

namespace platform {
namespace {

using namespace records;

class JsonSerialization : public ::testing::Test {
 protected:
  // Runs once for the suite. TimedProgress is registered for IProgress, the pointer type that the
  // Progress list declares, although its direct base is CountProgress.
  static void SetUpTestSuite() {
    RegisterJsonType<CountProgress, IProgress>();
    RegisterJsonType<TimedProgress, IProgress>();
    RegisterJsonType<Cat, Pet>();
  }
};

// Picks values that would expose a lossy conversion; NoPet, MaybeNothing and Never stay at their
// defaults to cover null, empty and the minimum date.
Everything FilledRecord() {
  Everything e;
  e.Text = "q\"uote \xE2\x9C\x93";
  e.Flag = true;
  e.Small = -42;
  // Too large for 32 bits, so a detour through int would show.
  e.Big = 9'000'000'000'123;
  e.Byte = 255;
  // Has to be written as 0.1; widened to double first, it would come out as 0.10000000149011612.
  e.Ratio = 0.1f;
  e.Precise = 1.0 / 3.0;
  e.Feeling = Mood::Grumpy;
  e.Numbers = {3, 1, 2};
  e.Words = {"b", "a"};
  e.PassedLevels = {5, 1};
  e.Moods = {Mood::Happy, Mood::Calm};
  e.ByName = {{"coin", 10}, {"gem", 2}};
  e.LevelToReward = {{3, {"coin", 30}}, {-1, {"gem", 1}}};
  e.ByMood = {{Mood::Happy, 1}, {Mood::Grumpy, 2}};
  // The pack with no entries must survive as an empty map and not vanish.
  e.PackIdToIdToReward = {{"starter", {{"a", {"coin", 5}}}}, {"empty", {}}};
  // Neither ascending nor descending, so a container that sorts its keys would be noticed.
  e.InFileOrder = {{30, "c"}, {10, "a"}, {20, "b"}};
  // A present zero, which must not be confused with an empty optional.
  e.MaybeNumber = 0;
  e.Nested = {"heart", 3};
  // A tick is 100 nanoseconds, so this adds .1234567 seconds and uses all seven fraction digits of
  // the format.
  e.Universal = DateTime(2026, 12, 27, 11, 18, 27, DateTimeKind::Utc).AddTicks(1234567);
  e.Local = DateTime(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Local);
  e.PlainPet = std::make_shared<Pet>();
  e.PlainPet->Name = "Plain";
  auto cat = std::make_shared<Cat>();
  cat->Lives = 7;
  e.DerivedPet = cat;
  auto timed = std::make_shared<TimedProgress>();
  timed->Count = 4;
  timed->Seconds = 2.5;
  timed->StartedAt = DateTime(2025, 1, 1, DateTimeKind::Utc);
  e.Progress = {std::make_shared<CountProgress>(), timed};
  return e;
}

TEST_F(JsonSerialization, RoundTripsARecordWithEveryMemberKind) {
  const Everything original = FilledRecord();
  const Everything back = DeserializeJson<Everything>(SerializeJson(original));

  EXPECT_EQ(back.Text, original.Text);
  EXPECT_TRUE(back.Flag);
  EXPECT_EQ(back.Small, -42);
  EXPECT_EQ(back.Big, original.Big);
  EXPECT_EQ(back.Byte, 255);
  EXPECT_EQ(back.Ratio, 0.1f);
  EXPECT_EQ(back.Precise, original.Precise);
  EXPECT_EQ(back.Feeling, Mood::Grumpy);
  EXPECT_EQ(back.Numbers, original.Numbers);
  EXPECT_EQ(back.Words, original.Words);
  EXPECT_EQ(back.PassedLevels, original.PassedLevels);
  EXPECT_EQ(back.Moods, original.Moods);
  EXPECT_EQ(back.ByName, original.ByName);
  // Stops the test on a wrong size, before the lookups below, where at() throws for a missing key.
  ASSERT_EQ(back.LevelToReward.size(), 2u);
  EXPECT_EQ(back.LevelToReward.at(-1).Id, "gem");
  EXPECT_EQ(back.LevelToReward.at(3).Amount, 30);
  EXPECT_EQ(back.ByMood, original.ByMood);
  EXPECT_EQ(back.PackIdToIdToReward.at("starter").at("a").Amount, 5);
  EXPECT_TRUE(back.PackIdToIdToReward.at("empty").empty());
  EXPECT_EQ(back.InFileOrder, original.InFileOrder);
  // An empty optional never equals a value, so this checks both that the member is present and
  // that it is 0.
  EXPECT_EQ(back.MaybeNumber, 0);
  EXPECT_FALSE(back.MaybeNothing.has_value());
  EXPECT_EQ(back.Nested.Id, "heart");
  EXPECT_EQ(back.Universal, original.Universal);
  EXPECT_EQ(back.Universal.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back.Local, original.Local);
  EXPECT_EQ(back.Local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.Never, DateTime::MinValue());
  EXPECT_EQ(back.NoPet, nullptr);
  ASSERT_NE(back.PlainPet, nullptr);
  EXPECT_EQ(typeid(*back.PlainPet), typeid(Pet));
  EXPECT_EQ(back.PlainPet->Name, "Plain");
  const auto* cat = dynamic_cast<const Cat*>(back.DerivedPet.get());
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->Lives, 7);
  ASSERT_EQ(back.Progress.size(), 2u);
  // Compares the exact class, because a dynamic_cast to CountProgress would also accept a
  // TimedProgress.
  EXPECT_EQ(typeid(*back.Progress[0]), typeid(CountProgress));
  const auto* timed = dynamic_cast<const TimedProgress*>(back.Progress[1].get());
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(timed->Count, 4);
  EXPECT_EQ(timed->Seconds, 2.5);
  EXPECT_EQ(timed->StartedAt, DateTime(2025, 1, 1));
}

TEST_F(JsonSerialization, WritesMembersInOrderAndTypeNamesOnlyWhereTheClassDiffers) {
  // Being const, json cannot gain members through operator[], so each name looked up below must
  // already exist.
  const Json json = ToJson(FilledRecord());
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  EXPECT_EQ(names.front(), "Text");
  EXPECT_EQ(names.back(), "Progress");
  // Null and empty members are written too: one name for each reflected field, none skipped.
  EXPECT_EQ(names.size(), FieldCount<Everything>());

  EXPECT_EQ(json["Ratio"].dump(), "0.1");
  EXPECT_EQ(json["Feeling"].dump(), "2");
  EXPECT_EQ(json["LevelToReward"]["-1"].dump(), R"({"Id":"gem","Amount":1})");
  EXPECT_EQ(json["ByMood"].dump(), R"({"1":1,"2":2})");
  EXPECT_EQ(json["InFileOrder"].dump(), R"({"30":"c","10":"a","20":"b"})");
  EXPECT_EQ(json["MaybeNothing"].dump(), "null");
  EXPECT_EQ(json["Universal"], "2026-12-27T11:18:27.1234567Z");
  // No zone suffix here, unlike the Z of Universal, and the seven fraction digits stay even when
  // they are zero.
  EXPECT_EQ(json["Never"], "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(json["PlainPet"].dump(), R"({"Name":"Plain"})");
  EXPECT_EQ(json["DerivedPet"].dump(), R"({"$type":"Cat","Name":"Bramblet","Lives":7})");
  // IProgress is abstract, so objects in this list always differ from the declared class and carry
  // "$type".
  EXPECT_EQ(json["Progress"][0].dump(), R"({"$type":"CountProgress","Count":0,"StartedAt":null})");
  EXPECT_EQ(json["Progress"][1].begin().key(), "$type");
  EXPECT_EQ(json["Progress"][1]["$type"], "TimedProgress");
}

TEST_F(JsonSerialization, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  const auto e =
      DeserializeJson<Everything>(R"({"Small":5,"Unknown":{"x":[1,2]},"Nested":{"Amount":2}})");
  EXPECT_EQ(e.Small, 5);
  EXPECT_EQ(e.Text, "default");
  EXPECT_EQ(e.Nested.Amount, 2);
  EXPECT_EQ(e.Nested.Id, "");
  EXPECT_EQ(e.Never, DateTime::MinValue());

  // FromJsonInto updates an existing object: Version stays at the 7 set here and does not return
  // to the class default of 1.
  Settings settings;
  settings.Version = 7;
  FromJsonInto(ParseJson(R"({"SoundValue":{"Value":0.25}})"), settings);
  EXPECT_EQ(settings.SoundValue.value, 0.25f);
  EXPECT_EQ(settings.Version, 7);
  EXPECT_EQ(SerializeJson(settings), R"({"SoundValue":{"Value":0.25},"Version":7})");
}

// Reading must not append or merge: {9, 9} read over with [1] gives {1}, and the key "old"
// disappears.
TEST_F(JsonSerialization, ACollectionInTheTextReplacesTheDefaultContents) {
  Everything e;
  e.Numbers = {9, 9};
  e.ByName = {{"old", 1}};
  FromJsonInto(ParseJson(R"({"Numbers":[1],"ByName":{"new":2}})"), e);
  EXPECT_EQ(e.Numbers, std::vector<int>{1});
  EXPECT_EQ(e.ByName, (std::map<std::string, int>{{"new", 2}}));
}

TEST_F(JsonSerialization, BadInputThrowsNamingTheMember) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Paths join members with dots and put list indexes and map keys in brackets, as in
  // LevelToReward[2].Amount. An error at the root has no path, so its message starts with plain
  // "JSON:". The messages are compared whole, so rewording one in the layer means changing it
  // here.
  const Case cases[] = {
      {R"({"Small":"five"})", "JSON member 'Small': expected an integer, found string"},
      {R"({"Small":1.5})", "JSON member 'Small': expected an integer, found number"},
      {R"({"Small":3000000000})", "JSON member 'Small': 3000000000 does not fit in int"},
      {R"({"Byte":-1})", "JSON member 'Byte': -1 does not fit in unsigned char"},
      {R"({"Ratio":1e300})", "JSON member 'Ratio': 1e+300 does not fit in float"},
      {R"({"Flag":1})", "JSON member 'Flag': expected true or false, found number"},
      {R"({"Numbers":[1,"x"]})", "JSON member 'Numbers[1]': expected an integer, found string"},
      {R"({"LevelToReward":{"two":{}}})",
       "JSON member 'LevelToReward[two]': the key 'two' is not a int"},
      {R"({"LevelToReward":{"2":{"Amount":false}}})",
       "JSON member 'LevelToReward[2].Amount': expected an integer, found boolean"},
      {R"({"Nested":[]})", "JSON member 'Nested': expected an object, found array"},
      {R"({"Universal":"2026-02-30T00:00:00Z"})",
       "JSON member 'Universal': '2026-02-30T00:00:00Z' is not a date-time "
       "(yyyy-MM-ddTHH:mm:ss.fffffffK)"},
      {R"({"Progress":[{"Count":1}]})",
       "JSON member 'Progress[0]': a \"$type\" member is needed for the abstract class IProgress"},
      {R"({"Progress":[{"$type":"UnregisteredProgress"}]})",
       "JSON member 'Progress[0].$type': 'UnregisteredProgress' is not a class registered for "
       "IProgress"},
      {R"({"DerivedPet":{"$type":"Everything"}})",
       "JSON member 'DerivedPet.$type': 'Everything' is not a class registered for Pet"},
      {R"({"DerivedPet":{"$type":7}})",
       "JSON member 'DerivedPet.$type': expected a class name, found number"},
      {R"([1])", "JSON: expected an object, found array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      DeserializeJson<Everything>(c.text);
      // Records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  try {
    DeserializeJson<Everything>(R"({"Small": 1,)");
    ADD_FAILURE() << "no error";
  } catch (const JsonError& error) {
    // The text breaks off before it can be parsed, so no member is named, and only part of the
    // problem is compared.
    EXPECT_EQ(error.Path(), "");
    EXPECT_NE(error.Problem().find("malformed text"), std::string::npos) << error.what();
  }
}

// Whatever the text holds, the layer's own error comes out, never one of the library's.
TEST_F(JsonSerialization, TextOutsideTheFormatIsTheLayersError) {
  const std::string deepArray = std::string(30000, '[') + std::string(30000, ']');
  // One level past the limit, the shallowest text that must be refused; the string named deepest
  // below sits exactly on the limit.
  const std::string tooDeep =
      std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
  // The rows with a NUL give their length explicitly, because a string built from a plain literal
  // would end at the NUL: "123\0" has 4 characters with the NUL at offset 3.
  const struct {
    std::string text;
    const char* problem;
  } cases[] = {
      {"1E400", "number overflow"},
      {"[1,1,1e999]", "number overflow"},
      {std::string("123\0", 4), "a NUL byte at offset 3"},
      {std::string("{}\0{\"x\":", 8), "a NUL byte at offset 2"},
      {"{} {}", "syntax error"},
      {deepArray, "nested deeper than 256 levels"},
      {tooDeep, "nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    // Shortens the trace, as the longest case has 60000 characters.
    SCOPED_TRACE(c.text.substr(0, 20));
    try {
      ParseJson(c.text);
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
    }
  }
  // Brackets inside strings are text, and the deepest nesting allowed reads.
  EXPECT_EQ(ParseJson(R"(["[[[{"])").size(), 1u);
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(ParseJson(deepest).is_array());
}

TEST_F(JsonSerialization, AValueNestedTooDeepIsRefusedReadingAndWriting) {
  // Builds a chain of nodes, the root counting as the first. Each vector receives a single
  // element, so it never reallocates and the pointer to the newest node stays valid.
  const auto nested = [](int levels) {
    Node root;
    Node* at = &root;
    for (int i = 1; i < levels; ++i) at = &at->Children.emplace_back();
    return root;
  };
  // Each level is an object and an array: the deepest tree that fits, and one more level.
  const Node fits = nested(kMaxJsonDepth / 2);
  EXPECT_EQ(ToJson(fits), ParseJson(SerializeJson(fits)));
  // 129 nodes make 258 levels, past the limit of 256, whereas the 128 nodes above make exactly
  // 256.
  EXPECT_THROW(SerializeJson(nested(kMaxJsonDepth / 2 + 1)), JsonError);
  EXPECT_THROW(SerializeJson(nested(30000)), JsonError);
  // Text deeper than the limit never reaches the reader; a value built in memory may.
  Json deep = Json::object();
  Json* at = &deep;
  for (int i = 0; i < 3000; ++i) {
    // The new "Children" member starts as null, and emplace_back turns it into an array before
    // adding the object.
    at = &(*at)["Children"].emplace_back(Json::object());
  }
  try {
    FromJson<Node>(deep);
    ADD_FAILURE() << "no error";
  } catch (const JsonError& error) {
    EXPECT_EQ(error.Problem(), "nested deeper than 256 levels");
    // With 3000 levels the path grows long, so only its start is compared and printed.
    EXPECT_TRUE(error.Path().starts_with("Children[0].Children[0]")) << error.Path().substr(0, 40);
  }
}

// Pet itself is accepted as a "$type" where Pet is declared, although the writer leaves the name
// out in that case.
TEST_F(JsonSerialization, AConcretePolymorphicMemberReadsTheDeclaredClassWithoutOrNamingItself) {
  const auto e = DeserializeJson<Everything>(
      R"({"PlainPet":{"Name":"a"},"DerivedPet":{"$type":"Pet","Name":"b"}})");
  EXPECT_EQ(typeid(*e.PlainPet), typeid(Pet));
  EXPECT_EQ(typeid(*e.DerivedPet), typeid(Pet));
  EXPECT_EQ(e.DerivedPet->Name, "b");
}

TEST_F(JsonSerialization, WritingAnUnregisteredRuntimeClassThrows) {
  Everything e;
  e.Progress = {std::make_shared<UnregisteredProgress>()};
  try {
    SerializeJson(e);
    ADD_FAILURE() << "no error";
  } catch (const JsonError& error) {
    // Writing reports the path of the failing element just as reading does.
    EXPECT_EQ(error.Path(), "Progress[0]");
  }
}

}  // namespace
}  // namespace platform
