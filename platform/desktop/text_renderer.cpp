/*
 * Turns text into cached textures. Get compares a request with its owner's entry and calls Render
 * on a difference; EndFrame then drops the entries whose used flag no Get has set. It must
 * therefore run after a frame's last Get, or live text loses its texture. Fonts are cached apart,
 * by pixel size, and stay open until destruction.
 */
#include "platform/desktop/text_renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "platform/ui/text/text_metrics.hpp"

namespace platform::desktop {
namespace {

// Sizes beyond these are drawn at the nearest one (a label blown up by a tween, a broken size).
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  // Opening one size now reports a missing font at start-up, not on the first label.
  if (!FontOfSize(14)) {
    // The destructor does not run after this throw, but no font is open yet, so nothing leaks.
    throw std::runtime_error("The font " + fontFile_.string() +
                             " cannot be opened: " + TTF_GetError());
  }
}

// Needs the SDL renderer and the font library still running, so this object must go before both.
TextRenderer::~TextRenderer() {
  for (auto& [owner, entry] : entries_) Release(entry);
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  // A failed open is not stored, so the next request for that size tries again.
  if (font) fonts_.emplace(pixelSize, font);
  return font;
}

// The reference stays valid while other owners are added, until EndFrame drops the entry; another
// Get for the same owner may change what it holds.
const TextRenderer::Block& TextRenderer::Get(const void* owner, std::string_view text,
                                             bool richText, int pixelSize, int wrapWidth,
                                             TextAlign align) {
  // Clamped before the comparison, so a label growing from 500 to 600 pixels stays at 400 and is
  // not rendered again.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  wrapWidth = std::max(0, wrapWidth);
  Entry& entry = entries_[owner];
  entry.used = true;
  // A new entry has no size yet (sizes are clamped above 0).
  if (entry.pixelSize != pixelSize || entry.text != text || entry.richText != richText ||
      entry.wrapWidth != wrapWidth || entry.align != align) {
    entry.text.assign(text);
    entry.richText = richText;
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.align = align;
    Render(entry);
  }
  return entry.block;
}

void TextRenderer::Render(Entry& entry) {
  // Emptying the block first means each early return below leaves nothing to draw instead of the
  // old text.
  Release(entry);
  ++renders_;
  TTF_Font* font = FontOfSize(entry.pixelSize);
  if (!font) return;
  // Set before the empty check, so text with nothing visible still reports its line spacing.
  entry.block.lineSkip = TTF_FontLineSkip(font);
  const std::string shown =
      entry.richText ? ui::TextMetrics::VisibleText(entry.text, true) : entry.text;
  if (shown.empty()) return;
  // Alignment is a state of the font, shared by the owners using that size, so it is set before
  // each render.
  TTF_SetFontWrappedAlign(font, WrappedAlign(entry.align));
  // White lets the draw colour tint the glyphs without a new texture.
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), white,
                                                        static_cast<Uint32>(entry.wrapWidth));
  if (!surface) return;  // nothing drawable (only spaces, or glyphs the font lacks)
  entry.block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.block.width = surface->w;
  entry.block.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.block.texture) SDL_SetTextureBlendMode(entry.block.texture, SDL_BLENDMODE_BLEND);
}

void TextRenderer::Release(Entry& entry) {
  if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
  // The reset keeps a second Release from destroying the same texture twice.
  entry.block = {};
}

void TextRenderer::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      Release(it->second);
      it = entries_.erase(it);
    } else {
      // Cleared for the next frame: the owner must be asked for again to survive the next call.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace platform::desktop
