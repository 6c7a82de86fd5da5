/*
 * Writes small YAML folders to disk, loads them through a ContentLibrary and checks either the
 * resulting objects or the first error. Records and an asset declared here cover numbers, flags,
 * references, polymorphic nodes and nested lists, while the FIELDS blocks tell the loader which
 * names it may read. The success tests first assert that there are no errors, because they then
 * dereference lookups without checking for null.
 */
#include "engine/assets/content_library.h"

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/assets/fields.h"
#include "engine/core/paths.h"
#include "support/probe.h"

namespace Engine {
namespace {

// Plain is zero and the others are single bits, so a YAML list of names can combine them.
enum class EFlavour { Plain = 0, Salt = 1, Sweet = 2 };

struct Topping : Record {
    REFLECT(Topping, Record);
    virtual int Weight() const = 0;
};

struct Sprinkles final : Topping {
    REFLECT(Sprinkles, Topping);
    int Count = 3;
    int Weight() const override { return Count; }
};

struct Snack final : Asset {
    REFLECT(Snack, Asset);
    int Price = 5;
    EFlavour Flavour = EFlavour::Plain;
    const Snack* GoesWith = nullptr;
    std::shared_ptr<Topping> Top;
    OrderedMap<EFlavour, std::vector<std::vector<int>>> Grids;
    std::string Label;

