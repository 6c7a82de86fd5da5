/*
 * Puts items on the large item card and checks that their texts fit and that the shine belongs to
 * rare ones. Each test keeps a single card and initialises it again for every item, so anything
 * left over from the item before would show up as well.
 */
#include "ui/items/big_item_display.h"

#include "engine/assets/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "playtest/harness/staging.h"
#include "support/interface_test.h"

namespace UI {
namespace {

class BigItemDisplayTest : public InterfaceTest {
protected:
    BigItemDisplayTest() {
        Launch();
        Show("  Card: {Template: templates/items/card}");
    }

    BigItemDisplay& Card() const { return Get<BigItemDisplay>("Card"); }
    void ShowItem(std::string_view kind) const {
        Card().Init(Playtest::Named<Gameplay::PickupItemSetting>(kind).GenerateData());
    }
};

TEST_F(BigItemDisplayTest, EveryItemFitsOnItsCardInEveryLanguage) {
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        for (const Gameplay::PickupItemSetting* kind : Configuration().Items) {
            // Upgraded items are tried too, as their texts may differ.
            for (const bool upgraded : {false, true}) {
                Card().Init(kind->GenerateData(upgraded));
                // The new texts need a frame before their overflow can be read.
                RunFrames();
                for (const Engine::Label* label : Engine::Label::AllOverflowing()) {
                    // Does not stop the test, so one run lists all the texts that are too long.
                    ADD_FAILURE() << kind->AssetName() << ": " << label->Text();
                }
            }
        }
    }
}

TEST_F(BigItemDisplayTest, ARareCardShinesAndThePlainOneAfterItDoesNot) {
    // The reference stays on the card's own material, so it shows the change from one item to the
    // next.
    const Engine::Material& material = Card().RareDisplay->Material;
    ShowItem("wasp");
    RunSeconds(1.0);
    EXPECT_NEAR(material.ShineLocation, 0.25f, 0.02f);
    EXPECT_NE(material.ShineColor, Engine::kBlack);

    ShowItem("tin_sword");
    // Watches for twelve seconds, since a shine that comes round at intervals could be missed by a
    // single look.
    EXPECT_FALSE(RunUntil([&] { return material.ShineColor != Engine::kBlack; }, 12.0));
}

}  // namespace
}  // namespace UI
