#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/data/i_local_data.hpp"
#include "platform/core/json.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/type_name.hpp"
#include "platform/di/deps.hpp"

namespace framework {

// A record class as a value: its name and how to make, read and write its records. One per
// class, made by Of<T>(); compared by address.
class LocalDataType {
 public:
  template <class T>
  static const LocalDataType& Of() {
    static_assert(std::is_base_of_v<ILocalData, T>, "a record class implements ILocalData");
    static_assert(platform::Reflected<T>, "a record class needs its REFLECT list");
    static const LocalDataType type(platform::TypeName<T>(), &Create<T>, &Parse<T>, &Serialize<T>);
    return type;
  }

  // The record classes of a list, in order.
  template <class... T>
  static std::vector<const LocalDataType*> Of(platform::di::Types<T...>) {
    return {&Of<T>()...};
  }

  // The simple class name, without namespaces or enclosing classes.
  std::string_view Name() const { return name_; }
  // A new record from the parameterless constructor.
  std::shared_ptr<ILocalData> Create() const { return create_(); }
  // A record read from its JSON text; throws platform::JsonError when the text does not parse
  // as this class.
  std::shared_ptr<ILocalData> Parse(std::string_view json) const { return parse_(json); }
  // The record's JSON text (compact). Throws std::invalid_argument for a record of another class.
  std::string Serialize(const ILocalData& record) const { return serialize_(record); }

  LocalDataType(const LocalDataType&) = delete;
  LocalDataType& operator=(const LocalDataType&) = delete;

 private:
  using CreateFn = std::shared_ptr<ILocalData> (*)();
  using ParseFn = std::shared_ptr<ILocalData> (*)(std::string_view);
  using SerializeFn = std::string (*)(const ILocalData&);

  LocalDataType(std::string_view name, CreateFn create, ParseFn parse, SerializeFn serialize)
      : name_(name), create_(create), parse_(parse), serialize_(serialize) {}

  template <class T>
  static std::shared_ptr<ILocalData> Create() {
    return std::make_shared<T>();
  }
  template <class T>
  static std::shared_ptr<ILocalData> Parse(std::string_view json) {
    auto record = std::make_shared<T>();
    platform::FromJsonInto(platform::ParseJson(json), *record);
    return record;
  }
  template <class T>
  static std::string Serialize(const ILocalData& record) {
    const auto* typed = dynamic_cast<const T*>(&record);
    if (typed == nullptr) {
      throw std::invalid_argument("The record is not a " + std::string(platform::TypeName<T>()));
    }
    return platform::SerializeJson(*typed);
  }

  std::string_view name_;
  CreateFn create_;
  ParseFn parse_;
  SerializeFn serialize_;
};

}  // namespace framework
