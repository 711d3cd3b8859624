/*
 * Registers the converters that turn quest table cells into rewards, conditions, redirect targets,
 * lists of these and tag sets. Constructing a blueprint triggers it, so an instance has to exist
 * before its cells are read.
 */
#include "metagame_screens/quests/tavex_quest_blueprint.hpp"

#include <memory>
#include <mutex>

#include "metagame_screens/quests/hash_set_converter.hpp"
#include "metagame_screens/quests/quest_kinds.hpp"
#include "metagame_screens/quests/quest_object_converter.hpp"
#include "tables/converters/list_generic_converter.hpp"
#include "tables/csv_helper.hpp"

namespace metagame_screens {
namespace {

// The kind lists passed here decide which names a cell may use; a new kind becomes readable once
// it is added to its list.
void RegisterQuestConverters() {
  using tables::CsvHelper;
  using tables::ListGenericConverter;
  CsvHelper::RegisterTypeConverter<std::shared_ptr<IReward>>(
      std::make_shared<QuestObjectConverter<IReward>>(
          QuestKindRegistry<IReward>(QuestRewardKinds{})));
  CsvHelper::RegisterTypeConverter<std::shared_ptr<ICondition>>(
      std::make_shared<QuestObjectConverter<ICondition>>(
          QuestKindRegistry<ICondition>(QuestConditionKinds{})));
  CsvHelper::RegisterTypeConverter<std::shared_ptr<IRedirectTarget>>(
      std::make_shared<QuestObjectConverter<IRedirectTarget>>(
          QuestKindRegistry<IRedirectTarget>(QuestRedirectTargetKinds{})));
  // The list converters are handed this shared cache, which by now holds the converters for the
  // single items.
  auto& cache = CsvHelper::TypeConverterCache();
  CsvHelper::RegisterTypeConverter<std::vector<std::shared_ptr<IReward>>>(
      std::make_shared<ListGenericConverter>(';', cache));
  CsvHelper::RegisterTypeConverter<std::vector<std::shared_ptr<ICondition>>>(
      std::make_shared<ListGenericConverter>(';', cache));
  CsvHelper::RegisterTypeConverter<std::vector<std::shared_ptr<IRedirectTarget>>>(
      std::make_shared<ListGenericConverter>(';', cache));
  CsvHelper::RegisterTypeConverter<std::unordered_set<std::string>>(
      std::make_shared<HashSetConverter>());
}

}  // namespace

TavexQuestBlueprint::TavexQuestBlueprint() {
  static std::once_flag registered;
  // Blueprints constructed at the same time wait here until the first one has finished
  // registering, so none continues with half the converters.
  std::call_once(registered, RegisterQuestConverters);
}

}  // namespace metagame_screens
