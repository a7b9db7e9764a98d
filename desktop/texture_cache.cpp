/*
 * Keeps drawn bitmaps as SDL textures by key, making each on its first request and dropping it
 * once it has gone unused long enough. get stamps an entry with the current frame and endFrame
 * compares those stamps, so endFrame is to be called once per frame.
 */
#include "desktop/texture_cache.h"

#include <SDL.h>

namespace desktop {

TextureCache::~TextureCache()
{
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

// `make` runs only when the key is absent, so the key must tell apart everything that changes the
// picture.
const TextureCache::Entry& TextureCache::get(const std::string& key, const std::function<Cropped()>& make)
{
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const Cropped made = make();
        const Bitmap& bitmap = made.bitmap;
        Entry entry{nullptr,   ++made_,  bitmap.width, bitmap.height, bitmap.opaque(), std::nullopt,
                    made.left, made.top, made.right,   made.bottom,   frame_};
        // A bitmap of one colour keeps just that colour and gets no texture.
        if (bitmap.uniform()) {
            entry.uniform = bitmap.pixels.front();
        } else {
            entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              bitmap.width, bitmap.height);
        }
        if (entry.texture) {
            // The pitch is in bytes, at four per pixel: a row of 10 pixels takes 40.
            SDL_UpdateTexture(entry.texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
        found = entries_.emplace(key, entry).first;
    }
    found->second.lastFrame = frame_;
    return found->second;
}

void TextureCache::endFrame()
{
    ++frame_;
    std::erase_if(entries_, [&](const auto& pair) {
        const Entry& entry = pair.second;
        // An entry used in the frame just ended has an age of 1 here, as the counter has already
        // moved on.
        if (frame_ - entry.lastFrame <= idleFrames) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}

}  // namespace desktop
