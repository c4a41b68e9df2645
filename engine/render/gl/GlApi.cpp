/*
 * Fills the function table by expanding the shared list into one lookup per entry, stopping at the
 * first that fails.
 */
#include "engine/render/gl/GlApi.h"
#include "engine/platform/SdlLibrary.h"

namespace engine::gl {

bool Api::Load(std::string& missing) {
#define POPCORN_GL_LOAD(name, fn)                                                 \
    name = reinterpret_cast<decltype(name)>(Sdl().GL_GetProcAddress(#fn));          \
    if (!name) {                                                                  \
        missing = #fn;                                                            \
        return false;                                                             \
    }
    // On failure, earlier entries stay set, the failing one is null and later ones are untouched.
    POPCORN_GL_FUNCTIONS(POPCORN_GL_LOAD)
#undef POPCORN_GL_LOAD
    return true;
}

} // namespace engine::gl
