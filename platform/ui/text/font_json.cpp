/*
 * Turns shared fonts into JSON and back, building a new font object for each one read.
 */
#include "platform/ui/text/font_json.hpp"

namespace platform {

using FontJson = JsonAdapter<std::shared_ptr<const ui::Font>>;

Json FontJson::Write(const std::shared_ptr<const ui::Font>& font) {
  // Compares pointers, not values: a separate font with the default's metrics is still written as
  // an object.
  if (!font || font == ui::Font::Default()) return nullptr;
  return Json{{"name", font->name}, {"advance", font->advance}, {"lineHeight", font->lineHeight}};
}

void FontJson::Read(const Json& in, std::shared_ptr<const ui::Font>& font) {
  if (in.is_null()) {
    font = ui::Font::Default();
    return;
  }
  if (!in.is_object()) detail::ThrowJsonTypeMismatch("a font object", in);
  // Filled aside and assigned last, so a member that throws leaves the caller's font unchanged.
  ui::Font f;
  if (in.contains("name")) FromJsonInto(in["name"], f.name);
  if (in.contains("advance")) FromJsonInto(in["advance"], f.advance);
  if (in.contains("lineHeight")) FromJsonInto(in["lineHeight"], f.lineHeight);
  font = std::make_shared<const ui::Font>(std::move(f));
}

}  // namespace platform
