// The SDL_mixer sound engine on the dummy audio driver: effects and music play, pause, resume and stop, volumes reach the mixer, and without a device every call is silent and safe.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/sdl_sound_engine.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using engine::SdlSoundEngine;

namespace {

// Runs SdlSoundEngine against the real SDL_mixer and checks it through its own getters, the
// mixer's queries and the headless engine's log. Each test picks the audio driver with a ScopedEnv
// before it constructs the engine, because SDL reads the variable when audio starts. As locals are
// destroyed in reverse order, the engine goes before the variable is put back and before a scratch
// folder declared ahead of it. Playback runs on in real time, so looped effects are used where a
// sound must still be there at the next check, and waitFor where one must end.
const std::string kAssets = BJ_SOURCE_DIR "/assets";
const std::string kHit = "Audio/SFX/blhit.mp3";
const std::string kStand = "Audio/SFX/blstand.mp3";
const std::string kMusic = "Audio/Music/blopen.mp3";

// Sets an environment variable for the length of a scope and puts the old value back.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, for the destructor to use, so the name must outlive
    // the object; the tests pass string literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer getenv returns may not
        // survive a change to the environment.
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty saved_ means the variable did not exist, which is not the same as being set to
        // an empty string, so it is removed again.
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Waits (at most `seconds`) until `done` holds; the dummy driver mixes in real time on its thread.
template <class Done>
bool waitFor(Done done, double seconds = 5.0) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds succeeds whatever the
    // limit. A wait that fails can overrun by about one 10 ms sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class SoundEngineTest : public ::testing::Test {
protected:
    // The sound names above are relative paths, so the root is set before a test body asks for any
    // of them.
    void SetUp() override { headless.setAssetsRoot(kAssets); }
    engine::testing::HeadlessEngine headless;
};

}  // namespace

TEST_F(SoundEngineTest, effects_play_pause_resume_and_stop_by_their_own_id) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSoundEngine sound;
    ASSERT_TRUE(sound.isAudible()) << headless.log().dump();

    sound.preloadEffect(kHit);
    EXPECT_EQ(sound.loadedEffectCount(), 1u);
    sound.preloadEffect(kHit);  // decoded once per name
    EXPECT_EQ(sound.loadedEffectCount(), 1u);

    // Looped, so that the effect cannot end by itself on the mixer's thread between two of the
    // checks below.
    const unsigned looped = sound.playEffect(kHit, true);
    ASSERT_NE(looped, 0u);
    EXPECT_TRUE(sound.isEffectPlaying(looped));
    EXPECT_FALSE(sound.isEffectPaused(looped));
    sound.pauseEffect(looped);
    EXPECT_TRUE(sound.isEffectPaused(looped));
    EXPECT_TRUE(sound.isEffectPlaying(looped)) << "a paused effect is still there to resume";
    sound.resumeEffect(looped);
    EXPECT_FALSE(sound.isEffectPaused(looped));
    sound.stopEffect(looped);
    EXPECT_FALSE(sound.isEffectPlaying(looped));

    // The next effect may reuse the stopped one's channel: the old id must not reach it.
    const unsigned next = sound.playEffect(kStand, true);
    ASSERT_NE(next, 0u);
    EXPECT_NE(next, looped);
    sound.pauseEffect(looped);
    sound.stopEffect(looped);
    EXPECT_TRUE(sound.isEffectPlaying(next));
    EXPECT_FALSE(sound.isEffectPaused(next));

    sound.pauseAllEffects();
    EXPECT_TRUE(sound.isEffectPaused(next));
    sound.resumeAllEffects();
    EXPECT_FALSE(sound.isEffectPaused(next));
    sound.stopAllEffects();
    EXPECT_FALSE(sound.isEffectPlaying(next));
    // Stopping ends playback but keeps the decoded data: kHit and kStand both still count.
    EXPECT_EQ(sound.loadedEffectCount(), 2u);
}

TEST_F(SoundEngineTest, an_effect_played_once_ends_by_itself_and_unloading_stops_a_playing_one) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSoundEngine sound;
    ASSERT_TRUE(sound.isAudible());
    const unsigned once = sound.playEffect(kHit);
    // This has to hold before the wait: an effect that never started is not playing either, and
    // would pass for one that ended.
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(waitFor([&] { return !sound.isEffectPlaying(once); })) << "a short effect never ended";

    const unsigned looped = sound.playEffect(kHit, true);
    ASSERT_TRUE(sound.isEffectPlaying(looped));
    sound.unloadEffect(kHit);  // its data must not be freed under a playing channel
    EXPECT_FALSE(sound.isEffectPlaying(looped));
    EXPECT_EQ(sound.loadedEffectCount(), 0u);
    // Played again, it is decoded again.
    EXPECT_NE(sound.playEffect(kHit), 0u);
    EXPECT_EQ(sound.loadedEffectCount(), 1u);
}

