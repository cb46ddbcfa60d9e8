#include "media/GameSounds.h"

#include "media/LoadSound.h"

namespace kwibo {

void GameSounds::loadSounds()
{
    GoodSound = LoadSound(folders_.file("Geluid", "goed.wav"));
    WrongSound = LoadSound(folders_.file("Geluid", "fout.wav"));
}

void GameSounds::play(Sound sound)
{
    if (settings_.soundEffects)
        output_.playSync(sound == Sound::Good ? GoodSound : WrongSound);
}

}  // namespace kwibo
