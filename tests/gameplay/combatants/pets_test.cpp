/*
 * Exercises how pets join a fight, act beside the hero and leave it. The tests add pets through
 * the shared fight fixture, play ability texts, and read the result from the foe's health, the
 * hero's data, the event log or the encounter's list of pets. In these cases the list holds at
 * most three pets.
 */
#include "gameplay/rooms/room.h"
#include "support/fight_test.h"

namespace Gameplay {
namespace {

using PetTest = FightTest;

TEST_F(PetTest, TheLastPetThatIsNotPermanentMakesRoom) {
    const Engine::Ref<Pet> first = &AddPet();
    const Engine::Ref<Pet> second = &AddPet();
    const Engine::Ref<Pet> permanent = &AddPet("", true);
    Listen();
    const Engine::Ref<Pet> newest = &AddPet();
    EXPECT_EQ(TakeEvents(), (Lines{"pet OnPetDespawn", "hero OnPetSpawn", "pet OnPetSpawn"}));
    // A Ref turns false once its target is gone, so the newer of the two temporary pets gave way,
    // not the older or the permanent one.
    EXPECT_FALSE(second);
    EXPECT_EQ(Encounter().Pets, (std::vector{first, permanent, newest}));

    RunSeconds(1);
    for (const Engine::Ref<Pet>& pet : Encounter().Pets) {
        EXPECT_EQ(pet->Owner().Position(), Encounter().CurrentRoom->PetPositons[pet->PetData()->Position]->Position());
    }
}

TEST_F(PetTest, AFullHouseOfPermanentPetsTakesNoMore) {
    Use(Hero(), "SpawnPet: {Amount: 5, IsPermanent: true, Pet: " + PetText() + "}");
    EXPECT_EQ(Encounter().Pets.size(), 3U);
}

TEST_F(PetTest, AMirroringPetRepeatsWhatMayBeRepeatedWithItsOwnStrength) {
    AddPet();
    AddPet("MirrorAllAbilities: true").Data->Strength = 1;
    Play(Hero().Use(Item("Abilities: [{Damage: 5}, {Damage: 20, DoNotMirror: true}]"), _random));
    // The hero deals 5 + 20. The pet repeats just the 5 and adds its own Strength of 1, which
    // makes 6 and leaves 69.
    EXPECT_EQ(Foe().Data->Health, 100 - 5 - 20 - 6);
}

TEST_F(PetTest, APetReactsWithItsOwnValuesAndMayShareTheFightersStrength) {
    Pet& pet = AddPet(R"(StartValues: {Bite: 3}, SynchronizeStrengthWithPlayer: true,
        PetAbilities: {Trigger: OnTurnEnd, Target: Pet, Abilities: {Damage: Bite}})");
    Use(Hero(), "Strength: 2");
    Play(Encounter().PlayerTurnEnd());
    EXPECT_EQ(Foe().Data->Health, 95);
    Play(pet.Use(Item("PetAbilities: {Damage: 1}, RepeatPetAbilities: true, NumberOfPetAbilityRepetitions: 2.9"),
                 _random));
    // A hit is 1 plus the hero's 2 Strength, and 2.9 repetitions count as two, so 95 drops by 6.
    EXPECT_EQ(Foe().Data->Health, 89);
}

TEST_F(PetTest, ADyingPetLeavesItsBuffsToTheFighterWithThePerk) {
    AddPerk("SpecialPerkEffects: {SpecialEffect: TransferPetBuffsOnDeath}");
    const Engine::Ref<Pet> pet = &AddPet();
    const auto* gift = Effect("");
    pet->Data->Strength = 3;
    Afflict(*pet, gift, 2);
    Afflict(*pet, Effect("DontTargetAsRandomBuff: true"), 1);
    Use(Foe(), "Damage: 10");
    EXPECT_TRUE(Encounter().Pets.empty());
    EXPECT_TRUE(RunUntil([&pet] { return !pet; }, 2));
    EXPECT_EQ(Hero().Data->Strength, 3);
    EXPECT_EQ(Hero().GetStatusEffectCount(gift), 2);
    // One effect remains because the one marked DontTargetAsRandomBuff is not handed over.
    EXPECT_EQ(Hero().Data->StatusEffects.size(), 1U);
}

}  // namespace
}  // namespace Gameplay
