#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::desktop {

// The textures of image files, loaded once by their path and kept for the renderer's life. A file
// that is absent gives none, and the caller draws the colour instead (placeholder art); one that
// is no image it can read gives none too, and the console says so once.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null for an empty path or a file that cannot be drawn.
  SDL_Texture* Get(const std::string& file);

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace platform::desktop
