/*
 * Creates the progress objects of a quest and stores them as JSON although they are held through a
 * base pointer. A table built from QuestConditionKinds links each progress class to a stored name
 * and a pair of conversion functions. Writing finds its row by the object's dynamic type, reading
 * by the "$type" name, so a condition kind has to be in that list to be saved or loaded.
 */
#include "metagame_screens/quests/tavex_quest_progress.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "framework/di/reflection_extensions.hpp"
#include "metagame_screens/quests/quest_kinds.hpp"
#include "platform/core/type_id.hpp"

namespace metagame_screens {
namespace {

using ProgressPtr = std::shared_ptr<ICondition::IProgress>;

// The progress class of every listed condition kind, by its stored name.
class ProgressKinds {
 public:
  struct Kind {
    // Part of the stored data: if a condition's name changes, entries saved under the old one are
    // rejected by Named.
    std::string name;
    std::function<platform::Json(const ICondition::IProgress&)> write;
    std::function<ProgressPtr(const platform::Json&)> read;
  };

  static const ProgressKinds& Instance() {
    // Built on first use and constant afterwards, so lookups need no locking.
    static const ProgressKinds kinds;
    return kinds;
  }

  const Kind& Of(const ICondition::IProgress& progress) const {
    // The match is on the exact class; a class derived from a listed progress is not found and
    // throws.
    const auto it = byType_.find(platform::DynamicTypeIdOf(progress));
    if (it == byType_.end()) throw platform::JsonError("", "a quest progress of an unlisted kind");
    return kinds_[it->second];
  }
  const Kind& Named(std::string_view name) const {
    const auto it = std::ranges::find(kinds_, name, &Kind::name);
    if (it == kinds_.end()) {
      throw platform::JsonError("$type", fmt::format("unknown quest progress kind \"{}\"", name));
    }
    return *it;
  }

 private:
  ProgressKinds() {
    framework::ReflectionExtensions::ForEachType(QuestConditionKinds{}, [this]<class T>() {
      using Progress = typename T::Progress;
      // The index is taken before the push_back, so it is the position the new row will get: 0 for
      // the first kind, 1 for the second. An index also stays valid when the vector grows, unlike
      // a pointer.
      byType_.emplace(platform::ClassTypeIdOf<Progress>(), kinds_.size());
      std::string name(platform::TypeName<T>());
      name.append(".Progress");
      kinds_.push_back({std::move(name),
                        [](const ICondition::IProgress& progress) {
                          // The cast holds because Of chose this row by the object's exact type.
                          return platform::ToJson(static_cast<const Progress&>(progress));
                        },
                        [](const platform::Json& json) -> ProgressPtr {
                          auto progress = std::make_shared<Progress>();
                          platform::FromJsonInto(json, *progress);
                          return progress;
                        }});
    });
  }

  std::vector<Kind> kinds_;
  std::unordered_map<platform::TypeId, std::size_t> byType_;
};

// Keeps the order and length of the condition list, so progress i belongs to condition i; the
// controller throws when the lengths differ.
TavexQuestProgress::ProgressList SetupAll(const std::vector<std::shared_ptr<ICondition>>& list) {
  TavexQuestProgress::ProgressList progresses;
  progresses.reserve(list.size());
  for (const auto& condition : list) progresses.push_back(condition->SetupProgress());
  return progresses;
}

}  // namespace

TavexQuestProgress::Quest::Quest(const QuestRecord& record)
    : StartProgress(SetupAll(record.StartConditions)),
      ShowProgress(SetupAll(record.ShowConditions)),
      CompleteProgress(SetupAll(record.CompleteConditions)),
      ResetProgress(SetupAll(record.ResetConditions)) {
  // The flags are combined with OR, so a record with neither start nor show conditions begins with
  // both.
  if (StartProgress.empty()) Status = Status | QuestStatus::Started;
  if (ShowProgress.empty()) Status = Status | QuestStatus::Shown;
}

}  // namespace metagame_screens

platform::Json platform::JsonAdapter<metagame_screens::ProgressPtr>::Write(
    const metagame_screens::ProgressPtr& progress) {
  // A null progress is stored as JSON null, and Read turns that back into a null pointer.
  if (!progress) return nullptr;
  const auto& kind = metagame_screens::ProgressKinds::Instance().Of(*progress);
  Json json = Json::object();
  json["$type"] = kind.name;
  const Json members = kind.write(*progress);
  // The members sit beside "$type" in one flat object, so a progress class must not have a member
  // of that name: it would overwrite the kind.
  for (const auto& [key, value] : members.items()) json[key] = value;
  return json;
}

void platform::JsonAdapter<metagame_screens::ProgressPtr>::Read(
    const Json& json, metagame_screens::ProgressPtr& progress) {
  if (json.is_null()) {
    progress.reset();
    return;
  }
  const auto type = json.find("$type");
  // These checks must precede get_ref, which needs a string value.
  if (!json.is_object() || type == json.end() || !type->is_string()) {
    throw JsonError("", "a quest progress needs its \"$type\"");
  }
  progress = metagame_screens::ProgressKinds::Instance()
                 .Named(type->get_ref<const std::string&>())
                 .read(json);
}
