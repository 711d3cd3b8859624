/*
 * Finds the registration behind a contract, builds or reuses its object and tears everything down
 * with the scope. A lookup climbs from the asking scope through its parents; the registration's
 * lifetime then decides which scope builds the object and where it is kept. Registered objects are
 * built through Create, whose frame on a per-thread stack turns a cycle into an error instead of
 * endless recursion. CollectEntryPoints must have filled the entry point lists before Start or a
 * tick finds anything to call.
 */
#include "platform/di/scope.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/console.hpp"
#include "platform/di/container_builder.hpp"

namespace platform::di {
namespace {

// The registration is null for an object made by Instantiate: it shows up in error chains but
// never counts as a repeat.
struct Frame {
  const detail::Registration* registration;
  const Scope* scope;
  TypeId type;
};

// The objects under construction on this thread, outermost first.
thread_local std::vector<Frame> buildStack;

std::string Chain(std::vector<Frame>::const_iterator begin,
                  std::vector<Frame>::const_iterator end) {
  std::string text;
  for (auto it = begin; it != end; ++it) {
    if (!text.empty()) text += " -> ";
    text += it->type.Name();
  }
  return text;
}

}  // namespace

// The same registration under construction in two scopes means two objects, so only the pair of
// registration and scope makes a cycle. With X, A and B on the stack, asking for A again reports
// "A -> B -> A" and leaves out X, which merely led there. The throw comes before the push, because
// no destructor would run to pop the frame.
Scope::BuildFrame::BuildFrame(const detail::Registration* registration, const Scope* scope,
                              TypeId type) {
  if (registration != nullptr) {
    auto repeated = std::find_if(buildStack.begin(), buildStack.end(), [&](const Frame& f) {
      return f.registration == registration && f.scope == scope;
    });
    if (repeated != buildStack.end()) {
      throw ResolutionError(fmt::format("Circular dependency: {} -> {}",
                                        Chain(repeated, buildStack.end()), type.Name()));
    }
  }
  buildStack.push_back({registration, scope, type});
}

Scope::BuildFrame::~BuildFrame() { buildStack.pop_back(); }

// Bindings point into the registrations, which stay at fixed addresses behind unique_ptr. They are
// added in registration order, which lets TryResolve take the last one as the winner.
Scope::Scope(std::shared_ptr<Scope> parent,
             std::vector<std::unique_ptr<detail::Registration>> registrations)
    : parent_(std::move(parent)), registrations_(std::move(registrations)) {
  auto bind = [this](detail::Registration& registration, TypeId contract, detail::Upcast upcast) {
    // The table is indexed directly: index 7 in a table of 3 grows it to 8 slots, and the unused
    // ones stay empty.
    if (contracts_.size() <= contract.Index()) contracts_.resize(contract.Index() + 1);
    contracts_[contract.Index()].push_back({&registration, upcast});
  };
  for (auto& registration : registrations_) {
    if (registration->contracts.empty()) {
      bind(*registration, registration->type, registration->self);
    }
    for (auto [contract, upcast] : registration->contracts) bind(*registration, contract, upcast);
  }
}

Scope::~Scope() { Dispose(); }

// An index past the table and an empty slot both give null, so a non-null result has at least one
// binding and back() is valid on it.
const std::vector<detail::Binding>* Scope::Bindings(TypeId contract) const {
  if (contract.Index() >= contracts_.size()) return nullptr;
  const auto& bindings = contracts_[contract.Index()];
  return bindings.empty() ? nullptr : &bindings;
}

// Disposing still passes, since an object may resolve services from within its Dispose.
void Scope::CheckAlive(TypeId contract) const {
  if (state_ == State::Disposed) {
    throw ResolutionError(
        fmt::format("Cannot resolve {}: its scope has been disposed", contract.Name()));
  }
}

std::shared_ptr<void> Scope::Create(detail::Registration& registration) {
  BuildFrame frame(&registration, this, registration.type);
  auto object = registration.create(*this);
  if (!object) {
    throw ResolutionError(
        fmt::format("The factory of {} returned no object", registration.type.Name()));
  }
  // Dependencies built by this scope during the call above are already in the list, so emptying it
  // from the back disposes this object before them. The entry also keeps a Transient object alive
  // until the scope is disposed.
  if (registration.disposable != nullptr) {
    owned_.push_back({object, registration.disposable(object.get())});
  }
  return object;
}

// `this` is the resolving scope, `owner` the scope that holds the registration.
std::shared_ptr<void> Scope::Instance(detail::Registration& registration, Scope& owner) {
  switch (registration.lifetime) {
    case Lifetime::Singleton:
      // Building through the owner keeps a child's overrides out of a shared object. If Create
      // throws, nothing is stored and the next resolution tries again.
      if (!registration.instance) registration.instance = owner.Create(registration);
      return registration.instance;
    case Lifetime::Scoped: {
      if (auto it = scoped_.find(&registration); it != scoped_.end()) return it->second;
      // The map is searched again by the insertion rather than through the old iterator, because
      // Create may add other scoped objects to it.
      auto object = Create(registration);
      scoped_.emplace(&registration, object);
      return object;
    }
    case Lifetime::Transient:
      return Create(registration);
  }
  return nullptr;
}

std::shared_ptr<void> Scope::TryResolve(TypeId contract) {
  CheckAlive(contract);
  for (Scope* scope = this; scope != nullptr; scope = scope->parent_.get()) {
    if (const auto* bindings = scope->Bindings(contract)) {
      const auto& binding = bindings->back();
      auto object = Instance(*binding.registration, *scope);
      // A base may sit at another address than the whole object, so the pointer is adjusted first.
      // The result then shares ownership of the whole object while pointing at the contract.
      void* pointer = binding.upcast(object.get());
      return std::shared_ptr<void>(std::move(object), pointer);
    }
  }
  return nullptr;
}

std::shared_ptr<void> Scope::Resolve(TypeId contract) {
  if (auto object = TryResolve(contract)) return object;
  std::string message = fmt::format("No registration for {}", contract.Name());
  if (!buildStack.empty()) {
    message += ", needed while building " + Chain(buildStack.begin(), buildStack.end());
  }
  throw ResolutionError(message);
}

std::vector<std::shared_ptr<void>> Scope::ResolveAll(TypeId contract) {
  CheckAlive(contract);
  std::vector<std::shared_ptr<void>> result;
  auto add = [&](const detail::Binding& binding, Scope& owner) {
    auto object = Instance(*binding.registration, owner);
    void* pointer = binding.upcast(object.get());
    result.emplace_back(std::move(object), pointer);
  };
  if (const auto* own = Bindings(contract)) {
    for (const auto& binding : *own) add(binding, *this);
  }
  for (Scope* scope = parent_.get(); scope != nullptr; scope = scope->parent_.get()) {
    const auto* bindings = scope->Bindings(contract);
    if (bindings == nullptr) continue;
    for (const auto& binding : *bindings) {
      // Each remaining binding is instantiated by the asking scope, so a Scoped one comes from
      // this scope's own map.
      if (binding.registration->lifetime != Lifetime::Singleton) add(binding, *scope);
    }
  }
  return result;
}

std::shared_ptr<Scope> Scope::CreateChild(const std::function<void(ContainerBuilder&)>& configure) {
  // Disposing is refused too: adding to the child list would invalidate the iterators of the loop
  // in Dispose.
  if (state_ != State::Alive) throw ResolutionError("Cannot create a child of a disposed scope");
  ContainerBuilder builder;
  if (configure) configure(builder);
  auto child = builder.Build(shared_from_this());
  // Children are held weakly, so dropped ones leave dead entries that are cleared here.
  std::erase_if(children_, [](const std::weak_ptr<Scope>& c) { return c.expired(); });
  children_.push_back(child);
  return child;
}

// Each list is resolved separately. A Singleton or Scoped object bound to several contracts is the
// same object in each list, while a Transient one is built once per contract.
void Scope::CollectEntryPoints() {
  startables_ = ResolveAll<IStartEntryPoint>();
  tickables_ = ResolveAll<ITickEntryPoint>();
  lateTickables_ = ResolveAll<ILateTickEntryPoint>();
  fixedTickables_ = ResolveAll<IFixedTickEntryPoint>();
}

template <class E>
void Scope::Run(std::vector<std::shared_ptr<E>>& entries, void (E::*call)()) {
  // By index and with a copy: an entry point may dispose this scope while it runs.
  for (std::size_t i = 0; i < entries.size() && state_ == State::Alive; ++i) {
    auto entry = entries[i];
    try {
      ((*entry).*call)();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
}

void Scope::Start() {
  if (started_ || state_ != State::Alive) return;
  // Set before the calls, so an entry point that ticks the scope from its Start does not start it
  // again.
  started_ = true;
  Run(startables_, &IStartEntryPoint::Start);
}

void Scope::Tick() {
  Start();
  Run(tickables_, &ITickEntryPoint::Tick);
}

void Scope::LateTick() {
  Start();
  Run(lateTickables_, &ILateTickEntryPoint::LateTick);
}

void Scope::FixedTick() {
  Start();
  Run(fixedTickables_, &IFixedTickEntryPoint::FixedTick);
}

void Scope::Dispose() {
  if (state_ != State::Alive) return;
  // Set first, so a nested Dispose returns at once and Run stops before its next entry.
  state_ = State::Disposing;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (auto child = it->lock()) child->Dispose();
  }
  // Popped one by one: a Dispose may still resolve, and what it builds is disposed too.
  while (!owned_.empty()) {
    // Taken off the list before the call, because a Dispose that builds something may reallocate
    // the list.
    Owned owned = std::move(owned_.back());
    owned_.pop_back();
    try {
      owned.disposable->Dispose();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  state_ = State::Disposed;
  // Released after the state is final, so destructors that reach back find a disposed scope;
  // the entry points go first, the link to the parent last.
  auto parent = std::move(parent_);
  // Locals are destroyed in reverse order of declaration, which gives the release order described
  // above; reordering these lines would change it.
  auto registrations = std::move(registrations_);
  auto contracts = std::move(contracts_);
  auto scoped = std::move(scoped_);
  auto entryPoints = std::make_tuple(std::move(startables_), std::move(tickables_),
                                     std::move(lateTickables_), std::move(fixedTickables_));
  children_.clear();
}

}  // namespace platform::di
