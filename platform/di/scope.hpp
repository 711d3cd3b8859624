#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/disposable.hpp"
#include "platform/core/type_id.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/entry_points.hpp"
#include "platform/di/registration.hpp"
#include "platform/di/resolution_error.hpp"

namespace platform::di {

class ContainerBuilder;

template <class T>
concept HasDependencies = requires {
  typename T::Dependencies;
};

template <class T>
concept HasInjectDependencies = requires {
  typename T::InjectDependencies;
};

namespace detail {

template <class D>
struct Parameter {
  using Type = std::conditional_t<std::is_class_v<D>, std::shared_ptr<D>, D>;
};
template <class I>
struct Parameter<All<I>> {
  using Type = std::vector<std::shared_ptr<I>>;
};
template <>
struct Parameter<Scope> {
  using Type = std::weak_ptr<Scope>;
};

template <class D, class A>
struct Accepts : std::bool_constant<!std::is_class_v<D> && std::is_same_v<D, A>> {};
template <class D, class A>
struct Accepts<D, std::shared_ptr<A>>
    : std::bool_constant<std::is_class_v<D> && std::is_convertible_v<A*, D*>> {};

template <class T>
struct IsAll : std::false_type {};
template <class I>
struct IsAll<All<I>> : std::true_type {};

}  // namespace detail

// One scope of the container: the root (project) scope built by ContainerBuilder::Build, or a
// child made with CreateChild that resolves through its ancestors. Main thread only.
//
// Resolution: the last registration of a contract in this scope, else in the nearest ancestor.
// A Singleton is built in the scope that registered it, a Scoped or Transient one in the scope
// that resolves it. The scope owns the objects it built; those registered as IDisposable are
// disposed with it, in reverse build order, after its children.
class Scope : public std::enable_shared_from_this<Scope> {
 public:
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // Throws ResolutionError naming T when T is registered nowhere.
  template <class T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(Resolve(TypeIdOf<T>()));
  }

  // Null when T is registered nowhere; a registered T that cannot be built still throws.
  template <class T>
  std::shared_ptr<T> TryResolve() {
    return std::static_pointer_cast<T>(TryResolve(TypeIdOf<T>()));
  }

  // Every registration of T made in this scope, in registration order, followed by the Scoped
  // and Transient ones of its ancestors (nearest first), built anew for this scope. An ancestor's
  // single instances are left out: each belongs to the scope that registered it.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll() {
    auto objects = ResolveAll(TypeIdOf<T>());
    std::vector<std::shared_ptr<T>> result;
    result.reserve(objects.size());
    for (auto& object : objects) result.push_back(std::static_pointer_cast<T>(std::move(object)));
    return result;
  }

  // Builds a T that need not be registered, from T::Dependencies. Each constructor parameter
  // takes the first extra argument that fits it (a non-null std::shared_ptr convertible to it,
  // or a value of exactly its type) before the scope is asked. The object is not owned by the
  // scope. T::InjectDependencies, when stated, are injected afterwards.
  template <class T, class... Args>
  std::shared_ptr<T> Instantiate(const Args&... extra);

  // Calls object.Construct(...) with T::InjectDependencies; nothing when T states none.
  template <class T>
  void Inject(T& object);

  // Type-erased forms: the object is given as a pointer to the contract.
  std::shared_ptr<void> Resolve(TypeId contract);
  std::shared_ptr<void> TryResolve(TypeId contract);
  std::vector<std::shared_ptr<void>> ResolveAll(TypeId contract);

  // A child scope with the registrations `configure` adds. It resolves through this scope and
  // is disposed before it.
  std::shared_ptr<Scope> CreateChild(const std::function<void(ContainerBuilder&)>& configure = {});
  const std::shared_ptr<Scope>& Parent() const { return parent_; }

  // Entry points, fixed when the scope is built (after its build callbacks): the objects
  // registered under IStartEntryPoint, ITickEntryPoint, ... by the ResolveAll rule. Start runs
  // once; the first tick starts the scope if nobody did. An entry point that throws is reported
  // to the console and the next one runs.
  void Start();
  void Tick();
  void LateTick();
  void FixedTick();

  // Disposes the children, then the objects this scope built that are registered as
  // IDisposable (last built first), then lets go of everything it holds. Idempotent; any
  // resolution afterwards throws. A scope that is destroyed disposes itself.
  void Dispose();
  bool IsDisposed() const { return state_ == State::Disposed; }

 private:
  friend class ContainerBuilder;

  enum class State { Alive, Disposing, Disposed };

  struct Owned {
    std::shared_ptr<void> object;
    IDisposable* disposable;
  };

  // Marks an object under construction; finds cycles and names the chain in errors.
  class BuildFrame {
   public:
    BuildFrame(const detail::Registration* registration, const Scope* scope, TypeId type);
    ~BuildFrame();
    BuildFrame(const BuildFrame&) = delete;
    BuildFrame& operator=(const BuildFrame&) = delete;
  };

  Scope(std::shared_ptr<Scope> parent,
        std::vector<std::unique_ptr<detail::Registration>> registrations);

  template <class T, class... Args>
  std::shared_ptr<T> Construct(const Args&... extra);
  template <class T, class... D, class... Args>
  std::shared_ptr<T> ConstructWith(Deps<D...>*, const Args&... extra);
  template <class T, class... D>
  void InjectWith(T& object, Deps<D...>*);
  template <class D, class... Args>
  typename detail::Parameter<D>::Type Argument(const Args&... extra);

  const std::vector<detail::Binding>* Bindings(TypeId contract) const;
  std::shared_ptr<void> Instance(detail::Registration& registration, Scope& owner);
  std::shared_ptr<void> Create(detail::Registration& registration);
  void CheckAlive(TypeId contract) const;
  void CollectEntryPoints();
  template <class E>
  void Run(std::vector<std::shared_ptr<E>>& entries, void (E::*call)());

  std::shared_ptr<Scope> parent_;
  std::vector<std::weak_ptr<Scope>> children_;
  std::vector<std::unique_ptr<detail::Registration>> registrations_;
  std::vector<std::vector<detail::Binding>> contracts_;  // by TypeId::Index()
  std::unordered_map<const detail::Registration*, std::shared_ptr<void>> scoped_;
  std::vector<Owned> owned_;
  std::vector<std::shared_ptr<IStartEntryPoint>> startables_;
  std::vector<std::shared_ptr<ITickEntryPoint>> tickables_;
  std::vector<std::shared_ptr<ILateTickEntryPoint>> lateTickables_;
  std::vector<std::shared_ptr<IFixedTickEntryPoint>> fixedTickables_;
  State state_ = State::Alive;
  bool started_ = false;
};