    // The field name passed here becomes part of the error's path, as in "chips.Price".
    void Validate(Validation& check) const { check.Require(Price >= 0, "Price", "must not be negative"); }
};

FIELDS(Topping) {}

FIELDS(Sprinkles) {
    FIELD(Count);
}

FIELDS(Snack) {
    FIELD(Price);
    FIELD(Flavour);
    FIELD(GoesWith);
    FIELD(Top);
    FIELD(Grids);
    // Leaving Label out is an error, whereas the other fields fall back to their member
    // initialisers.
    FIELD(Label).Required();
}

/// Loads a content folder that holds just the given files.
std::unique_ptr<ContentLibrary> LoadFiles(std::map<std::string, std::string> files) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Loads within one process share the name, so each must clear the folder before the next.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("tin-talon-content-{}", getpid());
    // Two languages are declared so that a text given only in English counts as incomplete.
    files["project.yaml"] = "Languages: {en: English, fr: French}";
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    auto library = std::make_unique<ContentLibrary>();
    library->Load(folder, Paths::Baked());
    // Callers use the library after its source files are gone, so nothing may be read from the
    // folder lazily.
    std::filesystem::remove_all(folder);
    return library;
}

TEST(ContentLibrary, LoadsCyclesPolymorphicNodesGridsAndInheritedDefaults) {
    const auto library = LoadFiles({
        {"settings/a.yaml",
         "chips: !Snack {Label: a, Flavour: [Salt, Sweet], GoesWith: dip, Top: !Sprinkles {},\n"
         "  Grids: {Sweet: [[1, 2], [3]], Salt: []}}"},
        {"settings/b.yaml", "dip: {Extends: chips, Price: 9, GoesWith: chips, Top: {Count: 8}}"},
    });
    ASSERT_THAT(library->Errors(), testing::IsEmpty());
    const Snack& chips = *library->Find<Snack>("chips");
    // The first file refers to an asset in the second, which refers back, so references can't be
    // resolved while the first file is still being read.
    const Snack& dip = *chips.GoesWith;
    EXPECT_EQ(dip.GoesWith, &chips);
    // chips omits Price and Count and keeps 5 and 3, while dip overrides them with 9 and 8. The
    // Top of dip needs no tag because it inherits the Sprinkles node.
    EXPECT_EQ(std::tuple(chips.Price, chips.Top->Weight(), dip.Price, dip.Top->Weight()), std::tuple(5, 3, 9, 8));
    // Salt is 1 and Sweet is 2, so the inherited list gives 3.
    EXPECT_EQ(static_cast<int>(dip.Flavour), 3);
    // Sweet comes first because the map keeps the order of the file; sorting by value would put
    // the empty Salt entry first.
    EXPECT_EQ(dip.Grids.begin()->second, (std::vector<std::vector<int>>{{1, 2}, {3}}));
}

TEST(ContentLibrary, TemplatesExtendNestAndOverride) {
    const auto library = LoadFiles({
        {"templates/lamp.yaml",
         "Probe: {Friend: Glow}\nChildren: {Bulb: {Children: {Glow: {Probe: {}, Rotation: 5}}}, Cable: {}}"},
        {"templates/street.yaml",
         "Children:\n  Left: {Template: templates/lamp}\n"
         "  Right: {Template: templates/lamp, Children: {Bulb/Glow: {Scale: 2}, Cable: !remove }}"},
    });
    ASSERT_THAT(library->Errors(), testing::IsEmpty());
    const SceneObject& street = *library->FindTemplate("templates/street");
    const SceneObject& glow = *street.Find("Right/Bulb/Glow");
    // Friend is written in the lamp template, yet must point to the Glow inside this copy of the
    // lamp, not to the one in the template or under Left.
    EXPECT_EQ(street.Find("Right")->Get<Probe>()->Friend, glow.Get<Probe>());
    // The scale comes from the override in street and the rotation from lamp, so an override
    // leaves the other properties alone.
    EXPECT_EQ(std::tuple(glow.LocalScale().x, glow.LocalRotation()), std::tuple(2.0f, 5.0f));
    EXPECT_TRUE(street.Find("Left/Cable") && !street.Find("Right/Cable"));
}

TEST(ContentLibrary, EveryFaultNamesFileLineAndField) {
    const std::string snack = "chips: !Snack\n  Label: a\n  ";
    const std::vector<std::array<std::string, 3>> cases{
        {"settings/a.yaml", snack + "Prize: 1", "settings/a.yaml:3: chips.Prize: Snack has no such field"},
        {"settings/a.yaml", snack + "Price: 1.5", "settings/a.yaml:3: chips.Price: expected a whole number"},
        {"settings/a.yaml", snack + "Price: -1", "settings/a.yaml:3: chips.Price: must not be negative"},
        {"settings/a.yaml", snack + "Flavour: Sour", "settings/a.yaml:3: chips.Flavour: 'Sour' is no EFlavour"},
        {"settings/a.yaml", snack + "GoesWith: dip", "settings/a.yaml:3: chips.GoesWith: there is no Snack"},
        {"settings/a.yaml", snack + "Top: {Count: 1}", "settings/a.yaml:3: chips.Top: needs a tag"},
        {"settings/a.yaml", snack + "Label: b", "settings/a.yaml:3: Label: written twice"},
        {"settings/a.yaml", snack + "Extends: chips", "settings/a.yaml:3: chips: there is no 'chips' to extend"},
        {"settings/a.yaml", "\nchips: !Snack {}", "settings/a.yaml:2: chips.Label: required"},
        {"settings/a.yaml", "\nchips: }", "settings/a.yaml:2: "},
        {"templates/a.yaml", "\nProbe: {Friend: Nobody}", "templates/a.yaml:2: Probe.Friend: there is no object"},
        {"templates/a.yaml", "\nPorbe: {}", "templates/a.yaml:2: Porbe: is neither a component"},
        {"templates/a.yaml", "Children:\n  A: {Template: templates/a}", "templates/a.yaml:2: Template: "},
        {"text/a.yaml", "\nMenu/Go: {en: Go}", "text/a.yaml:2: Menu/Go: has no text in French"},
    };
    for (const auto& [file, text, expected] : cases) {
        const auto library = LoadFiles({{file, text}});
        ASSERT_FALSE(library->Errors().empty()) << expected;
        // Only the first error and its beginning are compared, which leaves room for further
        // details and for errors that follow from it.
        EXPECT_THAT(library->Errors().front().ToString(), testing::StartsWith(expected));
    }
}

}  // namespace
}  // namespace Engine