TEST_F(SoundEngineTest, music_plays_pauses_resumes_and_stops) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSoundEngine sound;
    ASSERT_TRUE(sound.isAudible());

    sound.preloadBackgroundMusic(kMusic);
    EXPECT_TRUE(sound.isMusicLoaded(kMusic));
    // Preloading makes the music ready without starting it.
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());

    sound.playBackgroundMusic(kMusic, true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_EQ(sound.currentMusic(), kMusic);
    EXPECT_TRUE(Mix_PlayingMusic());

    sound.pauseBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_TRUE(sound.isBackgroundMusicPaused());
    // Mix_PlayingMusic takes no notice of a pause, so the mixer is asked with Mix_PausedMusic
    // instead. The engine's own getter does report paused music as not playing, whereas a paused
    // effect still counts as playing.
    EXPECT_TRUE(Mix_PausedMusic());
    sound.pauseBackgroundMusic();  // twice is once
    sound.resumeBackgroundMusic();
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_FALSE(sound.isBackgroundMusicPaused());

    sound.stopBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(sound.isMusicLoaded(kMusic)) << "stopping without releasing keeps the data";
    sound.resumeBackgroundMusic();  // nothing paused: nothing starts
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());

    sound.playBackgroundMusic(kMusic, false);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    // Passing true also releases the data, here straight from the playing state.
    sound.stopBackgroundMusic(true);
    EXPECT_FALSE(sound.isMusicLoaded(kMusic));
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
}

TEST_F(SoundEngineTest, volumes_are_clamped_read_back_and_reach_the_mixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSoundEngine sound;
    ASSERT_TRUE(sound.isAudible());
    // An effect and the music are both started first, so the volumes below are changed while sound
    // is playing.
    const unsigned playing = sound.playEffect(kHit, true);
    ASSERT_NE(playing, 0u);
    sound.playBackgroundMusic(kMusic, true);

    struct VolumeCase {
        float set, readBack;
        // The mixer's value is the clamped volume times 128: 0.25 gives 32, while 1.7 is first cut
        // to 1.0 and gives 128.
        int mixer;  // 0..MIX_MAX_VOLUME (128)
    } cases[] = {{0.5f, 0.5f, 64}, {0.0f, 0.0f, 0}, {1.0f, 1.0f, 128}, {1.7f, 1.0f, 128}, {-0.3f, 0.0f, 0},
                 {0.25f, 0.25f, 32}};
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.set);
        sound.setEffectsVolume(c.set);
        sound.setBackgroundMusicVolume(c.set);
        EXPECT_FLOAT_EQ(sound.getEffectsVolume(), c.readBack);
        EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), c.readBack);
        // A volume of -1 only queries. The average takes in idle channels too, so in the first
        // case a change made to the playing channel alone, with the others left at 128, would read
        // above 64.
        EXPECT_EQ(Mix_Volume(-1, -1), c.mixer);  // the average over every channel
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
    }
    // Not a number is no volume: the last good one stays.
    sound.setEffectsVolume(std::nanf(""));
    sound.setBackgroundMusicVolume(INFINITY);
    // The 0.25 here and the 32 below come from the last row of the table; a row added after it
    // would change what these checks must expect.
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    EXPECT_TRUE(headless.log().contains("not a volume")) << headless.log().dump();
    // A new effect plays at the volume set before it.
    const unsigned later = sound.playEffect(kStand);
    ASSERT_NE(later, 0u);
}

