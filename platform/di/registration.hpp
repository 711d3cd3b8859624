#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/disposable.hpp"
#include "platform/core/type_id.hpp"
#include "platform/di/lifetime.hpp"

namespace platform::di {

class Scope;

namespace detail {

// Turns a pointer to the registered class into a pointer to one of its contracts.
using Upcast = void* (*)(void*);
using ToDisposable = IDisposable* (*)(void*);

template <class From, class To>
void* UpcastTo(void* object) {
  return static_cast<To*>(static_cast<From*>(object));
}

template <class From>
IDisposable* DisposableOf(void* object) {
  return static_cast<IDisposable*>(static_cast<From*>(object));
}

// One registration: how its objects are made, how long they live and what they are bound as.
struct Registration {
  TypeId type;
  Lifetime lifetime = Lifetime::Singleton;
  bool isInstance = false;  // a given object: never built, never disposed by the container
  std::function<std::shared_ptr<void>(Scope&)> create;
  Upcast self = nullptr;
  std::vector<std::pair<TypeId, Upcast>> contracts;  // empty: bound as its own class
  ToDisposable disposable = nullptr;                 // set when bound as IDisposable
  std::shared_ptr<void> instance;                    // the single or given object, once known
};

struct Binding {
  Registration* registration;
  Upcast upcast;
};

}  // namespace detail
}  // namespace platform::di
