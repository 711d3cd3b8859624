/*
 * Loads image files as textures on first request and answers later requests from a map, failures
 * included.
 */
#include "platform/desktop/texture_cache.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/core/console.hpp"

namespace platform::desktop {

TextureCache::~TextureCache() {
  for (auto& [file, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* TextureCache::Get(const std::string& file) {
  if (file.empty()) return nullptr;
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  std::error_code error;
  // The error_code form reports a bad path as false instead of throwing, and an absent file stays
  // silent.
  if (std::filesystem::is_regular_file(file, error)) {
    texture = IMG_LoadTexture(renderer_, file.c_str());
    if (!texture) {
      Console::LogWarning("Bramblet: the image " + file + " cannot be drawn (" + IMG_GetError() +
                          "); its colour is drawn instead");
    }
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Null is stored as well, so a file that appears later is not picked up.
  textures_.emplace(file, texture);
  return texture;
}

}  // namespace platform::desktop
