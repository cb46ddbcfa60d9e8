#include "media/SdlLibrary.h"

#include <dlfcn.h>

namespace kwibo {
namespace {

// SDL2_mixer by its run-time name; SDL2 comes with it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

SdlLibrary load()
{
    void* mixer = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!mixer)
        return {};
    SdlLibrary library;
    bool found = true;
#define KWIBO_SDL_LOOKUP(name) \
    found = (library.name = reinterpret_cast<decltype(&::name)>(dlsym(mixer, #name))) != nullptr && found;
    KWIBO_SDL_FUNCTIONS(KWIBO_SDL_LOOKUP)
#undef KWIBO_SDL_LOOKUP
    if (!found)
        return {};
    library.loaded = true;
    return library;
}

}  // namespace

const SdlLibrary& sdlLibrary()
{
    // A view of what the dynamic loader found, made once and never changed.
    static const SdlLibrary library = load();
    return library;
}

}  // namespace kwibo
