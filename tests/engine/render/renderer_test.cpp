/*
 * Renders small scenes offscreen and compares single pixels with expected colours, written as hex
 * text. The fixture fixes the screen and camera so that one unit is ten pixels, Square adds
 * sprites, and ColorsAt takes a screenshot and reads it at world points. Later tests count draw
 * calls and check that pictures outlast changes of atlas pages. The warm-up tests write a picture
 * to disk, let it be read ahead, delete the file and then show it, so a late read would be
 * noticed.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "engine/render/atlas/baked_catalog.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// Draws one solid block glyph in the middle of the screen, above the world. The tag makes it red
// although the text is drawn in white, so a red pixel also proves that the tag works.
class Caption final : public Drawable {
public:
    // In screen pixels; when empty, the text is not clipped.
    std::optional<Rect> Clip;

    EDrawSpace Space() const override { return EDrawSpace::Overlay; }
    void Draw(DrawList& list) const override {
        if (Clip) {
            list.PushClip(*Clip);
        }
        TextLayout text("<color=#ff0000>█</color>", {.Size = 80.0f, .OutlineWidth = 10.0f, .OutlineColor = kWhite});
        text.Arrange({{}, Screen::Size()});
        text.Draw(list, kWhite);
    }
};

/// A black screen of 200 x 100 pixels that shows 20 x 10 units.
class RendererTest : public EngineTest {
protected:
    // The camera below is a member with an initializer, so it is spawned before this body sets the
    // size. It must follow a screen that changes after its creation.
    RendererTest() { Screen::SetSize(200, 100); }

    /// A white square, two units wide unless `fields` say otherwise.
    static SpriteRenderer& Square(const std::string& fields, Vec2 position = {}) {
        // Doubled braces come out of the format as single ones, and `fields` lands inside the
        // sprite's mapping.
        SceneObject& object = Spawn(fmt::format("SpriteRenderer: {{Sprite: ui/white, {}}}", fields));
        object.SetPosition(position);
        SpriteRenderer& square = *object.Get<SpriteRenderer>();
        // A size of zero means that `fields` gave none.
        square.Size = square.Size == Vec2() ? Vec2(2.0f) : square.Size;
        return square;
    }

    /// The colours at these world points, separated by spaces.
    static std::string ColorsAt(std::initializer_list<Vec2> points) {
        const Bitmap shot = Renderer::Screenshot();
        std::vector<std::string> colors;
        for (const Vec2& point : points) {
            // World heights grow upwards but picture rows grow downwards, hence the minus. The
            // origin maps to column 100, row 49. Points must stay within -10 to 10 across and -5
            // to 5 in height, upper ends excluded, to hit a pixel.
            const std::uint8_t* pixel = shot.At(100 + FloorToInt(point.x * 10), 49 - FloorToInt(point.y * 10));
            colors.push_back(fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]));
        }
        return fmt::to_string(fmt::join(colors, " "));
    }

    static BakedSprite Baked(Vec2Int texels) {
        // The size equals the texel count, so nothing is scaled between the file and the sprite's
        // own size.
        return {.Name = "red", .File = "red.png", .TexelSize = texels, .Size = texels};
    }

    /// Written where `Baked` places it in a baked folder.
    static std::filesystem::path RedPicture(const std::filesystem::path& folder, Vec2Int texels) {
        const std::filesystem::path file = folder / BakedCatalog::kPictureFolder / Baked(texels).File;
        std::filesystem::create_directories(file.parent_path());
        Bitmap red(texels.x, texels.y);
        for (int y = 0; y < texels.y; ++y) {
            for (int x = 0; x < texels.x; ++x) {
                // Copied by count: the zero bytes of the colour would end a string copy.
                std::memcpy(red.At(x, y), "\xff\x00\x00\xff", Bitmap::kChannels);
            }
        }
        // An EXPECT, because gtest allows ASSERT only in functions that return void.
        EXPECT_TRUE(red.SavePng(file));
        return file;
    }

    /// The files of a warm-up are read on other threads, and the frames take what is read as it comes.
    /// Warms up, draws while the files are read, then deletes `file`: only what was read ahead can show it now.
    static void WarmUpAndDelete(const std::filesystem::path& file, std::span<const SceneObject* const> roots,
                                std::span<const Sprite* const> pictures = {}) {
        Renderer::WarmUp(roots, pictures);
        for (int frame = 0; frame < 30; ++frame) {
            Renderer::DrawOffscreen();
            // Real time for the reading threads, at least 0.3 seconds over the 30 frames; drawing
            // alone could be done before they are.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::filesystem::remove(file);
    }

    // Half the visible height in units: 100 pixels show 10 units.
    Camera& _camera = *Spawn("Camera: {OrthographicSize: 5}").Get<Camera>();
};

TEST_F(RendererTest, SortsByLayerThenOrderThenHierarchy) {
    // The layer counts before the order, so red wins even at order -9.
    SpriteRenderer& red = Square("Color: ff0000, SortingLayer: Items, SortingOrder: -9");
    SpriteRenderer& green = Square("Color: 00ff00, SortingOrder: 1");
    Square("Color: ffffff");
    // It ties with the white square in layer and order; the later one in the hierarchy is drawn on
    // top.
    Square("Color: 0000ff");

    EXPECT_EQ(ColorsAt({{0, 0}}), "ff0000");
    red.SetEnabled(false);
    EXPECT_EQ(ColorsAt({{0, 0}}), "00ff00");
    green.Owner().SetActive(false);
    EXPECT_EQ(ColorsAt({{0, 0}}), "0000ff");
}

TEST_F(RendererTest, AGroupSortsAsOneThing) {
    SceneObject& group = Spawn("SortingGroup: {SortingOrder: 1}");
    // Its Popup layer counts only inside the group, where it puts red above blue. Towards the
    // outside the group's order of 1 holds, so green with order 2 covers both.
    Square("Color: ff0000, SortingLayer: Popup, Size: 4").Owner().SetParent(&group);
    Square("Color: 0000ff, Size: 6").Owner().SetParent(&group);
    Square("Color: 00ff00, SortingOrder: 2");

    // The half widths are 1, 2 and 3 units, so each point falls on a different topmost square.
    EXPECT_EQ(ColorsAt({{0, 0}, {1.5f, 0}, {2.5f, 0}}), "00ff00 ff0000 0000ff");
}

TEST_F(RendererTest, ACameraFillsItsViewportWithTheLayersOfItsMask) {
    // The right half of the screen, 100 x 100 pixels. The camera still shows 10 units of height,
    // and so 10 of width.
    _camera.Viewport = {{0.5f, 0.0f}, {1.0f, 1.0f}};
    _camera.BackgroundColor = {0, 0, 1, 1};
    _camera.CullingMask = LayerMask::Of(0);
    _camera.Owner().SetPosition({1, 2});
    Square("Color: ff0000, Size: [40, 2]");
    // Drawn after the red square at the same place, so it would cover it if the mask let layer 1
    // through.
    Square("Color: 00ff00").Owner().SetLayer(1);

    // The viewport's centre, pixel (150, 50), shows the camera's position (1, 2). The origin is 1
    // unit left and 2 below it: (150 - 10, 50 - 20). Screen heights count from the bottom.
    EXPECT_EQ(_camera.WorldToScreen({0, 0}), Vec2(140, 30));
    EXPECT_LT(glm::distance(_camera.ScreenToWorld({150, 100}), Vec2(1, 7)), 0.001f);
    // ColorsAt reckons with a camera at the origin that fills the screen, so these points pick
    // places on the screen. The first shows the world's origin, the second is above the red bar,
    // and the third lies left of the viewport, where nothing is drawn.
    EXPECT_EQ(ColorsAt({{4, -2}, {4, 2}, {-1, -2}}), "ff0000 0000ff 000000");
}

TEST_F(RendererTest, MaterialsShadeAndBendOneSpriteAlone) {
    // The sprite is red on black, 2 units wide. Examples: an alpha of 0.2 leaves 255 x 0.2 = 51,
    // hex 33; a tint multiplies, so 00ffff turns red to black; a shine adds, so 004040 gives
    // ff4040. Points beyond 1 unit test that outline, squash and shear reach outside the original
    // square.
    const struct {
        const char* Material;
        Vec2 Point;
        const char* Expected;
    } cases[] = {
        {"{AlphaMultiply: 0.2}", {0, 0}, "330000"},
        {"{ColorLerp: 0.2, TargetColor: 0000ff}", {0, 0}, "cc0033"},
        {"{ColorLerp: 1, HitFlashBlend: 1, HitFlashColor: 00ff00}", {0, 0}, "00ff00"},
        {"{OutlineAlpha: 1, OutlineColor: 00ff00, OutlineWidth: 0.05}", {1.2f, 0}, "00ff00"},
        {"{OutlineAlpha: 1, OutlineColor: 00ff00, OutlineWidth: 0.05}", {0.8f, 0}, "ff0000"},
        {"{Squash: 0.5}", {1.3f, 0.3f}, "ff0000"},
        {"{Squash: 0.5}", {0, 0.7f}, "000000"},
        {"{ShearX: 1}", {1.5f, 0.8f}, "ff0000"},
        {"{Tint: 00ffff}", {0, 0}, "000000"},
        {"{ShineColor: 004040, ShineLocation: 0.5}", {0, 0}, "ff4040"},
        {"{ShineColor: 004040, ShineLocation: 1}", {-0.9f, 0.8f}, "ff0000"},
    };
    // A plain neighbour in the same picture, which has to stay red whatever material the other
    // sprite has.
    Square("Color: ff0000", {5, 0});
    for (const auto& [material, point, expected] : cases) {
        SceneObject& square = Square(fmt::format("Color: ff0000, Material: {}", material)).Owner();
        EXPECT_EQ(ColorsAt({point, {5, 0}}), std::string(expected) + " ff0000") << material;
        // Hidden before the next case, so that squares of different materials do not overlap.
        square.SetActive(false);
    }
}

TEST_F(RendererTest, MasksHideOrRevealOnlySpritesThatAskForIt) {
    Square("Color: ff0000, Size: [8, 1], MaskInteraction: VisibleOutsideMask", {0, 2});
    Square("Color: 00ff00, Size: [8, 1], MaskInteraction: VisibleInsideMask");
    Square("Color: 0000ff, Size: [8, 1]", {0, -2});
    // With no mask in the scene, everywhere counts as outside.
    EXPECT_EQ(ColorsAt({{0, 2}, {0, 0}}), "ff0000 000000");

    // Covers -1 to 1 across and -4 to 4 in height. The blue bar lies partly in it but asks for no
    // interaction, so it must not change.
    Spawn("SpriteMask: {Size: [2, 8]}");
    EXPECT_EQ(ColorsAt({{0, 2}, {3, 2}, {0, 0}, {3, 0}, {0, -2}}), "000000 ff0000 00ff00 000000 0000ff");
}

TEST_F(RendererTest, ADecodedPictureShowsUprightFlipsAndTiles) {
    Bitmap pixels(87, 87);
    for (int y = 0; y < 87; ++y) {
        for (int x = 0; x < 87; ++x) {
            // Red in the upper left quarter and blue elsewhere, so a picture that is mirrored or
            // upside down shows.
            std::memcpy(pixels.At(x, y), x < 43 && y < 43 ? "\xff\0\0\xff" : "\0\0\xff\xff", Bitmap::kChannels);
        }
    }
    std::vector<std::uint8_t> png = pixels.EncodePng();
    const std::shared_ptr<Sprite> picture = Sprite::Decode(png);
    SpriteRenderer& square = Square("Size: 4");
    // The renderer gets a bare pointer, so the shared pointer must stay alive while the square is
    // drawn.
    square.Sprite = picture.get();

    EXPECT_EQ(ColorsAt({{-1, 1}, {1, 1}, {-1, -1}}), "ff0000 0000ff 0000ff");
    square.FlipX = true;
    EXPECT_EQ(ColorsAt({{-1, 1}, {1, 1}}), "0000ff ff0000");
    square.FlipX = false;
    square.Mode = ESpriteMode::Tiled;
    // Tiles repeat at the picture's own size instead of stretching over the 4 units, so the
    // colours alternate along the row.
    EXPECT_EQ(ColorsAt({{-1.8f, -1.3f}, {-1.3f, -1.3f}, {1.2f, -1.3f}}), "ff0000 0000ff ff0000");
    // The picture has been drawn already, so the new pixels must also replace what the renderer
    // holds.
    picture->Overwrite(Bitmap(87, 87));
    EXPECT_EQ(ColorsAt({{-1.8f, -1.3f}}), "000000");

    // A PNG cut in half must yield null and not a partly filled picture, and so must empty input.
    png.resize(png.size() / 2);
    EXPECT_EQ(Sprite::Decode(png), nullptr);
    EXPECT_EQ(Sprite::Decode({}), nullptr);
}

TEST_F(RendererTest, LinesFollowTheirPointsInTheWorldOrOnTheirObject) {
    // Points are in world space by default, so the object's own height of 3 does not move this
    // line. The repeated corner point has no direction of its own and must not break the join,
    // which (0.3, 0.3) checks on the outer side of the bend.
    Spawn("{Position: [0, 3], LineRenderer: {Points: [[-5, 0], [0, 0], [0, 0], [0, -3]], Width: 1, Color: ff0000}}");
    Spawn("{Position: [0, 3], LineRenderer: {Points: [[-5, 0], [0, 0]], Width: 1, UseWorldSpace: false}}");

    EXPECT_EQ(ColorsAt({{-3, 0}, {0.3f, 0.3f}, {0, -2}, {-3, -2}, {-3, 3}}), "ff0000 ff0000 ff0000 000000 ffffff");
}

TEST_F(RendererTest, OverlayTextIsOutlinedClippedAndOverTheWorld) {
    Caption& caption = Spawn("{}").Add<Caption>();
    // Fills the screen from a high sorting layer; the overlay must still come out on top.
    Square("Color: 0000ff, Size: 30, SortingLayer: Popup");

    EXPECT_EQ(ColorsAt({{0, 0}, {3.6f, 0}, {5, 0}}), "ff0000 ffffff 0000ff");
    // The left half of the screen: (-1, 0) is pixel column 90, inside, and (1, 0) is column 110,
    // outside.
    caption.Clip = Rect{{0, 0}, {100, 100}};
    EXPECT_EQ(ColorsAt({{-1, 0}, {1, 0}}), "ff0000 0000ff");
}

TEST_F(RendererTest, SixHundredAtlasSpritesAndTextTakeAtMostThreeCalls) {
    std::vector<const Sprite*> items = Content().All<Sprite>();
    std::erase_if(items, [](const Sprite* sprite) { return sprite->Outlines().empty(); });
    for (int index = 0; index < 600; ++index) {
        auto& item = SceneObject::Create("Item").Add<SpriteRenderer>();
        item.Sprite = items[index % items.size()];
        item.MaskInteraction = EMaskInteraction::VisibleOutsideMask;
        // Neighbours differ in ramp and outline, so these settings must not split a batch.
        item.Material.ColorRampBlend = index % 7 == 3 ? 1.0f : 0.0f;
        item.Material.OutlineAlpha = index % 50 == 0 ? 1.0f : 0.0f;
    }
    Spawn("{}").Add<Caption>();

    Renderer::DrawOffscreen();

    // Rules out a low number of calls that comes from sprites not being drawn.
    EXPECT_GT(Renderer::LastStats().Quads, 600);
    EXPECT_LE(Renderer::LastStats().DrawCalls, 3);
}

TEST_F(RendererTest, PicturesSurviveOtherPagesComingAndGoing) {
    // Nothing starts the renderer again explicitly; the next draw has to do it.
    Renderer::Shutdown();
    Square("Color: ff0000", {-5, 0});
    SpriteRenderer& other = Square("Size: 2");
    const std::vector<const Sprite*> sprites = Content().All<Sprite>();
    other.Sprite = Content().Find<Sprite>("app/icon");
    const std::string before = ColorsAt({{-5, 0}, {0, -0.3f}});

    // One sprite per frame takes the icon's place, so pages come into use and fall out of it while
    // the icon is not shown.
    for (std::size_t index = 0; index < sprites.size(); index += 16) {
        other.Sprite = sprites[index];
        Renderer::DrawOffscreen();
    }
    other.Sprite = Content().Find<Sprite>("app/icon");
    Renderer::DrawOffscreen();
    // These squares stay, so the last frame needs their pictures together with the icon.
    for (std::size_t index = 0; index < sprites.size(); index += 16) {
        Square("Size: 2", {5, 0}).Sprite = sprites[index];
    }

    // If the icon's point were black at first, the comparison after it would prove little.
    EXPECT_NE(before, "ff0000 000000");
    EXPECT_EQ(ColorsAt({{-5, 0}, {0, -0.3f}}), before);
}

TEST_F(RendererTest, PicturesWarmedUpWhileHiddenShowOnceTheirFilesAreGone) {
    struct Case {
        Vec2Int Texels;
        Vec2 Size;  ///< In units, of ten pixels each.
    };
    // One shares an atlas page; the other is too wide for one and stands alone.
    for (const auto& [texels, size] : {Case{{64, 64}, {2.0f, 2.0f}}, Case{{1100, 40}, {60.0f, 4.0f}}}) {
        SCOPED_TRACE(texels.x);
        const std::filesystem::path folder = ScratchFolder() / fmt::format("baked{}", texels.x);
        const std::filesystem::path file = RedPicture(folder, texels);
        const Sprite sprite(Baked(texels), folder);
        SpriteRenderer& shown = Square(fmt::format("Size: [{}, {}]", size.x, size.y));
        shown.Sprite = &sprite;
        shown.Owner().SetActive(false);
        // Draws a frame while the sprite is hidden, so this alone gives the renderer no reason to
        // load its picture.
        Renderer::DrawOffscreen();

        // The root is inactive, so the warm-up must look into objects that are not drawn.
        const std::array<const SceneObject*, 1> hidden{&shown.Owner()};
        WarmUpAndDelete(file, hidden);
        shown.Owner().SetActive(true);

        EXPECT_EQ(ColorsAt({{0.0f, 0.0f}, {0.0f, 0.5f}}), "ff0000 ff0000");
        Destroy(shown.Owner());
        // Destroy takes effect at the end of a frame. That frame must run before the local sprite
        // goes out of scope, as the square still points to it.
        RunFrames();
    }
}

TEST_F(RendererTest, APictureWarmedUpOnItsOwnShowsAtItsOwnSizeOnceItsFileIsGone) {
    const std::filesystem::path folder = ScratchFolder() / "baked";
    const std::filesystem::path file = RedPicture(folder, {64, 64});
    const Sprite sprite(Baked({64, 64}), folder);
    Renderer::DrawOffscreen();

    const std::array<const Sprite*, 1> pictures{&sprite};
    // No roots: nothing in the scene refers to the sprite yet, so the warm-up has only the
    // sprite's own size to go by.
    WarmUpAndDelete(file, {}, pictures);
    // Made only now, as a room makes its fighters.
    SpriteRenderer& shown = Square(fmt::format("Size: {}", sprite.Size().x));
    shown.Sprite = &sprite;

    EXPECT_EQ(ColorsAt({{0.0f, 0.0f}, {0.0f, 0.3f}}), "ff0000 ff0000");
    Destroy(shown.Owner());
    RunFrames();
}

TEST_F(RendererTest, AWorldCanvasNeverShownIsWarmedUpAtTheScaleItShowsWith) {
    const std::filesystem::path folder = ScratchFolder() / "baked";
    const std::filesystem::path file = RedPicture(folder, {64, 64});
    const Sprite sprite(Baked({64, 64}), folder);
    // 200 pixels of the canvas are as wide as 200 of a sprite: a little more than two units.
    SceneObject& canvas =
        Spawn("{Active: false, Canvas: {Mode: World}, Children: {Red: {RectTransform: {Size: 200}, Image: {}}}}");
    canvas.Find("Red")->Get<Image>()->SetSprite(&sprite);
    Renderer::DrawOffscreen();

    // The canvas has been inactive from the start, so no frame has laid it out; the warm-up must
    // work out its scale without that.
    const std::array<const SceneObject*, 1> hidden{&canvas};
    WarmUpAndDelete(file, hidden);
    canvas.SetActive(true);

    // The image reaches a little more than one unit up from the centre, so 0.8 is near its upper
    // edge.
    EXPECT_EQ(ColorsAt({{0.0f, 0.0f}, {0.0f, 0.8f}}), "ff0000 ff0000");
    Destroy(canvas);
    RunFrames();
}

TEST_F(RendererTest, AMistypedSortingLayerIsAContentError) {
    // The error must come out of loading the YAML, before anything is drawn.
    EXPECT_THROW(Square("SortingLayer: Itmes"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
