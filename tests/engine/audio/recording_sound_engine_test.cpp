// Tests of the recording sound engine that stands in for the mixer: names resolved like every file, music state and clamped volumes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/recording_sound_engine.h"
#include "engine/base/log.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Drives sound through the general SoundEngine interface and reads the outcome back from the
// recording engine that the headless engine hands out. The tests therefore rest on
// SoundEngine::shared() and engine.sound() reaching the same state. One test follows an effect
// name to its resolved path and play count, the other follows music state and the limits on both
// volumes.
class RecordingSoundEngineTest : public ::testing::Test {
protected:
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
};

TEST_F(RecordingSoundEngineTest, effects_resolve_through_the_resource_folder_and_are_counted_by_name) {
    engine.setAssetsRoot(assets.root());
    // The file has to exist under the resource folder, and root and folder have to be set before
    // playing, for the short name to resolve to this path.
    assets.write("Resource1280x720/Audio/SFX/blhit.mp3", "mp3");
    FileUtils::shared().setResourceDirectory("Resource1280x720");
    SoundEngine& sound = SoundEngine::shared();
    unsigned first = sound.playEffect("Audio/SFX/blhit.mp3");
    unsigned second = sound.playEffect("Audio/SFX/blhit.mp3");
    EXPECT_NE(first, second);
    RecordingSoundEngine& recording = engine.sound();
    // Plays are counted under the bare file name, although the effect was asked for with its
    // folders.
    EXPECT_EQ(recording.playCount("blhit.mp3"), 2u);
    EXPECT_EQ(recording.events().front().resolvedPath, assets.root() + "Resource1280x720/Audio/SFX/blhit.mp3");
    EXPECT_FALSE(recording.wasPlayed("blstand.mp3"));
}

TEST_F(RecordingSoundEngineTest, music_pauses_resumes_and_stops_and_volumes_stay_between_zero_and_one) {
    SoundEngine& sound = SoundEngine::shared();
    RecordingSoundEngine& recording = engine.sound();
    sound.playBackgroundMusic("Audio/Music/blopen.mp3", true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_TRUE(recording.isMusicLooping());
    sound.pauseBackgroundMusic();
    EXPECT_TRUE(recording.isMusicPaused());
    sound.resumeBackgroundMusic();
    EXPECT_FALSE(recording.isMusicPaused());
    sound.stopBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    // The name outlives the stop, so currentMusic cannot tell whether music is playing. It is also
    // the name as asked for, not a resolved path.
    EXPECT_EQ(recording.currentMusic(), "Audio/Music/blopen.mp3");

    // Finite values outside the range move to its nearer end: -1 is kept as 0 and 7 as 1.
    struct Case {
        float asked, kept;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        sound.setEffectsVolume(c.asked);
        sound.setBackgroundMusicVolume(c.asked);
        EXPECT_FLOAT_EQ(sound.getEffectsVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), c.kept) << c.asked;
    }
    // A value that is not a number is refused and said so; the volume stays as it was.
    sound.setEffectsVolume(0.25f);
    // A start at 0.25 lies away from both ends, so an infinity clamped like 7 would show up as 1
    // instead of passing unnoticed.
    sound.setBackgroundMusicVolume(0.25f);
    for (float notAVolume : {std::nanf(""), INFINITY, -INFINITY}) {
        // A new capture per value keeps the count to this round: two lines, one from each setter.
        LogCapture log;
        sound.setEffectsVolume(notAVolume);
        sound.setBackgroundMusicVolume(notAVolume);
        EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 0.25f) << notAVolume;
        EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.25f) << notAVolume;
        EXPECT_EQ(log.count("not a volume"), 2u) << log.dump();
    }
}

}  // namespace
}  // namespace engine
