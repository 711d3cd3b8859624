/*
 * Tests reading sequences both through the asset catalogue, from content files, and straight from
 * JSON text. A few small track, clip and marker classes stand for the registered ones, each with
 * at most one field of its own. The cases cover field values, time order, blending, the derived
 * duration and the path an error reports.
 */
#include "platform/media/sequencer/sequence_types.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/testing/test_loop.hpp"
#include "platform/media/sequencer/sequence_loader.hpp"
#include "platform/media/sequencer/sequence_types_json.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace platform::media {
namespace {

// The reflected `to` is read from the clip's own object, beside "start" and "duration". The
// behaviour may be null because nothing here plays a sequence.
struct FadeClip : ClipAsset {
  float to = 0;
  std::unique_ptr<PlayableBehaviour> CreateBehaviour(Director&) const override { return nullptr; }
};
REFLECT(FadeClip, to);
struct FadeTrack : Track {
  using ClipType = FadeClip;
  std::string color;
};
REFLECT(FadeTrack, color);
struct Cue : Marker {
  std::string text;
};
REFLECT(Cue, text);
// Having no ClipType, it registers without a clip factory, which the "holds no clips" case below
// relies on.
struct CueTrack : Track {};

// Registration uses the simple class names, so the JSON here says "FadeTrack", "CueTrack" and
// "Cue".
std::shared_ptr<const SequenceTypes> SharedTypes() {
  auto types = std::make_shared<SequenceTypes>();
  types->RegisterTrack<FadeTrack>();
  types->RegisterTrack<CueTrack>();
  types->RegisterMarker<Cue>();
  return types;
}

const std::filesystem::path kContent =
    std::filesystem::path(BRAMBLET_TESTDATA_DIR) / "testdata/content";

TEST(SequenceTypes, TheCatalogueLoadsSequenceFilesWithTracksClipsAndMarkersInTimeOrder) {
  TestLoop loop;
  auto loaders = storage::AssetLoaderRegistry::WithDefaults();
  RegisterSequenceLoader(loaders, SharedTypes());
  storage::AssetCatalogue catalogue(storage::CatalogueIndex::Load(kContent), loaders, loop);

  auto handle = catalogue.LoadAsset("Intro");
  handle.WaitForCompletion();
  auto sequence = handle.Result<SequenceAsset>();
  ASSERT_TRUE(sequence);
  // The last clip and the last marker both stop at 2.0, so 2.5 can only come from the file's own
  // duration.
  EXPECT_EQ(sequence->Duration(), 2.5);
  ASSERT_EQ(sequence->Tracks().size(), 2u);

  auto& fade = dynamic_cast<FadeTrack&>(*sequence->FindTrack("Fade"));
  EXPECT_EQ(fade.color, "black");
  ASSERT_EQ(fade.Clips().size(), 2u);
  const SequenceClip& in = fade.Clips()[0];
  const SequenceClip& out = fade.Clips()[1];
  EXPECT_EQ(in.DisplayName(), "in");
  EXPECT_EQ(in.AssetAs<FadeClip>()->to, 1);
  EXPECT_EQ(out.Start(), 1.0);
  EXPECT_EQ(out.End(), 2.0);
  // The clip runs from 1.0 to 2.0. Half weight at 1.25 and 1.875 puts the blend-in at 1.0 to 1.5
  // and the blend-out at 1.75 to 2.0, with full weight between them.
  EXPECT_EQ(out.WeightAt(1.25), 0.5f);  // half way through the blend-in
  EXPECT_EQ(out.WeightAt(1.6), 1.0f);
  EXPECT_EQ(out.WeightAt(1.875), 0.5f);  // half way through the blend-out
  // A clip's start is inside it and its end is not, so at 1.0 exactly one of the two neighbours is
  // active.
  EXPECT_TRUE(in.IsActiveAt(0, 2.5));
  EXPECT_FALSE(in.IsActiveAt(1.0, 2.5));  // the next clip's
  EXPECT_TRUE(out.IsActiveAt(1.0, 2.5));

  const auto markers = sequence->FindTrack("Cues")->Markers();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(dynamic_cast<const Cue&>(*markers[0]).text, "hello");
  EXPECT_EQ(markers[1]->Time(), 2.0);

  auto broken = catalogue.LoadAsset("Broken");
  broken.WaitForCompletion();
  // A malformed file fails the handle instead of throwing out of the wait. The message is searched
  // rather than compared, since the loader puts the file's name in front of the path.
  EXPECT_TRUE(broken.Failed());
  EXPECT_NE(broken.Error().find("tracks[0].clips[0].duration"), std::string::npos);
}

TEST(SequenceTypes, WithoutADurationASequenceLastsToItsLastClipOrMarker) {
  auto sequence = SharedTypes()->Read(ParseJson(R"({"tracks": [
      {"type": "FadeTrack", "clips": [{"start": 0.5, "duration": 1}]},
      {"type": "CueTrack", "markers": [{"type": "Cue", "time": 1.75}]}]})"));
  // The clip ends at 0.5 + 1 = 1.5, so the marker at 1.75 decides. With neither clips nor markers
  // the duration is 0.
  EXPECT_EQ(sequence->Duration(), 1.75);
  EXPECT_EQ(SharedTypes()->Read(ParseJson("{}"))->Duration(), 0);
}

TEST(SequenceTypes, MalformedFilesNameTheMemberAtFault) {
  struct Case {
    const char* json;
    const char* path;
    const char* problem;
  };
  // An empty path means the root value itself. An empty problem leaves the wording unchecked, as
  // for "to", whose message comes from the general field reader and not from the sequence reader.
  const Case cases[] = {
      {R"([])", "", "expected an object"},
      {R"({"tracks": {}})", "tracks", "expected an array"},
      {R"({"tracks": [{"name": "x"}]})", "tracks[0].type", "missing"},
      {R"({"tracks": [{"type": "Unknown"}]})", "tracks[0].type", "unknown track type Unknown"},
      {R"({"tracks": [{"type": "CueTrack", "clips": [{"start": 0, "duration": 1}]}]})",
       "tracks[0].clips[0]", "track type CueTrack holds no clips"},
      {R"({"tracks": [{"type": "FadeTrack", "clips": [{"start": "0", "duration": 1}]}]})",
       "tracks[0].clips[0].start", "expected a number"},
      {R"({"tracks": [{"type": "FadeTrack", "clips": [{"start": 0, "duration": 1, "to": "x"}]}]})",
       "tracks[0].clips[0].to", ""},
      {R"({"tracks": [{"type": "CueTrack", "markers": [{"type": "Cue"}]}]})",
       "tracks[0].markers[0].time", "missing"},
      {R"({"tracks": [{"type": "CueTrack", "markers": [{"type": "Other", "time": 0}]}]})",
       "tracks[0].markers[0].type", "unknown marker type Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      SharedTypes()->Read(ParseJson(c.json));
      // Reached only when the read succeeds, which would otherwise let a case pass unnoticed.
      ADD_FAILURE() << "read without error";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.Path(), c.path);
      if (*c.problem) {
        EXPECT_EQ(e.Problem(), c.problem);
      }
    }
  }
}

}  // namespace
}  // namespace platform::media
