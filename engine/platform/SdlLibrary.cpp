#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

struct Opened {
    SdlLibrary library;
    bool ok = false;
    std::string why;
};

Opened OpenNow() {
    Opened o;
    // The runtime package's name first; the development link as a fallback.
    void* handle = nullptr;
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        const char* error = dlerror();
        o.why = std::string("cannot open SDL2 (libSDL2-2.0.so.0): ") + (error ? error : "not found");
        return o;
    }
#define POPCORN_SDL_RESOLVE(name)                                                              \
    o.library.name = reinterpret_cast<decltype(o.library.name)>(dlsym(handle, "SDL_" #name)); \
    if (!o.library.name) {                                                                    \
        o.why = "SDL2 has no SDL_" #name;                                                     \
        return o;                                                                             \
    }
    POPCORN_SDL_FUNCTIONS(POPCORN_SDL_RESOLVE)
#undef POPCORN_SDL_RESOLVE
    o.ok = true;
    return o;
}

} // namespace

const SdlLibrary* OpenSdl(std::string* why) {
    // Written once, then only read: the process's one copy of the library's table.
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = OpenNow(); });
    if (!opened.ok && why) *why = opened.why;
    return opened.ok ? &opened.library : nullptr;
}

const SdlLibrary& Sdl() {
    // Every SDL call passes here: the reason is fetched only on failure.
    if (const SdlLibrary* library = OpenSdl()) return *library;
    std::string why;
    OpenSdl(&why);
    throw std::runtime_error(why);
}

} // namespace engine
