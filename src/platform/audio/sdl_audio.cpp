#include "platform/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <utility>

#include "platform/audio/cue_synth.h"

namespace {
constexpr int effectChannel = 0;
} // namespace

struct SdlAudio::Impl {
    bool open = false;
    Mix_Chunk* effect = nullptr; // the effect on the channel, a file's or a cue's
    bool effectIsCue = false;    // then it is one of `cues` and stays loaded
    std::map<std::pair<CueKind, std::int32_t>, Mix_Chunk*> cues;
    Mix_Music* music = nullptr;
    std::string error;

    void freeEffect() {
        if (!effect) return;
        Mix_HaltChannel(effectChannel); // a chunk may be freed only once it is silent
        if (!effectIsCue) Mix_FreeChunk(effect);
        effect = nullptr;
        effectIsCue = false;
    }
    void freeCues() {
        for (auto& [cue, chunk] : cues)
            Mix_FreeChunk(chunk);
        cues.clear();
    }
    // The cue's chunk, made on first use in the device's rate; SDL_mixer converts the
    // in-memory file to the device's sample format and channels as it loads it.
    Mix_Chunk* cueChunk(const SoundCue& cue) {
        const auto at = cues.find({cue.kind, cue.ground});
        if (at != cues.end()) return at->second;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&rate, &format, &channels) == 0) return nullptr;
        const std::vector<std::int16_t> samples = synthesizeCue(cue, rate);
        if (samples.empty()) return nullptr;
        const std::vector<std::uint8_t> file = wavFileImage(samples, rate);
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        if (chunk) cues.emplace(std::make_pair(cue.kind, cue.ground), chunk);
        return chunk;
    }
    void freeMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
};

SdlAudio::SdlAudio() : d(std::make_unique<Impl>()) {}

SdlAudio::~SdlAudio() {
    close();
}

bool SdlAudio::open() {
    if (d->open) return true;
    // SDL would turn SIGINT and SIGTERM into quit events that nobody here reads, and the
    // program could no longer be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        d->error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        d->error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    d->open = true;
    return true;
}

void SdlAudio::close() {
    if (!d->open) return;
    d->freeEffect();
    d->freeCues();
    d->freeMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d->open = false;
}

bool SdlAudio::isOpen() const {
    return d->open;
}

std::string SdlAudio::lastError() const {
    return d->error;
}

void SdlAudio::playEffect(const std::string& path, const SoundCue& cue) {
    if (!d->open) return;
    d->freeEffect();
    // A file in sounds/ wins; without one that plays, the cue of the key's kind does.
    d->effect = Mix_LoadWAV(path.c_str());
    if (!d->effect) {
        d->effect = d->cueChunk(cue);
        d->effectIsCue = d->effect != nullptr;
    }
    if (!d->effect) return;
    if (Mix_PlayChannel(effectChannel, d->effect, 0) < 0) d->freeEffect();
}

void SdlAudio::playMusicLoop(const std::string& path) {
    if (!d->open) return;
    d->freeMusic();
    d->music = Mix_LoadMUS(path.c_str());
    if (!d->music) return;
    if (Mix_PlayMusic(d->music, -1) != 0) d->freeMusic();
}

void SdlAudio::stopMusic() {
    if (!d->open) return;
    d->freeMusic();
    d->freeEffect();
}

bool SdlAudio::effectPlaying() const {
    return d->open && Mix_Playing(effectChannel) != 0;
}

bool SdlAudio::cuePlaying() const {
    return effectPlaying() && d->effectIsCue;
}

bool SdlAudio::musicPlaying() const {
    return d->open && Mix_PlayingMusic() != 0;
}

void SdlAudio::waitForEffect(int maxMs) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(maxMs > 0 ? maxMs : 0);
    while (effectPlaying() && SDL_GetTicks64() < end)
        SDL_Delay(10);
}
