#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "desktop/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

// Textures made from bitmaps, kept by a key that names what they show at which pixel size.
// A texture not used for `idleFrames` frames is let go, so sizes seen once (a panel zooming in)
// do not pile up.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // Tells this entry's picture from every other entry's, those let go before included.
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        // For a bitmap of one colour, that colour (0xAARRGGBB), drawn as a fill without a texture.
        std::optional<std::uint32_t> uniform;
        // The part of the drawn bitmap the texture holds, as fractions of the whole.
        float left = 0.0f;
        float top = 0.0f;
        float right = 1.0f;
        float bottom = 1.0f;
        unsigned long lastFrame = 0;
    };

    static constexpr unsigned long idleFrames = 240;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture under the key, made from make() the first time. An entry with no texture
    // when the bitmap is of one colour or the renderer refused it.
    const Entry& get(const std::string& key, const std::function<Cropped()>& make);

    // Counts a frame and lets go of the textures idle for too long.
    void endFrame();

    std::size_t size() const { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    unsigned long frame_ = 0;
    std::uint64_t made_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace desktop
