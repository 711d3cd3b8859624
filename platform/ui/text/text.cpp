/*
 * Setters store a value and mark the label dirty, and measuring passes the current fields to
 * TextMetrics on each call, with nothing cached. Values that can alter the measured size go
 * through Changed, which also asks for a new layout; alignment and vertical overflow only mark the
 * vertices.
 */
#include "platform/ui/text/text.hpp"

namespace platform::ui {

void Text::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  Changed();
}

void Text::SetFont(std::shared_ptr<const Font> value) {
  // Null becomes the default font here, so the getter has a font to return after this call.
  font = value ? std::move(value) : Font::Default();
  Changed();
}

void Text::SetFontSize(int value) {
  if (fontSize == value) return;
  fontSize = value;
  Changed();
}

void Text::SetLineSpacing(float value) {
  if (lineSpacing == value) return;
  lineSpacing = value;
  Changed();
}

void Text::SetSupportRichText(bool value) {
  if (supportRichText == value) return;
  supportRichText = value;
  Changed();
}

void Text::SetAlignment(TextAnchor value) {
  alignment = value;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
  if (horizontalOverflow == value) return;
  horizontalOverflow = value;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
  verticalOverflow = value;
  SetVerticesDirty();
}

TextMetricsSettings Text::MetricsSettings() const {
  const RectTransform* rect = GetRectTransform();
  // The font is borrowed as a raw pointer, so the settings must not outlive the label's hold on
  // it. Without a rectangle the width is 0, which turns wrapping off.
  return TextMetricsSettings{font.get(),
                             fontSize,
                             lineSpacing,
                             supportRichText,
                             horizontalOverflow == HorizontalWrapMode::Wrap,
                             rect ? rect->GetRect().width : 0};
}

float Text::PreferredWidth() const { return TextMetrics::PreferredWidth(text, MetricsSettings()); }

float Text::PreferredHeight() const {
  return TextMetrics::PreferredHeight(text, MetricsSettings());
}

void Text::Changed() {
  SetVerticesDirty();
  SetLayoutDirty();
}

}  // namespace platform::ui
