/*
 * Takes game objects through their lives: creates them in a scene's hierarchy, wakes them, runs
 * their per-frame callbacks, clones, moves and destroys them. Changes of activity end in
 * RefreshEnabled, which pairs OnEnable with OnDisable and keeps the start and update lists in
 * step. Three frame loop systems drive the passes, the last of which tears down what Destroy
 * queued. Callbacks may re-enter these methods, so flags are set before the callback they guard,
 * and lists are walked by index or as a collected batch.
 */
#include "platform/engine/engine.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/core/debug_assert.hpp"
#include "platform/engine/transform.hpp"

namespace platform {
namespace {

// Runs one callback; an exception is written to the console and the caller carries on.
template <class... Args>
void Call(Component& c, void (Component::*callback)(Args...), Args... args) {
  try {
    (c.*callback)(args...);
  } catch (const std::exception& e) {
    Console::LogException(e);
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

// Pre-order walk of a subtree, children in sibling order.
template <class Visit>
void Walk(GameObject& o, const Visit& visit) {
  // The walk iterates the live child lists, so `visit` must not add, remove or move objects;
  // lifecycle callbacks run over a collected batch instead.
  visit(o);
  for (Transform* child : o.GetTransform().Children()) Walk(child->GetGameObject(), visit);
}

}  // namespace

Engine::Engine(FrameLoop& loop) : Engine(Runtime::Of(loop)) {}

Engine::Engine(Runtime& runtime) : runtime_(runtime), loop_(runtime.Loop()), scenes_(*this) {
  runtime_.Attach(*this);
  updateSystem_ = loop_.AddSystem(FramePhase::Update, [this] { RunUpdate(); });
  lateUpdateSystem_ = loop_.AddSystem(FramePhase::LateUpdate, [this] { RunLateUpdate(); });
  endOfFrameSystem_ = loop_.AddSystem(FramePhase::Last, [this] { RunEndOfFrame(); });
}

Engine::~Engine() {
  shuttingDown_ = true;
  loop_.RemoveSystem(updateSystem_);
  loop_.RemoveSystem(lateUpdateSystem_);
  loop_.RemoveSystem(endOfFrameSystem_);
  // Teardown runs callbacks, so the engine stays attached to the runtime until it is done.
  scenes_.TearDownAll();
  runtime_.Detach(*this);
}

Engine& Engine::Current() {
  Engine* engine = TryCurrent();
  if (!engine) throw std::logic_error("No engine is running");
  return *engine;
}

Engine* Engine::TryCurrent() noexcept {
  const Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->Find<Engine>() : nullptr;
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent, TransformKind kind) {
  // With a parent, the parent's scene wins over the active one, so that both share a scene.
  return Create(std::move(name), parent,
                parent ? *parent->GetGameObject().scene_ : scenes_.ActiveScene(), kind);
}

GameObject& Engine::CreateGameObject(std::string name, Scene& scene, TransformKind kind) {
  return Create(std::move(name), nullptr, scene, kind);
}

GameObject& Engine::Create(std::string name, Transform* parent, Scene& scene, TransformKind kind) {
  auto* object = new GameObject(*this, std::move(name));
  ++liveObjects_;
  const bool rect = kind == TransformKind::Rect;
  Transform* transform = rect ? new RectTransform() : new Transform();
  transform->gameObject_ = object;
  transform->class_ = rect ? &ClassOf<RectTransform>() : &ClassOf<Transform>();
  object->transform_ = transform;
  // The transform is entry 0 of components_; the cloning loops start at 1 because Create has
  // already made it.
  object->components_.push_back(transform);
  Attach(*transform, parent, &scene);
  UpdateActivity(*object);
  if (parent) Notify(parent->GetGameObject(), &Component::OnTransformChildrenChanged);
  return *object;
}

// ---- Lifecycle --------------------------------------------------------------------------------

void Engine::AddComponent(GameObject& object, Component& component, const ComponentClass& cls) {
  component.gameObject_ = &object;
  component.class_ = &cls;
  object.components_.push_back(&component);
  // On an active object Awake and OnEnable run before this returns; on an inactive one they wait
  // for ActivateTrees.
  if (object.activeInHierarchy_) Wake(component);
}

void Engine::Wake(Component& c) {
  if (!c.awoken_) {
    // Set before the call so that a nested Wake from inside Awake cannot run it twice.
    c.awoken_ = true;
    Call(c, &Component::Awake);
  }
  RefreshEnabled(c);
}

// Delivers OnEnable or OnDisable so that the component's state matches its flags.
void Engine::RefreshEnabled(Component& c) {
  const bool wanted = c.enabled_ && c.awoken_ && c.gameObject_->activeInHierarchy_;
  if (wanted && !c.enableDelivered_) {
    if (c.tornDown_) return;
    c.enableDelivered_ = true;
    Call(c, &Component::OnEnable);
    // OnEnable may have disabled the component again; scheduling it then would leave a disabled
    // component in the lists.
    if (c.enableDelivered_) Schedule(c);
  } else if (!wanted && c.enableDelivered_) {
    c.enableDelivered_ = false;
    // Comes before OnDisable: if that callback enables the component again, the nested call
    // schedules it, and a later Unschedule would undo that.
    Unschedule(c);
    Call(c, &Component::OnDisable);
  }
}

void Engine::Schedule(Component& c) {
  // Until Start has run, the component waits in starts_ alone. One disabled before its Start comes
  // back here on the next enable and still gets it.
  if (!c.started_) {
    starts_.Add(c);
    return;
  }
  if (c.class_->hasUpdate) updates_.Add(c);
  if (c.class_->hasLateUpdate) lateUpdates_.Add(c);
}

void Engine::Unschedule(Component& c) {
  starts_.Remove(c);
  updates_.Remove(c);
  lateUpdates_.Remove(c);
}

// Brings the activity of `object` and its subtree in line with its flag, its parent and its
// scene, running the callbacks of the components that wake up or go to sleep.
void Engine::UpdateActivity(GameObject& object) {
  const Transform* parent = object.transform_->parent_;
  // A child follows its parent's activity, a top-level object its scene's loaded_. For example,
  // activeSelf_ true under an inactive parent gives true && false, so the object is asleep.
  const bool parentActive =
      parent ? parent->GetGameObject().activeInHierarchy_ : object.scene_ && object.scene_->loaded_;
  const bool active = object.activeSelf_ && parentActive && !object.tornDown_;
  if (active == object.activeInHierarchy_) return;
  if (active) {
    ActivateTree(object);
  } else {
    DeactivateTree(object);
  }
}

// Marks the subtree's objects active first, then wakes their components in hierarchy order,
// lower execution orders first; each component gets Awake, then OnEnable, before the next.
void Engine::ActivateTree(GameObject& root) {
  Transform* roots[] = {root.transform_};
  ActivateTrees(roots);
}

// One batch over several trees (a scene's top-level objects), each root active itself.
void Engine::ActivateTrees(std::span<Transform* const> roots) {
  // Collected up front because callbacks may change the hierarchy and the component lists while
  // the batch is being woken.
  std::vector<Component*>& batch = BorrowScratch();
  bool ordered = false;
  auto collect = [&](auto& self, GameObject& o) -> void {
    o.activeInHierarchy_ = true;
    for (Component* c : o.components_) {
      batch.push_back(c);
      ordered |= c->class_->executionOrder != 0;
    }
    for (Transform* child : o.transform_->children_) {
      if (child->GetGameObject().activeSelf_) self(self, child->GetGameObject());
    }
  };
  for (Transform* root : roots) {
    if (root->GetGameObject().activeSelf_) collect(collect, root->GetGameObject());
  }
  if (ordered) {
    // Stable, so equal orders keep hierarchy order: A(0), B(-100), C(0) wake as B, A, C.
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
      return a->class_->executionOrder < b->class_->executionOrder;
    });
  }
  for (Component* c : batch) {
    // An earlier callback of this batch may have put the object back to sleep.
    if (c->tornDown_ || !c->gameObject_->activeInHierarchy_) continue;
    Wake(*c);
  }
  ReturnScratch();
}

void Engine::DeactivateTree(GameObject& root) {
  std::vector<Component*>& batch = BorrowScratch();
  auto collect = [&](auto& self, GameObject& o) -> void {
    // The whole subtree is marked inactive before the first OnDisable, so callbacks see the final
    // state. RefreshEnabled then does nothing for components that were not live.
    o.activeInHierarchy_ = false;
    for (Component* c : o.components_) batch.push_back(c);
    for (Transform* child : o.transform_->children_) {
      if (child->GetGameObject().activeInHierarchy_) self(self, child->GetGameObject());
    }
  };
  collect(collect, root);
  for (Component* c : batch) RefreshEnabled(*c);
  ReturnScratch();
}

void Engine::Notify(GameObject& object, void (Component::*callback)()) {
  if (object.tornDown_) return;
  // Goes by index and reads the size again each round, since a callback may add components and
  // grow the vector.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableDelivered_) Call(c, callback);
  }
}

