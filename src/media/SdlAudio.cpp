#include "media/SdlAudio.h"

#include <algorithm>
#include <filesystem>

#include "base/FileBytes.h"
#include "base/ListedFile.h"
#include "media/SdlLibrary.h"

namespace kwibo {
namespace {

// The full General MIDI fonts: the small TimGM6mb at its own installed path,
// then the system's default.
constexpr const char* kFullSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// Music and effects together stay below full scale. While speech sounds the
// music is turned down to a quarter, so the words stand clearly above it.
constexpr int kMusicVolume = MIX_MAX_VOLUME * 5 / 10;
constexpr int kDuckedMusicVolume = kMusicVolume / 4;
constexpr int kEffectVolume = MIX_MAX_VOLUME * 7 / 10;
constexpr int kSpeechVolume = MIX_MAX_VOLUME * 8 / 10;

// Speech has a reserved channel of its own: effects never take it, and a new
// phrase replaces the one on it instead of sounding beside it.
constexpr int kSpeechChannel = 0;

// Samples per audio buffer: 11.6 ms at 44.1 kHz. Closing the device waits for
// the audio thread to play out about three buffers, so the buffer size bounds
// how long the shut-down at the end of the program takes (about 35 ms here).
constexpr int kBufferSamples = 512;

// Brings the music back up when the speech has ended or was halted. SDL_mixer
// calls it with the audio already locked (on the audio thread, or inside a
// halt); its volume call only takes that same reentrant lock again.
void SDLCALL channelFinished(int channel)
{
    const SdlLibrary& sdl = sdlLibrary();
    if (channel == kSpeechChannel)
        sdl.Mix_VolumeMusic(kMusicVolume);
}

// A WAV image converted to the device's format, or null when it is not a WAV
// file that SDL_mixer can play. What does not even start as a WAV file is
// refused here: SDL's loader keeps memory on its error paths.
Mix_Chunk* loadChunk(const std::string& wavImage)
{
    const SdlLibrary& sdl = sdlLibrary();
    constexpr std::size_t kWavHeaderBytes = 44;
    if (wavImage.size() < kWavHeaderBytes || wavImage.compare(0, 4, "RIFF") != 0 || wavImage.compare(8, 4, "WAVE") != 0)
        return nullptr;
    SDL_RWops* stream = sdl.SDL_RWFromConstMem(wavImage.data(), static_cast<int>(wavImage.size()));
    return stream ? sdl.Mix_LoadWAV_RW(stream, 1) : nullptr;
}

// SDL's audio, set up once for the whole run.
bool initAudio()
{
    const SdlLibrary& sdl = sdlLibrary();
    if (!sdl.loaded)
        return false;
    // The toolkit and the desktop decide what a termination signal does; SDL
    // would otherwise swallow it as a quit event that nobody reads.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    sdl.Mix_Init(MIX_INIT_MID);
    return true;
}

// The device with the game's volumes and its speech channel, opened at first
// use and again after each rest.
bool openMixer()
{
    const SdlLibrary& sdl = sdlLibrary();
    if (sdl.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferSamples) != 0)
        return false;
    sdl.Mix_VolumeMusic(kMusicVolume);
    sdl.Mix_Volume(-1, kEffectVolume);
    sdl.Mix_ReserveChannels(kSpeechChannel + 1);
    sdl.Mix_Volume(kSpeechChannel, kSpeechVolume);
    sdl.Mix_ChannelFinished(channelFinished);
    return true;
}

}  // namespace

std::string soundFontFor(const std::filesystem::path& tune)
{
    std::filesystem::path instruments = tune;
    instruments.replace_extension(".sf2");
    if (fileStamp(instruments).regular && listedWithItsHash(tune.parent_path() / "instrumenten.txt", tune))
        return instruments.string();
    for (const char* font : kFullSoundFonts)
        if (fileStamp(font).regular)
            return font;
    return {};
}

SdlAudio::~SdlAudio()
{
    close();
}

bool SdlAudio::open()
{
    if (state_ == State::Closed && !initAudio()) {
        state_ = State::Unavailable;
        return false;
    }
    if (state_ == State::Closed || state_ == State::Resting)
        state_ = openMixer() ? State::Open : State::Unavailable;
    return state_ == State::Open;
}

void SdlAudio::restWhenSilent()
{
    const SdlLibrary& sdl = sdlLibrary();
    // A channel lets go of its sound once the last of it is mixed; closing
    // plays out what the device still holds, so no sound loses its end.
    if (state_ != State::Open || loadedTunes_ > 0 || sdl.Mix_Playing(-1) > 0)
        return;
    sdl.Mix_CloseAudio();
    state_ = State::Resting;
}

void SdlAudio::close()
{
    const SdlLibrary& sdl = sdlLibrary();
    if (state_ == State::Closed)
        return;
    if (state_ == State::Open) {
        sdl.Mix_HaltChannel(-1);
        sdl.Mix_HaltMusic();
        sdl.Mix_CloseAudio();
    }
    if (sdl.loaded) {
        sdl.Mix_Quit();
        sdl.SDL_Quit();
    }
    state_ = State::Closed;
}

_Mix_Music* SdlAudio::loadMusic(const std::string& path)
{
    if (!open())
        return nullptr;
    _Mix_Music* music = sdlLibrary().Mix_LoadMUS(path.c_str());
    if (music)
        ++loadedTunes_;
    return music;
}

