#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace kwibo {

// The functions of SDL2 and SDL2_mixer that the audio uses, each under its
// own name.
#define KWIBO_SDL_FUNCTIONS(F)                                                                                   \
    F(SDL_SetHint) F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_Quit) F(SDL_RWFromConstMem) F(SDL_Delay)      \
    F(SDL_GetTicks64) F(Mix_Init) F(Mix_Quit) F(Mix_OpenAudio) F(Mix_CloseAudio) F(Mix_QuerySpec)                \
    F(Mix_SetSoundFonts) F(Mix_LoadMUS) F(Mix_FreeMusic) F(Mix_PlayMusic) F(Mix_HaltMusic) F(Mix_PlayingMusic)   \
    F(Mix_VolumeMusic) F(Mix_LoadWAV_RW) F(Mix_QuickLoad_RAW) F(Mix_FreeChunk) F(Mix_PlayChannelTimed)           \
    F(Mix_HaltChannel) F(Mix_Playing) F(Mix_Volume) F(Mix_ReserveChannels) F(Mix_ChannelFinished)

// SDL2_mixer and SDL2, looked up when the audio is first opened instead of
// being bound as the program starts: SDL2_mixer brings some forty libraries
// with it (the MIDI synthesiser, decoders, sound servers), whose loading and
// set-up would hold up the splash by a sixth of its time.
struct SdlLibrary {
#define KWIBO_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    KWIBO_SDL_FUNCTIONS(KWIBO_SDL_MEMBER)
#undef KWIBO_SDL_MEMBER
    // Every function was found; otherwise all are null and the game is silent.
    bool loaded = false;
};

// The functions, looked up on the first call; the libraries then stay loaded
// for the rest of the run.
const SdlLibrary& sdlLibrary();

}  // namespace kwibo