TEST_F(SoundEngineTest, a_missing_or_broken_file_is_logged_once_and_never_plays) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdltest::TempFolder dir;
    // The name says MP3 but the content is one byte repeated 300 times, so the file is found and
    // then fails to decode.
    const std::string broken = dir.write("broken.mp3", std::string(300, '\x17'));
    SdlSoundEngine sound;
    ASSERT_TRUE(sound.isAudible());
    // Three rounds ask for the missing effect six times, and for the missing music and the broken
    // file three times each. The counts after the loop thus tell one log line per file from one
    // per call.
    for (int attempt = 0; attempt < 3; ++attempt) {
        sound.preloadEffect("Audio/SFX/nosuch.mp3");
        EXPECT_EQ(sound.playEffect("Audio/SFX/nosuch.mp3"), 0u);
        EXPECT_EQ(sound.playEffect(broken), 0u);
        sound.playBackgroundMusic("Audio/Music/nosuch.mp3", true);
        EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    }
    EXPECT_EQ(headless.log().count("nosuch.mp3"), 2u) << headless.log().dump();  // once as effect, once as music
    EXPECT_EQ(headless.log().count("broken.mp3"), 1u) << headless.log().dump();
    EXPECT_EQ(sound.loadedEffectCount(), 0u);
    // Ids 0 and ones never handed out reach nothing.
    sound.pauseEffect(0);
    sound.stopEffect(12345);
    EXPECT_FALSE(sound.isEffectPlaying(12345));
}

// A well-formed PCM WAV file of `dataBytes` bytes of silence (16-bit mono, 44.1 kHz).
std::string silentWav(uint32_t dataBytes) {
    std::string wav;
    // Bytes are written lowest first whatever the machine's own order, as WAV requires: 4000,
    // which is 0x0FA0, becomes A0 0F 00 00.
    auto le32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto le16 = [&wav](uint16_t v) { wav += static_cast<char>(v & 0xff); wav += static_cast<char>(v >> 8); };
    // The RIFF size leaves out its own 8-byte header, so it is 36 plus the data, while the whole
    // file is 44 plus the data. For 4000 bytes of silence the field holds 4036 and the file has
    // 4044 bytes.
    wav += "RIFF"; le32(36 + dataBytes); wav += "WAVEfmt "; le32(16);
    // These fields must agree with each other: one channel of 16 bits makes 2 bytes per sample,
    // and 44100 samples a second make 88200 bytes. dataBytes should therefore be even, as it is
    // for both callers.
    le16(1); le16(1); le32(44100); le32(88200); le16(2); le16(16);
    wav += "data"; le32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

TEST_F(SoundEngineTest, an_effect_file_over_the_bound_is_refused_with_a_log_line_and_an_effect_within_it_plays) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    sdltest::TempFolder dir;
    const std::string small = dir.write("small.wav", silentWav(4000));
    const std::string huge = dir.write("huge.wav", silentWav(3 * 1024 * 1024));
    SdlSoundEngine sound;
    ASSERT_TRUE(sound.isAudible());
    EXPECT_NE(sound.playEffect(small), 0u) << headless.log().dump();
    EXPECT_EQ(sound.playEffect(huge), 0u);
    // Asked a second time, the file is refused again but not logged again, which the count below
    // confirms.
    EXPECT_EQ(sound.playEffect(huge), 0u);
    EXPECT_EQ(headless.log().count("huge.wav"), 1u) << headless.log().dump();
    // The size is that of the whole file: 3 * 1024 * 1024 bytes of silence plus the 44-byte header
    // is 3145772. The bound is 2 * 1024 * 1024.
    EXPECT_TRUE(headless.log().contains("is 3145772 bytes, over the bound of 2097152; not loaded")) << headless.log().dump();
    EXPECT_EQ(sound.loadedEffectCount(), 1u);
}

TEST_F(SoundEngineTest, without_an_audio_device_the_game_goes_on_silent_and_every_call_is_safe) {
    // A driver that does not exist stands for a machine without a sound card.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
    SdlSoundEngine sound;
    EXPECT_FALSE(sound.isAudible());
    // The constructor has already logged the missing device; the same count at the end of the test
    // shows that none of the calls between added a line.
    EXPECT_EQ(headless.log().count("no audio device"), 1u) << headless.log().dump();

    sound.preloadBackgroundMusic(kMusic);
    sound.playBackgroundMusic(kMusic, true);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_FALSE(sound.isBackgroundMusicPaused());
    sound.pauseBackgroundMusic();
    sound.resumeBackgroundMusic();
    sound.stopBackgroundMusic(true);
    EXPECT_FALSE(sound.isMusicLoaded(kMusic));

    sound.preloadEffect(kHit);
    const unsigned id = sound.playEffect(kHit, true);
    // The 0 that stands for no effect is then passed to pause, resume and stop, as a caller that
    // does not check its id would do.
    EXPECT_EQ(id, 0u);
    sound.pauseEffect(id);
    sound.resumeEffect(id);
    sound.stopEffect(id);
    sound.pauseAllEffects();
    sound.resumeAllEffects();
    sound.stopAllEffects();
    sound.unloadEffect(kHit);
    EXPECT_EQ(sound.loadedEffectCount(), 0u);

    // Volumes still read back what was set, so a settings screen shows them.
    sound.setEffectsVolume(0.3f);
    sound.setBackgroundMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 0.3f);
    // Clamping does not depend on a device either: 2.0 reads back as 1.0.
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(headless.log().count("no audio device"), 1u) << "one line, not one per call";
}