void SdlAudio::freeMusic(_Mix_Music* music)
{
    if (!music)
        return;
    sdlLibrary().Mix_FreeMusic(music);
    --loadedTunes_;
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    releaseMusic();
}

void SdlMediaPlayer::releaseMusic()
{
    const SdlLibrary& sdl = sdlLibrary();
    if (!music_)
        return;
    sdl.Mix_HaltMusic();
    audio_.freeMusic(music_);
    music_ = nullptr;
    loadedName_.clear();
}

void SdlMediaPlayer::setFileName(const std::string& path)
{
    fileName_ = path;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    // SDL_mixer plays a MIDI tune as many passes as its loop count, and
    // again and again for a count of -1.
    playCount_ = count == kPlayUntilStopped ? -1 : std::max(count, 1);
}

PlayState SdlMediaPlayer::playState() const
{
    const SdlLibrary& sdl = sdlLibrary();
    return music_ && sdl.Mix_PlayingMusic() ? PlayState::Playing : PlayState::Stopped;
}

void SdlMediaPlayer::play()
{
    const SdlLibrary& sdl = sdlLibrary();
    if (!audio_.open())
        return;
    if (!music_ || loadedName_ != fileName_) {
        releaseMusic();
        // SDL_mixer opens the file itself, and opening a FIFO would block: a
        // tune is only a regular file.
        if (!fileStamp(fileName_).regular) {
            audio_.restWhenSilent();
            return;
        }
        // SDL_mixer loads the sound font anew with every tune.
        const std::string font = soundFontFor(fileName_);
        sdl.Mix_SetSoundFonts(font.empty() ? nullptr : font.c_str());
        music_ = audio_.loadMusic(fileName_);
        if (!music_) {
            audio_.restWhenSilent();
            return;
        }
        loadedName_ = fileName_;
    }
    sdl.Mix_PlayMusic(music_, playCount_);
}

void SdlMediaPlayer::stop()
{
    // A stopped tune is let go, so the device can rest while the music is
    // off; play() loads it again, which takes a few milliseconds with the
    // tune's small font.
    releaseMusic();
    audio_.restWhenSilent();
}

void SdlSoundOutput::playSync(const std::string& wavImage)
{
    const SdlLibrary& sdl = sdlLibrary();
    if (wavImage.empty() || !audio_.open())
        return;
    Mix_Chunk* chunk = loadChunk(wavImage);
    if (!chunk) {
        audio_.restWhenSilent();
        return;
    }
    const int channel = sdl.Mix_PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) {
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        sdl.Mix_QuerySpec(&frequency, &format, &channels);
        const Uint32 bytesPerSecond =
            static_cast<Uint32>(frequency) * static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        const Uint32 duration = bytesPerSecond ? chunk->alen * 1000ull / bytesPerSecond : 0;
        // A stalled device must not hang the game: wait at most the sound's
        // length and a little more.
        const Uint64 deadline = sdl.SDL_GetTicks64() + duration + 500;
        while (sdl.Mix_Playing(channel) && sdl.SDL_GetTicks64() < deadline)
            sdl.SDL_Delay(5);
        sdl.Mix_HaltChannel(channel);
    }
    sdl.Mix_FreeChunk(chunk);
    audio_.restWhenSilent();
}

SdlSoundOutput::~SdlSoundOutput()
{
    stopSpeaking();
}

void SdlSoundOutput::speak(const std::vector<std::string>& wavImages)
{
    const SdlLibrary& sdl = sdlLibrary();
    haltSpeech();
    if (!audio_.open())
        return;
    for (const std::string& image : wavImages) {
        if (image.empty())
            continue;
        Mix_Chunk* chunk = loadChunk(image);
        if (!chunk) {
            warnings_.warnOnce("speech image", "a speech file is not a playable WAV file; that phrase stays silent");
            continue;
        }
        speech_.insert(speech_.end(), chunk->abuf, chunk->abuf + chunk->alen);
        sdl.Mix_FreeChunk(chunk);
    }
    if (!speech_.empty())
        speechChunk_ = sdl.Mix_QuickLoad_RAW(speech_.data(), static_cast<Uint32>(speech_.size()));
    if (!speechChunk_) {
        speech_ = std::vector<unsigned char>();
        audio_.restWhenSilent();
        return;
    }
    sdl.Mix_VolumeMusic(kDuckedMusicVolume);
    if (sdl.Mix_PlayChannelTimed(kSpeechChannel, speechChunk_, 0, -1) < 0)
        sdl.Mix_VolumeMusic(kMusicVolume);
}

bool SdlSoundOutput::releaseFinishedSpeech()
{
    if (speechChunk_ && sdlLibrary().Mix_Playing(kSpeechChannel))
        return false;
    stopSpeaking();
    return true;
}

void SdlSoundOutput::stopSpeaking()
{
    haltSpeech();
    audio_.restWhenSilent();
}

void SdlSoundOutput::haltSpeech()
{
    const SdlLibrary& sdl = sdlLibrary();
    // Halting the channel brings the music back up (channelFinished); the
    // buffer is released only once nothing plays from it.
    if (speechChunk_) {
        sdl.Mix_HaltChannel(kSpeechChannel);
        sdl.Mix_FreeChunk(speechChunk_);
        speechChunk_ = nullptr;
    }
    // Moved from an empty vector, so its storage is given back (assigning {}
    // would keep the capacity).
    speech_ = std::vector<unsigned char>();
}

}  // namespace kwibo