template <class... Args>
void Engine::Broadcast(void (Component::*callback)(Args...), Args... args) {
  // Collected first and called afterwards, as a callback may change the scenes; the second check
  // skips components that an earlier callback disabled.
  std::vector<Component*>& batch = BorrowScratch();
  scenes_.ForEachSearchedScene([&](const Scene& scene) {
    for (Transform* root : scene.roots_) {
      Walk(root->GetGameObject(), [&](GameObject& o) {
        for (Component* c : o.components_) {
          if (c->enableDelivered_) batch.push_back(c);
        }
      });
    }
    return false;
  });
  for (Component* c : batch) {
    if (c->enableDelivered_) Call(*c, callback, args...);
  }
  ReturnScratch();
}

void Engine::NotifyApplicationPause(bool paused) {
  Broadcast(&Component::OnApplicationPause, paused);
}
void Engine::NotifyApplicationFocus(bool focused) {
  Broadcast(&Component::OnApplicationFocus, focused);
}
void Engine::NotifyApplicationQuit() { Broadcast(&Component::OnApplicationQuit); }

// ---- Cloning ----------------------------------------------------------------------------------

namespace detail {
// Set only while a clone is being made, and null for objects outside the cloned tree, which tells
// inner references from outer ones.
GameObject* CloneOf(const GameObject& original) noexcept { return original.cloneOf_; }
Component* CloneOf(const Component& original) noexcept { return original.cloneOf_; }
}  // namespace detail

GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace,
                        const ComponentHook& beforeAwake) {
  // Only a parented copy in local space keeps its local placement. Without a parent the flag makes
  // no difference: the original's world pose is used.
  if (parent && !instantiateInWorldSpace) {
    return original.GetEngine().Clone(original, parent, nullptr, beforeAwake);
  }
  const Transform& source = original.GetTransform();
  const Engine::WorldPose world{source.Position(), source.Rotation()};
  return original.GetEngine().Clone(original, parent, &world, beforeAwake);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent, const ComponentHook& beforeAwake) {
  const Engine::WorldPose world{position, rotation};
  return original.GetEngine().Clone(original, parent, &world, beforeAwake);
}

// Builds the copy asleep among the template objects, points its references at the copies, moves
// it to its place, lets `beforeAwake` see it, and only then wakes it.
GameObject& Engine::Clone(const GameObject& original, Transform* parent, const WorldPose* world,
                          const ComponentHook& beforeAwake) {
  // CloneTree links each original to its copy through cloneOf_. Building apart from `parent` also
  // keeps the walk over the original's children from meeting the copy when `parent` lies inside
  // the original.
  GameObject& copy = CloneTree(original, nullptr, scenes_.TemplateScene());
  // A separate pass, made once the whole tree exists, so that a field can refer to an object
  // cloned later than its owner.
  Walk(const_cast<GameObject&>(original), [](GameObject& o) {
    for (std::size_t i = 1; i < o.components_.size(); ++i) {
      const Component& from = *o.components_[i];
      if (from.class_->copyFields) from.class_->copyFields(from, *from.cloneOf_);
    }
  });
  Walk(const_cast<GameObject&>(original), [](GameObject& o) {
    // Cleared before the hook and Awake run, so an Instantiate made from them starts without old
    // links.
    o.cloneOf_ = nullptr;
    for (Component* c : o.components_) c->cloneOf_ = nullptr;
  });

  Transform& t = *copy.transform_;
  Detach(t);
  Attach(t, parent, parent ? parent->GetGameObject().scene_ : &scenes_.ActiveScene());
  if (world) {
    t.SetRotation(world->rotation);
    t.SetPosition(world->position);
  }
  if (beforeAwake) {
    try {
      Walk(copy, [&](GameObject& o) {
        for (Component* c : o.components_) beforeAwake(*c);
      });
    } catch (...) {
      // The copy is torn down at once, not queued, and the hook's error goes on to the caller. A
      // component that never woke gets no OnDestroy.
      TearDown(copy);
      throw;
    }
  }
  UpdateActivity(copy);
  if (parent) Notify(parent->GetGameObject(), &Component::OnTransformChildrenChanged);
  return copy;
}

