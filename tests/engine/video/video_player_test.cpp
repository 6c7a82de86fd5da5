/*
 * Plays a short clip that turns from red to blue and checks picture, sound and end against the
 * time that has passed. The player draws into an image on a canvas that fills the screen, so the
 * middle pixel of a screenshot tells which part is showing. Damaged copies of the same clip must
 * either fail to open or come to an end.
 */
#include "engine/video/video_player.h"

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/fixtures.h"
#include "support/listener.h"

namespace Engine {
namespace {

class VideoPlayerTest : public EngineTest {
protected:
    // Channel 0 is red and 2 is blue. The limit on the sum keeps white or gray from passing as a
    // color.
    static bool ScreenIsMostly(int channel) {
        const Bitmap screen = Renderer::Screenshot();
        const uint8_t* pixel = screen.At(screen.Width() / 2, screen.Height() / 2);
        return pixel[channel] > 200 && pixel[0] + pixel[1] + pixel[2] < 300;
    }

    VideoPlayer& Player =
        *Spawn("{Canvas: {}, VideoPlayer: {Target: Picture}, Children: {Picture: {Image: {}}}}").Get<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysPicturesAndSoundToTheEndWhileTheGameIsPaused) {
    Listener ears;
    // Game time stands still, so the clip has to run on real time.
    Time::SetScale(0.0f);
    ASSERT_TRUE(Player.Open(FixturePath("red_then_blue.mp4")));
    EXPECT_GT(ears.PeakAfter(0.4), 0.03f);
    EXPECT_TRUE(ScreenIsMostly(0));
    // Called only to let time pass: the checks fall at 0.4, 0.9 and 1.1 seconds, and the clip ends
    // between the last two.
    ears.PeakAfter(0.5);
    EXPECT_TRUE(ScreenIsMostly(2));
    EXPECT_FALSE(Player.IsFinished());
    ears.PeakAfter(0.2);
    EXPECT_TRUE(Player.IsFinished());
}

TEST_F(VideoPlayerTest, TheLastPictureStaysAfterTheEndUntilThePlayerIsPutAway) {
    ASSERT_TRUE(Player.Open(FixturePath("red_then_blue.mp4")));
    ASSERT_TRUE(RunUntil([&] { return Player.IsFinished(); }, 2.0));
    const Image& picture = *Player.Target;
    EXPECT_NE(picture.Sprite(), nullptr);
    Player.Owner().SetActive(false);
    EXPECT_EQ(picture.Sprite(), nullptr);
}

TEST_F(VideoPlayerTest, AMissingOrCutFileNeverLeavesItPlaying) {
    EXPECT_FALSE(Player.Open("video/none.mp4"));
    const std::string whole = Files::ReadText(FixturePath("red_then_blue.mp4"));
    // Starts with an empty file and adds 300 bytes per round, so the cuts fall in many different
    // parts of the file.
    for (size_t length = 0; length < whole.size(); length += 300) {
        Files::Replace(ScratchFolder() / "cut.mp4", whole.substr(0, length));
        // Either outcome of opening is fine, but whatever opens must finish.
        if (Player.Open(ScratchFolder() / "cut.mp4")) {
            EXPECT_TRUE(RunUntil([&] { return Player.IsFinished(); }, 1.2)) << length;
        }
    }
}

}  // namespace
}  // namespace Engine
