#pragma once

#include <memory>
#include <vector>

namespace platform::di {

// The constructor parameters of a class, in order: `using Dependencies = Deps<A, B>;` makes the
// container call `T(std::shared_ptr<A>, std::shared_ptr<B>)`. An entry maps to a parameter as
// follows:
//   a class C         -> std::shared_ptr<C>, resolved (or taken from an extra argument)
//   All<I>            -> std::vector<std::shared_ptr<I>>, every registration of I (ResolveAll)
//   Scope             -> std::weak_ptr<Scope>, the scope building the object (held weakly: the
//                        scope owns what it builds)
//   a non-class type  -> the value itself; only an extra argument of Instantiate can supply it
// `using InjectDependencies = Deps<...>;` states the parameters of a `Construct` method in the
// same way; the container calls it after construction and on Scope::Inject.
template <class... T>
struct Deps {};

// The contracts a class is bound as by AsImplementedInterfaces: `using Interfaces = Types<I, J>;`.
template <class... T>
struct Types {};

// A dependency on every registration of I.
template <class I>
struct All {
  using Type = I;
};

}  // namespace platform::di
