/*
 * Finds and plays the sequences of a level. A request by type is first resolved to a director, and
 * only then is everything stopped and the chosen one started. A request that cannot be met
 * therefore throws while the current sequence is still untouched. The overload that takes a
 * director stops nothing by itself.
 */
#include "game_screens/flow/level/level_cutscene_view.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace game_screens::flow {
namespace {

// Turns an empty reference into an exception that names the gap, such as "Phase 0 has no loop
// sequence".
template <class T>
T& Required(const platform::Ref<T>& director, const char* what, int phase) {
  if (!director) throw std::out_of_range(fmt::format("Phase {} has no {} sequence", phase, what));
  return *director;
}

}  // namespace

void LevelCutsceneView::PlayCutScene(CutsceneDirector* director) {
  if (director == nullptr) return;
  director->SetActive(true);
  director->Play();
}

void LevelCutsceneView::StopCutScene(CutsceneDirector* director) {
  // Null is accepted because DisableAllCutScenes passes every slot of a phase, filled or not.
  if (director == nullptr) return;
  director->Stop();
  director->SetActive(false);
}

void LevelCutsceneView::DisableAllCutScenes() {
  for (const auto& [phase, cutscene] : cutsceneList) {
    StopCutScene(cutscene.introCutSceneDirector.Get());
    StopCutScene(cutscene.loopCutsceneDirector.Get());
    StopCutScene(cutscene.outroCutsceneDirector.Get());
    for (const auto& branch : cutscene.selectableCutsceneList) StopCutScene(branch.Get());
  }
}

void LevelCutsceneView::PlayCutScene(CutSceneType type, int optionIndex, int phase,
                                     game::CutSceneOption option) {
  const auto found = cutsceneList.find(phase);
  if (found == cutsceneList.end()) {
    throw std::out_of_range(fmt::format("The level has no cutscene phase {}", phase));
  }
  const LevelCutscene& cutscene = found->second;
  CutsceneDirector* director = nullptr;
  switch (type) {
    case CutSceneType::Intro:
      director = &Required(cutscene.introCutSceneDirector, "intro", phase);
      break;
    case CutSceneType::Loop:
      director = &Required(cutscene.loopCutsceneDirector, "loop", phase);
      break;
    case CutSceneType::Outro:
      director = &Required(cutscene.outroCutsceneDirector, "outro", phase);
      break;
    case CutSceneType::Selectable: {
      // Counts only set branches of the wanted kind. With a list of Good, another kind, Good and
      // optionIndex 1, the first Good is number 0, the second entry is passed over, and the third
      // is number 1 and is chosen.
      int index = 0;
      for (const auto& branch : cutscene.selectableCutsceneList) {
        if (!branch || branch->CutSceneConfig().option != option) continue;
        if (index++ == optionIndex) director = branch.Get();
      }
      if (director == nullptr) {
        throw std::out_of_range(fmt::format("Phase {} has no branch {} of option {}", phase,
                                            optionIndex, static_cast<int>(option)));
      }
      break;
    }
    default:
      throw std::out_of_range(
          "Specified argument was out of the range of valid values. (Parameter 'type')");
  }
  // This must come before the start, as it would also stop the chosen director.
  DisableAllCutScenes();
  PlayCutScene(director);
}

}  // namespace game_screens::flow