GameObject& Engine::CloneTree(const GameObject& original, Transform* parent, Scene& scene) {
  const bool rect = dynamic_cast<const RectTransform*>(original.transform_) != nullptr;
  GameObject& copy =
      Create(original.name_, parent, scene, rect ? TransformKind::Rect : TransformKind::Plain);
  const_cast<GameObject&>(original).cloneOf_ = &copy;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_->CopyPlacement(*original.transform_);
  original.transform_->cloneOf_ = copy.transform_;
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    Component& from = *original.components_[i];
    Component* to = from.class_->create();
    to->enabled_ = from.enabled_;
    AddComponent(copy, *to, *from.class_);
    from.cloneOf_ = to;
  }
  for (const Transform* child : original.transform_->children_) {
    CloneTree(child->GetGameObject(), copy.transform_, scene);
  }
  return copy;
}

// ---- Hierarchy --------------------------------------------------------------------------------

void Engine::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
  if (parent == t.parent_) return;
  if (parent && parent->IsChildOf(t)) {
    throw std::invalid_argument("SetParent: the new parent of '" + t.Path() +
                                "' is the object itself or one of its children");
  }
  GameObject& object = t.GetGameObject();
  // The world placement and the old parent's size are read now, because Detach clears parent_.
  const Transform::Placement world = t.WorldPlacement();
  const Vector2 oldParentSize = t.parent_ ? t.parent_->RectSize() : Vector2{};
  GameObject* oldParent = t.parent_ ? &t.parent_->GetGameObject() : nullptr;
  Scene* scene = parent ? parent->GetGameObject().scene_ : object.scene_;
  Detach(t);
  Attach(t, parent, scene);
  if (worldPositionStays) t.SetWorldPlacement(world);
  t.OnParentChanged(oldParentSize);
  // The new parent may differ in activity: an active object moved under an inactive one gets its
  // OnDisable here.
  UpdateActivity(object);
  if (oldParent) Notify(*oldParent, &Component::OnTransformChildrenChanged);
  if (parent) Notify(parent->GetGameObject(), &Component::OnTransformChildrenChanged);
}

// Takes the transform out of its parent's children or its scene's top-level objects.
void Engine::Detach(Transform& t) {
  std::vector<Transform*>& siblings =
      t.parent_ ? t.parent_->children_ : t.GetGameObject().scene_->roots_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
  // scene_ stays as it was, so that Attach can tell whether the subtree changes scene.
  t.parent_ = nullptr;
}

// Appends the transform to `parent`'s children, or to `scene`'s top-level objects.
void Engine::Attach(Transform& t, Transform* parent, Scene* scene) {
  t.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&t);
  } else {
    scene->roots_.push_back(&t);
  }
  if (t.GetGameObject().scene_ != scene) SetSceneOfTree(t.GetGameObject(), scene);
}

void Engine::SetSceneOfTree(GameObject& root, Scene* scene) {
  Walk(root, [&](GameObject& o) { o.scene_ = scene; });
}

// ---- Destruction ------------------------------------------------------------------------------

void Destroy(GameObject* object) {
  if (object) object->GetEngine().QueueDestroy(*object);
}

void Destroy(Component* component) {
  if (component) component->GetGameObject().GetEngine().QueueDestroy(*component);
}

void Engine::QueueDestroy(GameObject& object) {
  if (object.tornDown_ || object.destroySlot_ >= 0) return;
  Enqueue({&object, nullptr}, object.destroySlot_);
}

void Engine::QueueDestroy(Component& component) {
  if (component.tornDown_ || component.destroySlot_ >= 0) return;
  if (&component == component.gameObject_->transform_) {
    throw std::invalid_argument("Destroy: the transform of '" + component.Name() +
                                "' cannot be removed; destroy the object instead");
  }
  Enqueue({nullptr, &component}, component.destroySlot_);
}

void Engine::Enqueue(DestroyEntry entry, int& slot) {
  slot = static_cast<int>(destroyQueue_.size());
  destroyQueue_.push_back(entry);
}

void Engine::Dequeue(int& slot) noexcept {
  if (slot < 0) return;
  // Blanked, not erased: slots are indices into the queue, and erasing would shift the entries
  // behind this one.
  destroyQueue_[static_cast<std::size_t>(slot)] = {};
  slot = -1;
}

void Engine::RunEndOfFrame() {
  // Teardown callbacks may destroy more: that is torn down in the same pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    // Copied, since TearDown blanks the slot and callbacks may grow the vector. With a parent in
    // slot 0 and its child in slot 1, tearing down the parent frees the child, whose Dequeue
    // blanks slot 1, so the loop skips it.
    const DestroyEntry entry = destroyQueue_[i];
    if (entry.object) {
      TearDown(*entry.object);
    } else if (entry.component) {
      TearDown(*entry.component);
    }
  }
  destroyQueue_.clear();
}

