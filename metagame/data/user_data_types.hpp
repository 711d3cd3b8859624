#pragma once

#include <memory>
#include <vector>

#include "framework/data/i_local_data.hpp"
#include "framework/data/local_data_type.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Every record class of the program, in discovery order, with how to reach its live instance
// in the container and how to copy a loaded record into it.
class UserDataTypes {
 public:
  struct Entry {
    const framework::LocalDataType* type;
    // The container's single instance of the class.
    std::shared_ptr<framework::ILocalData> (*resolve)(framework::IDependencyContainer& container);
    // Copies every stored member of `from` into `to`, both of the class.
    void (*assign)(const framework::ILocalData& from, framework::ILocalData& to);
  };

  template <class... T>
  static std::shared_ptr<UserDataTypes> Of(platform::di::Types<T...>) {
    auto types = std::make_shared<UserDataTypes>();
    (types->entries_.push_back(Entry{&framework::LocalDataType::Of<T>(), &Resolve<T>, &Assign<T>}),
     ...);
    return types;
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  template <class T>
  static std::shared_ptr<framework::ILocalData> Resolve(
      framework::IDependencyContainer& container) {
    return container.Resolve<T>();
  }
  template <class T>
  static void Assign(const framework::ILocalData& from, framework::ILocalData& to) {
    platform::CopyFields(dynamic_cast<const T&>(from), dynamic_cast<T&>(to));
  }

  std::vector<Entry> entries_;
};

}  // namespace metagame
