/*
 * Checks the ExtensionMethods helpers through their visible results: text, numbers, body
 * velocities, scroll positions and the order in which tasks append to a string. The EngineTest
 * fixture spawns objects from text, advances frames or seconds and hands over reported errors.
 * Tasks write through raw pointers to locals of the test, so those locals must outlive the tasks.
 */
#include "utils/extension_methods.h"

#include <gmock/gmock.h>

#include "engine/assets/localization.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/map/map_types.h"
#include "support/engine_test.h"

namespace {

using Utils::EComparisonType;
using Utils::ExtensionMethods;
using SharedOperations = EngineTest;

class Host final : public Engine::Component {};

// The wait and the text are taken by value because the coroutine's frame keeps its parameters
// across the suspension; a reference to a temporary would dangle by then.
Engine::Task AppendAfter(Engine::Wait wait, std::string* out, std::string text) {
    co_await wait;
    *out += text;
}

TEST_F(SharedOperations, CompactNumbersAreCutToThreeDigits) {
    // Below 1000 halves round away from zero and a rounded zero has no minus sign. With a suffix
    // the digits are cut, so 1999 is 1.99K and not 2K. From 1e12 on, scientific notation rounds
    // instead: 1.2345 becomes 1.235. Negative numbers get no suffix.
    const std::vector<std::pair<double, std::string>> cases{
        {0.5, "1"},          {2.5, "3"},          {-0.2, "0"},     {-2500, "-2500"},    {999, "999"},
        {1000, "1K"},        {1150, "1.15K"},     {1999, "1.99K"}, {12345, "12.3K"},    {999999, "999K"},
        {1e6, "1M"},         {99999999, "99.9M"}, {2.5e9, "2.5B"}, {1.5e12, "1.5E+12"}, {1.2345e12, "1.235E+12"},
        {9.9999e12, "1E+13"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(ExtensionMethods::ToCompactNumberString(number), text);
    }
    Engine::Localization::SetLanguage("fr");
    EXPECT_EQ(ExtensionMethods::ToCompactNumberString(1999), "1,99K");
}

TEST_F(SharedOperations, EqualityHasATolerance) {
    EXPECT_TRUE(ExtensionMethods::Compare(1.0, 1.005, EComparisonType::EqualTo));
    EXPECT_TRUE(ExtensionMethods::Compare(1.0, 1.02, EComparisonType::NotEqualTo));
    // A difference of 0.01f lies on the edge of the tolerance, where the values count as neither
    // equal nor unequal.
    EXPECT_FALSE(ExtensionMethods::Compare(0.0f, 0.01f, EComparisonType::EqualTo));
    EXPECT_FALSE(ExtensionMethods::Compare(0.0f, 0.01f, EComparisonType::NotEqualTo));
    // Ordering ignores the tolerance: 1.0 is not at least 1.005, although EqualTo accepts the same
    // pair.
    EXPECT_FALSE(ExtensionMethods::Compare(1.0, 1.005, EComparisonType::GreaterThanOrEqualTo));
    EXPECT_TRUE(ExtensionMethods::Compare(1.0, 2.0, static_cast<EComparisonType>(7)));
}

TEST_F(SharedOperations, ConvertsNumeralsVolumesAndEnumerations) {
    EXPECT_EQ(ExtensionMethods::ToRoman(1994), "MCMXCIV");
    EXPECT_EQ(ExtensionMethods::ToRoman(0), "");
    EXPECT_THROW(ExtensionMethods::ToRoman(4000), std::out_of_range);
    EXPECT_THROW(ExtensionMethods::ToRoman(-1), std::out_of_range);
    // 20 * log10(0.5) is about -6.02. Zero would give minus infinity, so it maps to the floor of
    // -80.
    EXPECT_NEAR(ExtensionMethods::PercentageToDecibel(0.5f), -6.02f, 0.01f);
    EXPECT_EQ(ExtensionMethods::PercentageToDecibel(0.0f), -80.0f);
    EXPECT_EQ(ExtensionMethods::ToLocalizedString(Gameplay::EMapTileType::Abyss), "Hole");
    EXPECT_EQ(ExtensionMethods::ToLocalizedString(Gameplay::EMapTileType::Nothing), "Nothing");
}

TEST_F(SharedOperations, AnExplosionFadesWithDistanceAndSparesItsVeryCentre) {
    const auto velocityAt = [](const char* position) {
        Engine::Body& body =
            *Spawn(fmt::format("{{Position: {}, Body: {{}}, CircleCollider: {{}}}}", position)).Get<Engine::Body>();
        ExtensionMethods::AddExplosionForce(body, 4.0f, {0.0f, 0.0f}, 0.0f, Engine::EForceMode::Impulse);
        return body.Velocity();
    };
    // Three times the distance leaves a third of the speed. At the centre itself there is no
    // direction to push in, so the body stays at rest.
    EXPECT_FLOAT_EQ(velocityAt("[0.25, 0]").x, 3.0f * velocityAt("[0.75, 0]").x);
    EXPECT_GT(velocityAt("[0.75, 0]").x, 0.0f);
    EXPECT_EQ(velocityAt("[0, 0]"), Engine::Vec2(0.0f));
}

TEST_F(SharedOperations, ASynchronousRunEndsWithinTheCallUnlessItWaitsForAStartedTask) {
    std::string out;
    // The pointer is a parameter and not a capture, since a coroutine's frame holds its parameters
    // but not the captures of its lambda.
    ExtensionMethods::ExecuteFrameTaskSynchronously([](std::string* out) -> Engine::Task {
        co_await Engine::Seconds(2.0);
        co_await AppendAfter(Engine::RealSeconds(5.0), out, "nested ");
        *out += "flag ";
    }(&out));
    // No frames were run in between, so neither the two nor the five seconds were really waited
    // for.
    EXPECT_EQ(out, "nested flag ");

    Host& host = Engine::SceneObject::Create("Host").Add<Host>();
    const Engine::TaskHandle ended = host.StartTask(AppendAfter(Engine::Until([] { return true; }), &out, "ended "));
    ExtensionMethods::ExecuteFrameTaskSynchronously(
        [](Host& host, Engine::TaskHandle ended, std::string* out) -> Engine::Task {
            // A task that has already ended may be awaited. Were this wait refused, the next line
            // would not start its task and "started " would be absent below.
            co_await ended;
            co_await host.StartTask(AppendAfter(Engine::NextFrame(), out, "started "));
            *out += "too early";
        }(host, ended, &out));
    // The run is given up at the wait for the started task, so "too early" is not written. The
    // started task itself still belongs to the host and finishes in the next frames.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("cannot be run synchronously")));
    RunFrames();
    EXPECT_EQ(out, "nested flag ended started ");
}

TEST_F(SharedOperations, AScrollViewCentresAnItemOfItsGrid) {
    Engine::SceneObject& root = Spawn(R"(
        Canvas: {}
        Children:
          View:
            RectTransform: {Size: [300, 100]}
            ScrollView: {Content: Grid}
            Children:
              Grid:
                RectTransform: {Anchor: Top, Size: [300, 300]}
                GridLayout: {CellSize: 100, Columns: 3}
                Children: {A: {RectTransform: {}}, B: {RectTransform: {}}, C: {RectTransform: {}}, D: {RectTransform: {}},
                           E: {RectTransform: {}}, F: {RectTransform: {}}, G: {RectTransform: {}}})");
    RunFrames();
    auto* view = root.GetInChildren<Engine::ScrollView>();
    const auto cell = [&root](const char* name) { return root.FindDescendant(name)->Get<Engine::RectTransform>(); };
    // Seven cells in three columns need three rows. The grid is thus 300 high in a view of 100,
    // which leaves 200 to scroll.
    EXPECT_EQ(ExtensionMethods::GetColumnAndRowCount(*root.GetInChildren<Engine::GridLayout>()), Engine::Vec2Int(3, 3));

    ExtensionMethods::FocusOnItem(*view, *cell("E"));
    // E is in the middle row with its centre 150 below the top, so the view scrolls by 100 of 200.
    // G, in the last row, needs the full 200, which is position 0.
    EXPECT_NEAR(view->NormalizedPosition().y, 0.5f, 1e-3f);
    view->StartTask(ExtensionMethods::FocusOnItemFrameTask(view, cell("G"), 1.0f));
    RunSeconds(0.5);
    // The move is eased: at half time three quarters of the way from 0.5 to 0 are done, where a
    // linear one would be at 0.25.
    EXPECT_NEAR(view->NormalizedPosition().y, 0.125f, 0.02f);
    RunSeconds(0.6);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.0f, 1e-3f);
}

}  // namespace
