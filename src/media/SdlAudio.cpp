#include "media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace kwibo {
namespace {

// The small TimGM6mb font at its own installed path, then the system's default
// General MIDI font.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// Music and effects together stay below full scale.
constexpr int kMusicVolume = MIX_MAX_VOLUME * 5 / 10;
constexpr int kEffectVolume = MIX_MAX_VOLUME * 7 / 10;

// Samples per audio buffer: 11.6 ms at 44.1 kHz. Closing the device waits for
// the audio thread to play out about three buffers, so the buffer size bounds
// how long the shut-down at the end of the program takes (about 35 ms here).
constexpr int kBufferSamples = 512;

enum class AudioState { Closed, Open, Unavailable };
AudioState audioState = AudioState::Closed;

bool tryOpenAudio()
{
    // The toolkit and the desktop decide what a termination signal does; SDL
    // would otherwise swallow it as a quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_MID);
    for (const char* font : kSoundFonts) {
        if (std::filesystem::exists(font)) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_VolumeMusic(kMusicVolume);
    Mix_Volume(-1, kEffectVolume);
    return true;
}

}  // namespace

bool openAudio()
{
    if (audioState == AudioState::Closed)
        audioState = tryOpenAudio() ? AudioState::Open : AudioState::Unavailable;
    return audioState == AudioState::Open;
}

void closeAudio()
{
    if (audioState == AudioState::Closed)
        return;
    if (audioState == AudioState::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_Quit();
    audioState = AudioState::Closed;
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    releaseMusic();
}

void SdlMediaPlayer::releaseMusic()
{
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    loadedName_.clear();
}

void SdlMediaPlayer::setFileName(const std::string& path)
{
    fileName_ = path;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    playCount_ = count < 1 ? 1 : count;
}

PlayState SdlMediaPlayer::playState() const
{
    return music_ && Mix_PlayingMusic() ? PlayState::Playing : PlayState::Stopped;
}

void SdlMediaPlayer::play()
{
    if (!openAudio())
        return;
    if (!music_ || loadedName_ != fileName_) {
        releaseMusic();
        music_ = Mix_LoadMUS(fileName_.c_str());
        if (!music_)
            return;
        loadedName_ = fileName_;
    }
    // SDL_mixer plays a MIDI tune as many passes as its loop count.
    Mix_PlayMusic(music_, playCount_);
}

void SdlMediaPlayer::stop()
{
    if (music_)
        Mix_HaltMusic();
}

void SdlSoundOutput::playSync(const std::string& wavImage)
{
    if (wavImage.empty() || !openAudio())
        return;
    SDL_RWops* stream = SDL_RWFromConstMem(wavImage.data(), static_cast<int>(wavImage.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk)
        return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const Uint32 bytesPerSecond =
            static_cast<Uint32>(frequency) * static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        const Uint32 duration = bytesPerSecond ? chunk->alen * 1000ull / bytesPerSecond : 0;
        // A stalled device must not hang the game: wait at most the sound's
        // length and a little more.
        const Uint64 deadline = SDL_GetTicks64() + duration + 500;
        while (Mix_Playing(channel) && SDL_GetTicks64() < deadline)
            SDL_Delay(5);
        Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(chunk);
}

}  // namespace kwibo
