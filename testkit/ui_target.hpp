#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace testkit {

// What a player points at: an object by its hierarchy path ("Panel/Reconnect": the object named
// Reconnect whose parent is Panel, wherever that sits), a text on screen, by its exact words, or
// the screen itself (its centre, whatever is there: what reads raw touches).
struct UiTarget {
  enum class Kind { Path, Text, Screen };
  Kind kind = Kind::Path;
  std::string name;

  static UiTarget Path(std::string path) { return {Kind::Path, std::move(path)}; }
  static UiTarget Text(std::string text) { return {Kind::Text, std::move(text)}; }
  static UiTarget Screen() { return {Kind::Screen, "the screen"}; }
  // How a failure names it: the path as written, a text in double quotes.
  std::string Describe() const;
};

// Where a target stands for a finger: the object found and the screen point a tap lands on, or,
// when no matching object can take the tap, why not (not there, hidden, covered by another,
// off the screen, input locked, its control switched off).
struct TargetLookup {
  platform::GameObject* object = nullptr;
  platform::Vector2 point;
  std::string problem;  // empty when the object can be tapped
};

// What the target is looked up for: to be seen (shown and not covered) or to be touched (also
// its control, if any, switched on: a switched-off button shows but a tap on it falls flat).
enum class TargetUse { See, Touch };

// Looks the target up among the engine's loaded scenes and its kept objects. Of several matches
// the first one a tap reaches wins; with none, the problem is that of the first one shown (or
// the first match at all). A path must be hit on the object or one of its children; a text may be
// hit on the text or on an object holding it (a button's label passes the tap to the button).
TargetLookup FindTarget(platform::Engine& engine, const UiTarget& target, platform::Vector2 screen,
                        TargetUse use = TargetUse::See);

// Every object the target names, shown or not, in hierarchy order.
std::vector<platform::GameObject*> FindMatches(platform::Engine& engine, const UiTarget& target);

// The object's path from its scene root ("Canvas/RootShow/ShopView/ButtonClose").
std::string PathOf(const platform::GameObject& object);

}  // namespace testkit