// Runs OnDisable, then OnDestroy, over the subtree (pre-order), cancels the components' tokens,
// and frees it.
void Engine::TearDown(GameObject& root) {
  // Clone calls this outside the queue pass too; blanking the entry keeps that pass from reaching
  // a freed object.
  Dequeue(root.destroySlot_);
  if (root.tornDown_) return;
  // Marked over the whole subtree before the callbacks run: QueueDestroy then ignores these
  // objects and UpdateActivity cannot wake them.
  Walk(root, [](GameObject& o) { o.tornDown_ = true; });
  if (root.activeInHierarchy_) DeactivateTree(root);
  // Gathered after the OnDisable round, so that components added during it are torn down too.
  std::vector<Component*>& doomed = BorrowScratch();
  Walk(root, [&](GameObject& o) {
    for (Component* c : o.components_) doomed.push_back(c);
  });
  for (Component* c : doomed) {
    c->tornDown_ = true;
    if (c->awoken_) Call(*c, &Component::OnDestroy);
    if (c->destroyed_) c->destroyed_->Cancel();
  }
  ReturnScratch();
  Transform* parent = root.transform_->parent_;
  Detach(*root.transform_);
  if (parent && !shuttingDown_)
    Notify(parent->GetGameObject(), &Component::OnTransformChildrenChanged);
  Free(root);
}

void Engine::TearDown(Component& c) {
  Dequeue(c.destroySlot_);
  if (c.tornDown_) return;
  c.tornDown_ = true;
  // Delivered here and not by RefreshEnabled, because the component's flags may still say it
  // should be enabled.
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    Unschedule(c);
    Call(c, &Component::OnDisable);
  }
  if (c.awoken_) Call(c, &Component::OnDestroy);
  if (c.destroyed_) c.destroyed_->Cancel();
  auto& list = c.gameObject_->components_;
  list.erase(std::find(list.begin(), list.end(), &c));
  Free(c);
}

// Frees without callbacks (what needed them has had them). Objects created under a doomed
// object by its own teardown callbacks go with it.
void Engine::Free(GameObject& object) {
  // Children go first: their list belongs to the transform, which is freed with the components
  // below.
  for (Transform* child : object.transform_->children_) Free(child->GetGameObject());
  for (Component* c : object.components_) Free(*c);
  Dequeue(object.destroySlot_);
  delete &object;
  --liveObjects_;
}

void Engine::Free(Component& c) {
  Unschedule(c);
  Dequeue(c.destroySlot_);
  delete &c;
}

// ---- Frame passes -----------------------------------------------------------------------------

void Engine::RunStarts() {
  for (std::size_t i = 0; i < starts_.Size(); ++i) {
    Component* c = starts_.At(i);
    if (!c) continue;
    // Taken off the list and marked started before the call: if Start disables and re-enables the
    // component, Schedule puts it in the update lists, not back here.
    starts_.Remove(*c);
    c->started_ = true;
    Call(*c, &Component::Start);
    if (c->enableDelivered_) Schedule(*c);
  }
  // Holes are closed only after the loop, as closing them moves entries to new indices.
  starts_.Compact();
}

void Engine::RunUpdate() {
  // Loads come first, then starts, so a component woken by a load can get Start and its first
  // Update in the same frame. One first enabled during the Update loop of frame 5 waits in starts_
  // until frame 6.
  scenes_.RunPendingLoads();
  RunStarts();
  for (std::size_t i = 0; i < updates_.Size(); ++i) {
    Component* c = updates_.At(i);
    if (c) Call(*c, &Component::Update);
  }
  updates_.Compact();
}

void Engine::RunLateUpdate() {
  for (std::size_t i = 0; i < lateUpdates_.Size(); ++i) {
    Component* c = lateUpdates_.At(i);
    if (c) Call(*c, &Component::LateUpdate);
  }
  lateUpdates_.Compact();
}

std::vector<Component*>& Engine::BorrowScratch() {
  // Borrows nest when a callback wakes or deactivates other objects; the depth picks a separate
  // list, so the inner use does not overwrite the outer batch. Lists are kept and reused.
  if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
  std::vector<Component*>& v = scratch_[scratchDepth_++];
  v.clear();
  return v;
}

void Engine::ReturnScratch() {
  BRAMBLET_ASSERT(scratchDepth_ > 0, "scratch lists are returned as often as they are borrowed");
  --scratchDepth_;
}

}  // namespace platform
