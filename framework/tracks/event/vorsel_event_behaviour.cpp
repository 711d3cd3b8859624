/*
 * Turns a clip's handler key into a component and a registered method, then calls that method with
 * the clip's text converted to its parameter type. OnBehaviourPlay decides whether the event
 * counts, Resolve finds or reuses the target, and Invoke converts and calls. A missing component
 * throws, while a missing method is passed over silently.
 */
#include "framework/tracks/event/vorsel_event_behaviour.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "framework/tracks/event/event_method_registry.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/transform.hpp"

namespace framework {
namespace {

// Ignores case, so "None" and "NONE" count too. Only the key's letters are lowered; the literal
// must stay lower case.
bool IsNone(std::string_view key) {
  return key.size() == 4 && std::equal(key.begin(), key.end(), "none", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// The result points into the given text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The whole (trimmed) text as a number, or 0.
template <class T>
T ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars does not accept a leading plus sign, so "+5" would otherwise give 0.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" gives 0, and so does "3.5" read as an int. A number out
  // of the type's range gives 0 as well.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : T{};
}

bool ParseBool(std::string_view text) {
  text = Trimmed(text);
  // Only the word "true" in any case counts, so "1" is false.
  return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

void VorselEventBehaviour::OnBehaviourPlay(const platform::media::Playable& /*playable*/,
                                           const platform::media::FrameInfo& info) {
  if (!info.firstFrame && info.deltaTime <= 0) return;  // scrubbed or paused into the clip
  if (const EventInvocationInfo* invocation = Resolve()) Invoke(*invocation);
}

const EventInvocationInfo* VorselEventBehaviour::Resolve() {
  const std::string& key = HandlerKey;
  if (key.empty() || IsNone(key)) return nullptr;
  // The key alone decides reuse. A failed lookup throws before anything is stored, so the next
  // entry into the clip searches again.
  if (invocationInfo && invocationInfo->Key == key) return &*invocationInfo;

  // Splits at the last dot, so "Game.Hud.Show" means method "Show" of class "Game.Hud". A dot at
  // either end leaves one part empty and is refused.
  const std::size_t dot = key.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) {
    throw std::runtime_error("Unable to parse callback method: " + key);
  }
  const std::string_view className = std::string_view(key).substr(0, dot);
  const std::string_view methodName = std::string_view(key).substr(dot + 1);
  platform::GameObject* target = TargetObject.Get();
  if (target == nullptr) throw std::runtime_error("No target set for key " + key);

  const EventMethodRegistry& registry = EventMethodRegistry::Instance();
  platform::Component* behaviour = nullptr;
  for (platform::Component* component : target->Components()) {
    if (dynamic_cast<platform::Transform*>(component) != nullptr) continue;  // not enable-able
    const std::string_view name = component->Class().name;
    // Compares the class itself and its direct registered base, no further up. The first match in
    // component order wins.
    if (name == className || registry.BaseNameOf(name) == className) {
      behaviour = component;
      break;
    }
  }
  if (behaviour == nullptr) {
    throw std::runtime_error("Unable to find target behaviour: key " + key + " typename " +
                             std::string(className));
  }
  // The search starts at the component's own class, not the one in the key, so a key naming the
  // base can reach a method registered for the derived class. A null method is stored too, and
  // Invoke then does nothing.
  invocationInfo = EventInvocationInfo{
      key, behaviour, registry.FindMethod(behaviour->Class().name, methodName, IsMethodWithParam)};
  return &*invocationInfo;
}

void VorselEventBehaviour::Invoke(const EventInvocationInfo& invocation) const {
  const EventMethod* method = invocation.MethodInfo;
  if (method == nullptr) return;
  platform::Component& target = *invocation.TargetBehaviour;
  EventArgument argument;
  switch (method->parameter) {
    case EventParameter::None:
      break;
    // An enumeration shares the int case because its registered caller reads an int from the
    // variant; another alternative would make std::get throw.
    case EventParameter::Enum:
    case EventParameter::Int:
      argument = ParseNumber<int>(ArgValue);
      break;
    case EventParameter::Float:
      argument = ParseNumber<float>(ArgValue);
      break;
    case EventParameter::Bool:
      argument = ParseBool(ArgValue);
      break;
    case EventParameter::Text:
      argument = ArgValue;
      break;
    case EventParameter::Other:
      // The registered caller does nothing for such a parameter, so the call is dropped here with
      // a message.
      platform::Console::Log("Could not parse argument value " + ArgValue + " for method " +
                             method->name + ". Ignoring");
      return;
  }
  method->invoke(target, argument);
}

}  // namespace framework
