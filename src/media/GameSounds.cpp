/*
 * Sends effects and spoken phrases to one sound output, checking the switch in the shared settings
 * before either starts; play uses images that loadSounds must have filled, while speak reads its
 * files on each call.
 */
#include "media/GameSounds.h"

#include "base/AssetFiles.h"
#include "base/FileBytes.h"
#include "media/LoadSound.h"
#include "rules/SpeechPlan.h"

namespace kwibo {

std::filesystem::path GameSounds::phraseFile(const std::string& name) const
{
    return folders_.soundFile(asset::kSpeechFolder) / name;
}

void GameSounds::warnMissing(const std::string& name)
{
    const std::string path = phraseFile(name).string();
    // The key holds the path, so a phrase missing both at load and when spoken is reported once,
    // and another missing file still gets its own warning.
    warnings_.warnOnce("speech file " + path, "the speech file " + path + " is missing; that moment stays silent");
}

void GameSounds::loadSounds()
{
    GoodSound = LoadSound(folders_.soundFile(asset::kGoodSound));
    WrongSound = LoadSound(folders_.soundFile(asset::kWrongSound));
    for (const std::string& name : phrase::all())
        if (!fileStamp(phraseFile(name)).regular)
            warnMissing(name);
}

void GameSounds::setEnabled(bool on)
{
    settings_.soundEffects = on;
    if (!on)
        output_.stopSpeaking();
}

void GameSounds::play(Sound sound)
{
    if (enabled())
        output_.playSync(sound == Sound::Good ? GoodSound : WrongSound);
}

bool GameSounds::speak(const std::vector<std::string>& phrases)
{
    if (!enabled())
        return false;
    std::vector<std::string> images;
    for (const std::string& name : phrases) {
        if (std::string image = LoadSound(phraseFile(name)); !image.empty())
            images.push_back(std::move(image));
        else
            warnMissing(name);
    }
    // Missing phrases are dropped, so three names with one missing still speak two; the output is
    // left alone only when no image remains.
    if (images.empty())
        return false;
    output_.speak(images);
    return true;
}

void GameSounds::stopSpeaking()
{
    output_.stopSpeaking();
}

bool GameSounds::releaseFinishedSpeech()
{
    return output_.releaseFinishedSpeech();
}

}  // namespace kwibo
