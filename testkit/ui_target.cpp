/*
 * Turns a description of something on screen into the object and point a tap should use, or into a
 * reason why no tap would work. FindTarget gathers candidates through FindMatches, which walks the
 * scene trees, and then puts each through Reach until one passes. Reach casts a ray at the
 * object's centre and compares what it hits with the object wanted. Failure travels as text: an
 * empty problem string means success at every stage.
 */
#include "testkit/ui_target.hpp"

#include <fmt/format.h>

#include "platform/engine/rect_transform.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/controls/selectable.hpp"
#include "platform/ui/core/graphic_raycaster.hpp"
#include "platform/ui/core/ui_rect.hpp"
#include "platform/ui/events/event_system.hpp"
#include "platform/ui/text/text.hpp"

namespace testkit {
namespace {

// The path's names, last first.
std::vector<std::string_view> NamesFromLast(std::string_view path) {
  // "Panel/Reconnect" gives {"Reconnect", "Panel"}, the order in which EndsWithPath climbs. The
  // views point into the caller's string, which must outlive them.
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const auto slash = path.rfind('/');
    names.push_back(slash == std::string_view::npos ? path : path.substr(slash + 1));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
  }
  return names;
}

bool EndsWithPath(const platform::GameObject& object, const std::vector<std::string_view>& names) {
  const platform::Transform* at = &object.GetTransform();
  for (std::string_view name : names) {
    // Running out of parents before names is a mismatch, while further ancestors above the first
    // name are ignored. That is why a path may start anywhere in the tree.
    if (at == nullptr || at->GetGameObject().Name() != name) return false;
    at = at->Parent();
  }
  return true;
}

bool Matches(const platform::GameObject& object, const UiTarget& target,
             const std::vector<std::string_view>& names) {
  // Only Path and Text get this far, as FindMatches returns early for Screen.
  if (target.kind != UiTarget::Kind::Text) return EndsWithPath(object, names);
  const auto* text = object.GetComponent<platform::ui::Text>();
  return text != nullptr && text->GetText() == target.name;
}

void Collect(platform::GameObject& object, const UiTarget& target,
             const std::vector<std::string_view>& names, std::vector<platform::GameObject*>& out) {
  // Adding the parent before its children gives hierarchy order, which decides the winner when
  // several matches can be tapped. Hidden objects are collected too, so that Reach can report them
  // as hidden.
  if (Matches(object, target, names)) out.push_back(&object);
  for (platform::Transform* child : object.GetTransform().Children()) {
    Collect(child->GetGameObject(), target, names, out);
  }
}

// A control switched off (a button waiting out its delay, a screen fading in) shows but lets a
// tap fall flat: the nearest control above the point hit must take it.
std::string SwitchedOff(const platform::Transform& hit) {
  for (const platform::Transform* at = &hit; at != nullptr; at = at->Parent()) {
    const auto* control = at->GetGameObject().GetComponent<platform::ui::Selectable>();
    if (control == nullptr) continue;
    // The nearest control alone decides: a working button inside a switched-off one still passes.
    // With no control on the way up, the hit passes as well.
    if (control->IsActiveAndEnabled() && control->IsInteractable()) return {};
    return "it takes no taps now: " + PathOf(at->GetGameObject()) + " is switched off";
  }
  return {};
}

// Why a tap at the object's centre would not reach it; empty when it would.
std::string Reach(platform::GameObject& object, const UiTarget& target, platform::Vector2 screen,
                  TargetUse use, platform::Vector2& point) {
  if (!object.ActiveInHierarchy()) return "it is hidden";
  const platform::RectTransform* rect = platform::ui::RectOf(object);
  if (rect == nullptr) return "it is no UI object";
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 200) and (300,
  // 260) give (200, 230).
  point = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Points exactly on the screen's edge still count as on it.
  if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) {
    return fmt::format("it is off the screen, at ({:.0f}, {:.0f})", point.x, point.y);
  }
  const auto* events = platform::ui::EventSystem::Of(object.GetEngine().GetRuntime());
  if (events == nullptr || !events->IsActiveAndEnabled()) return "input is locked";
  std::vector<platform::ui::RaycastResult> hits;
  platform::ui::GraphicRaycaster::RaycastAll(point, hits);
  if (hits.empty()) return "nothing there takes a tap";
  const platform::Transform& hit = hits.front().gameObject->GetTransform();
  // A label's tap may land on the button that holds it, so a text also accepts a hit on an
  // ancestor. A path does not, or a panel behind the object would count as the object.
  const bool reached =
      hit.IsChildOf(object.GetTransform()) ||
      (target.kind == UiTarget::Kind::Text && object.GetTransform().IsChildOf(hit));
  if (!reached) return "it is covered by " + PathOf(*hits.front().gameObject);
  return use == TargetUse::Touch ? SwitchedOff(hit) : std::string{};
}

}  // namespace

std::string UiTarget::Describe() const { return kind == Kind::Text ? "\"" + name + "\"" : name; }

std::vector<platform::GameObject*> FindMatches(platform::Engine& engine, const UiTarget& target) {
  if (target.kind == UiTarget::Kind::Screen) return {};
  const auto names = NamesFromLast(target.name);
  std::vector<platform::GameObject*> found;
  engine.Scenes().ForEachSearchedScene([&](const platform::Scene& scene) {
    for (platform::GameObject* root : scene.GetRootGameObjects())
      Collect(*root, target, names, found);
    return false;
  });
  return found;
}

TargetLookup FindTarget(platform::Engine& engine, const UiTarget& target, platform::Vector2 screen,
                        TargetUse use) {
  TargetLookup lookup;
  // Success here comes with a null object, so callers must test `problem`, not `object`. A 1000 by
  // 600 screen gives the point (500, 300).
  if (target.kind == UiTarget::Kind::Screen) return {nullptr, {screen.x / 2, screen.y / 2}, {}};
  const auto matches = FindMatches(engine, target);
  if (matches.empty()) {
    lookup.problem = "there is no such object";
    return lookup;
  }
  bool shownSeen = false;
  for (platform::GameObject* match : matches) {
    platform::Vector2 point;
    std::string problem = Reach(*match, target, screen, use, point);
    if (problem.empty()) return {match, point, {}};
    // A shown match explains more than a hidden one.
    const bool shown = match->ActiveInHierarchy();
    // The first problem is kept until a shown match replaces it, once. With a hidden, a covered
    // and an off-screen match in that order, the covered one is reported.
    if (lookup.problem.empty() || (shown && !shownSeen)) {
      lookup.problem = PathOf(*match) + ": " + problem;
      shownSeen = shown;
    }
  }
  return lookup;
}

std::string PathOf(const platform::GameObject& object) {
  std::string path = object.Name();
  // Climbs from the parent to the root, putting each name in front: "ButtonClose" becomes
  // "ShopView/ButtonClose", and so on.
  for (const platform::Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    path = t->GetGameObject().Name() + "/" + path;
  }
  return path;
}

}  // namespace testkit
