#pragma once
// SDL2, opened the first time the window, the sound device or the input
// backend asks for it. The program does not link it: a headless run (the
// simulator, the tests, `popcorn --headless`) never loads SDL nor the forty
// libraries it brings (sound servers, X11, Wayland), which were most of a
// headless start. Calls go through the table: Sdl().CreateWindow(...).
#include <SDL.h>

#include <string>

namespace engine {

// Every SDL function the engine calls.
#define POPCORN_SDL_FUNCTIONS(X)                                                                       \
    X(InitSubSystem) X(QuitSubSystem) X(GetError) X(SetHint) X(GetKeyName)                             \
    X(VideoInit) X(VideoQuit) X(GetCurrentVideoDriver) X(GetDisplayDPI) X(GetDisplayUsableBounds)     \
    X(CreateWindow) X(DestroyWindow) X(GetWindowSize) X(GetWindowDisplayIndex)                          \
    X(GL_SetAttribute) X(GL_CreateContext) X(GL_DeleteContext) X(GL_MakeCurrent)                        \
    X(GL_SetSwapInterval) X(GL_SwapWindow) X(GL_GetDrawableSize) X(GL_GetProcAddress)                   \
    X(PumpEvents) X(PollEvent) X(HasEvent) X(IsTextInputActive) X(StartTextInput) X(StopTextInput)     \
    X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice) X(LockAudioDevice)                       \
    X(UnlockAudioDevice) X(GetCurrentAudioDriver)

struct SdlLibrary {
#define POPCORN_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    POPCORN_SDL_FUNCTIONS(POPCORN_SDL_POINTER)
#undef POPCORN_SDL_POINTER
};

// The library, opened on the first call (from any thread, once); nullptr
// when it cannot be opened, with the reason in `why`. It stays open until
// the process ends (SDL's own threads may still run in it).
const SdlLibrary* OpenSdl(std::string* why = nullptr);
// As OpenSdl(), throwing std::runtime_error with the reason.
const SdlLibrary& Sdl();

} // namespace engine
