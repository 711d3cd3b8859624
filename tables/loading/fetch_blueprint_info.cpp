/*
 * Gets the table service's answer over HTTP and turns its JSON text into a BlueprintInfoData.
 * GetBlueprintInfo awaits the request and hands the body to ParseBlueprintInfo, whose helpers look
 * members up without regard to letter case. A bad response and a bad shape both end as exceptions
 * in one handler, after which the stored record is loaded.
 */
#include "tables/loading/fetch_blueprint_info.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/console.hpp"

namespace tables {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // With both end iterators given, texts of different length are unequal, so "Url" does not match
  // "UrlBase". The characters are taken as unsigned because std::tolower is undefined for negative
  // values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// The first member of `object` named `name` in any letter case, or null.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
  // nlohmann::json keeps members sorted by key, so "first" means key order and not text order: of
  // "url" and "URL", "URL" is returned.
  for (const auto& [key, value] : object.items()) {
    if (EqualsIgnoreCase(key, name)) return &value;
  }
  return nullptr;
}

const nlohmann::json& ObjectMember(const nlohmann::json& object, std::string_view name) {
  const nlohmann::json* member = Member(object, name);
  if (member == nullptr || !member->is_object()) {
    throw std::runtime_error("The blueprint info has no \"" + std::string(name) + "\" object");
  }
  return *member;
}

void ReadText(const nlohmann::json& object, std::string_view name, std::string& into) {
  const nlohmann::json* member = Member(object, name);
  // An absent or null member leaves `into` as it was, so the record keeps its default there.
  if (member == nullptr || member->is_null()) return;
  if (!member->is_string()) {
    throw std::runtime_error("The blueprint info's \"" + std::string(name) + "\" is not text");
  }
  into = member->get<std::string>();
}

}  // namespace

FetchBlueprintInfo::FetchBlueprintInfo(
    std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices,
    std::shared_ptr<platform::net::IHttpClient> httpClient)
    : handleUserDataServices_(std::move(handleUserDataServices)),
      httpClient_(std::move(httpClient)) {}

BlueprintInfoData FetchBlueprintInfo::ParseBlueprintInfo(std::string_view answer) {
  const nlohmann::json document = nlohmann::json::parse(answer);
  if (!document.is_object()) throw std::runtime_error("The blueprint info is not an object");
  // This reference points into `document`, which therefore has to live until both texts are copied
  // out.
  const nlohmann::json& blueprint = ObjectMember(ObjectMember(document, "data"), "blueprint");
  BlueprintInfoData info;
  ReadText(blueprint, "Url", info.Url);
  ReadText(blueprint, "Hash", info.Hash);
  return info;
}

platform::Task<std::shared_ptr<BlueprintInfoData>> FetchBlueprintInfo::GetBlueprintInfo(
    std::string fetchUri) {
  const platform::net::HttpResponse response = co_await httpClient_->GetText(std::move(fetchUri));
  try {
    if (!response.Succeeded) throw std::runtime_error(response.Error);
    co_return std::make_shared<BlueprintInfoData>(ParseBlueprintInfo(response.Body));
  } catch (const std::exception& e) {
    platform::Console::LogError(e.what());
  }
  // Placed after the handler because C++ does not allow co_await inside a catch block.
  co_return co_await handleUserDataServices_->Load<BlueprintInfoData>();
}

}  // namespace tables
