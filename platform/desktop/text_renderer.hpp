#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::desktop {

enum class TextAlign { Left, Center, Right };

// Text drawn with a TrueType font: each owner (a label, or an overlay's caption) keeps one cached
// texture of white glyphs, made again only when its text, size, wrap width or alignment changes;
// colour and alpha are applied when the texture is drawn. Owners not drawn in a frame lose their
// texture at its end (EndFrame), so destroyed labels leave nothing behind.
class TextRenderer {
 public:
  struct Block {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int width = 0;
    int height = 0;
    int lineSkip = 0;  // pixels from one line to the next
  };

  // Throws std::runtime_error when the font file cannot be opened.
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The owner's text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks);
  // with `richText` its markup tags are left out (they are not drawn as styles).
  const Block& Get(const void* owner, std::string_view text, bool richText, int pixelSize,
                   int wrapWidth, TextAlign align);
  // Forgets the owners not asked for since the previous call.
  void EndFrame();

  // How many texts were rendered to textures so far (unchanged text costs none).
  std::uint64_t RenderCount() const noexcept { return renders_; }

 private:
  struct Entry {
    std::string text;
    bool richText = false;
    int pixelSize = 0;
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    Block block;
    bool used = false;
  };

  TTF_Font* FontOfSize(int pixelSize);
  void Render(Entry& entry);
  static void Release(Entry& entry);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  std::unordered_map<int, TTF_Font*> fonts_;
  std::unordered_map<const void*, Entry> entries_;
  std::uint64_t renders_ = 0;
};

}  // namespace platform::desktop