// One row: the calls made on an engine whose device is not open yet, and the state expected once
// openDevice has run. The expectations do not describe the engine right after ask, when no music
// is playing in any row.
struct BeforeTheDevice {
    const char* what;
    std::function<void(SdlSoundEngine&)> ask;  // before the device opens
    bool musicPlaying, musicPaused;
    size_t effectsLoaded;
    bool musicLoaded;
};

TEST_F(SoundEngineTest, what_is_asked_before_a_later_device_opens_is_kept_and_effects_are_dropped) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const BeforeTheDevice cases[] = {
        {"music played", [](SdlSoundEngine& s) { s.playBackgroundMusic(kMusic, true); }, true, false, 0, true},
        {"music played, then paused (the window went to the background)",
         [](SdlSoundEngine& s) {
             s.playBackgroundMusic(kMusic, true);
             s.pauseBackgroundMusic();
         },
         false, true, 0, true},
        {"music paused and resumed",
         [](SdlSoundEngine& s) {
             s.playBackgroundMusic(kMusic, true);
             s.pauseBackgroundMusic();
             s.resumeBackgroundMusic();
         },
         true, false, 0, true},
        {"music played, then stopped",
         [](SdlSoundEngine& s) {
             // Stopping withdraws the request before anything has been loaded, so the music is not
             // loaded after opening. With an open device, the same call without a release keeps
             // the data.
             s.playBackgroundMusic(kMusic, true);
             s.stopBackgroundMusic();
         },
         false, false, 0, false},
        {"music and an effect preloaded, another effect preloaded and unloaded",
         [](SdlSoundEngine& s) {
             s.preloadBackgroundMusic(kMusic);
             // Of the two effects preloaded, the unload takes back only kStand, so one is loaded
             // once the device opens.
             s.preloadEffect(kHit);
             s.preloadEffect(kStand);
             s.unloadEffect(kStand);
         },
         false, false, 1, true},
        {"an effect played", [](SdlSoundEngine& s) { EXPECT_EQ(s.playEffect(kHit), 0u); }, false, false, 0, false},
    };
    for (const BeforeTheDevice& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh engine, so nothing asked in one row carries over into the next.
        SdlSoundEngine sound(SdlSoundEngine::DeviceOpening::Later);
        EXPECT_FALSE(sound.isAudible());
        c.ask(sound);
        // Volumes set before the device exists must be applied when it opens: the mixer is
        // expected to show 64 and 32 of 128 further down.
        sound.setEffectsVolume(0.5f);
        sound.setBackgroundMusicVolume(0.25f);
        EXPECT_FALSE(sound.isBackgroundMusicPlaying()) << "nothing sounds before the device";
        sound.openDevice();
        ASSERT_TRUE(sound.isAudible()) << headless.log().dump();
        EXPECT_EQ(sound.isBackgroundMusicPlaying(), c.musicPlaying);
        EXPECT_EQ(sound.isBackgroundMusicPaused(), c.musicPaused);
        // For the effect that was played early this is 0: the request is dropped entirely and does
        // not turn into a preload.
        EXPECT_EQ(sound.loadedEffectCount(), c.effectsLoaded);
        EXPECT_EQ(sound.isMusicLoaded(kMusic), c.musicLoaded);
        EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
        sound.openDevice();  // once only: what was asked is not asked again
        EXPECT_EQ(sound.loadedEffectCount(), c.effectsLoaded);
    }
}

TEST_F(SoundEngineTest, a_failed_start_leaves_no_audio_behind_for_the_next_engine) {
    {
        // The inner scope destroys the silent engine and restores the variable before the checks
        // that follow.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
        SdlSoundEngine silent;
        EXPECT_FALSE(silent.isAudible());
    }
    // SDL_WasInit returns the flags of the subsystems still running. Zero means audio is down, so
    // the next engine starts it anew and the driver named below takes effect.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSoundEngine sound;
    EXPECT_TRUE(sound.isAudible());
    EXPECT_NE(sound.playEffect(kHit), 0u);
}