template <class T, class... Args>
std::shared_ptr<T> Scope::Instantiate(const Args&... extra) {
  BuildFrame frame(nullptr, this, TypeIdOf<T>());
  return Construct<T>(extra...);
}

template <class T>
void Scope::Inject(T& object) {
  if constexpr (HasInjectDependencies<T>) {
    InjectWith(object, static_cast<typename T::InjectDependencies*>(nullptr));
  }
}

template <class T, class... Args>
std::shared_ptr<T> Scope::Construct(const Args&... extra) {
  static_assert(!std::is_abstract_v<T>, "an abstract class cannot be built");
  std::shared_ptr<T> object;
  if constexpr (HasDependencies<T>) {
    object = ConstructWith<T>(static_cast<typename T::Dependencies*>(nullptr), extra...);
  } else {
    object = std::make_shared<T>();
  }
  Inject(*object);
  return object;
}

template <class T, class... D, class... Args>
std::shared_ptr<T> Scope::ConstructWith(Deps<D...>*, const Args&... extra) {
  // A braced list resolves the parameters left to right, so build order is declaration order.
  std::tuple<typename detail::Parameter<D>::Type...> parameters{Argument<D>(extra...)...};
  return std::apply(
      [](auto&&... p) { return std::make_shared<T>(std::forward<decltype(p)>(p)...); },
      std::move(parameters));
}

template <class T, class... D>
void Scope::InjectWith(T& object, Deps<D...>*) {
  std::tuple<typename detail::Parameter<D>::Type...> parameters{Argument<D>()...};
  std::apply([&object](auto&&... p) { object.Construct(std::forward<decltype(p)>(p)...); },
             std::move(parameters));
}

template <class D, class... Args>
typename detail::Parameter<D>::Type Scope::Argument(const Args&... extra) {
  if constexpr (detail::IsAll<D>::value) {
    return ResolveAll<typename D::Type>();
  } else if constexpr (std::is_same_v<D, Scope>) {
    return weak_from_this();
  } else if constexpr (std::is_class_v<D>) {
    std::shared_ptr<D> found;
    (
        [&](const auto& argument) {
          if constexpr (detail::Accepts<D, std::decay_t<decltype(argument)>>::value) {
            if (!found && argument) found = argument;
          }
        }(extra),
        ...);
    return found ? std::move(found) : Resolve<D>();
  } else {
    static_assert((detail::Accepts<D, Args>::value || ...),
                  "a value dependency must be given as an extra argument of Instantiate");
    std::optional<D> found;
    (
        [&](const auto& argument) {
          if constexpr (detail::Accepts<D, std::decay_t<decltype(argument)>>::value) {
            if (!found) found = argument;
          }
        }(extra),
        ...);
    return *found;
  }
}

}  // namespace platform::di
