#pragma once

#include <memory>
#include <string>

#include "platform/core/reflect.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/core/text_anchor.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"
#include "platform/ui/text/font.hpp"
#include "platform/ui/text/font_json.hpp"
#include "platform/ui/text/text_metrics.hpp"

namespace platform::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label: a text drawn in its rectangle with a font, size, colour and alignment. Rich-text markup
// stays in the text as set (the front end interprets it) and takes no room when measured. Its
// preferred width is the widest line; its preferred height covers all lines, wrapped at the
// rectangle's width when horizontal wrapping is on. Measured with the font's fixed metrics (see
// Font), so layout is the same everywhere.
class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& GetText() const noexcept { return text; }
  void SetText(std::string value);
  const std::shared_ptr<const Font>& GetFont() const noexcept { return font; }
  void SetFont(std::shared_ptr<const Font> value);
  int FontSize() const noexcept { return fontSize; }
  void SetFontSize(int value);
  float LineSpacing() const noexcept { return lineSpacing; }
  void SetLineSpacing(float value);
  bool SupportRichText() const noexcept { return supportRichText; }
  void SetSupportRichText(bool value);
  TextAnchor Alignment() const noexcept { return alignment; }
  void SetAlignment(TextAnchor value);
  HorizontalWrapMode HorizontalOverflow() const noexcept { return horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode value);
  VerticalWrapMode VerticalOverflow() const noexcept { return verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode value);

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

  // How the text is measured (wrapped at the current width when wrapping is on).
  TextMetricsSettings MetricsSettings() const;

 protected:
  // Text is drawn as glyphs by the front end, not as quads.
  void OnPopulateMesh(VertexHelper& mesh) const override { (void)mesh; }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Text>);

  void Changed();

  std::string text;
  std::shared_ptr<const Font> font = Font::Default();
  int fontSize = 14;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
};

REFLECT_DERIVED(Text, Graphic, text, font, fontSize, lineSpacing, supportRichText, alignment,
                horizontalOverflow, verticalOverflow);

}  // namespace platform::ui
