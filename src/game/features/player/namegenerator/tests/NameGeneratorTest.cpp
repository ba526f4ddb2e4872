/*
 * Runs the name generator through its real start-up command against replaced or shipped name
 * lists. The fixture stores a known list as a resource override, which has to happen before the
 * start because the service reads the list only once. The tests then ask for names through the
 * interface, as the game does.
 */
#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"
#include "game/features/player/namegenerator/NameGeneratorInitCommand.h"
#include "game/features/player/namegenerator/NameGeneratorService.h"
#include "support/FeatureTest.h"

#include <set>

namespace Testing {
namespace {

using namespace Features::NameGenerator;

class NameGeneratorTest : public FeatureTest {
protected:
    /// Fifty names, "Name0" to "Name49", with the given extra ones.
    static void StoreNames(std::vector<std::string> extra = {})
    {
        ParticipantsNamesAsset asset;
        for (int i = 0; i < 50; ++i)
            asset.m_Names.push_back(Format("Name{0}", i));
        asset.m_Names.insert(asset.m_Names.end(), extra.begin(), extra.end());
        // The override needs the ".json" ending, which the constant leaves out.
        Resources::Override(std::string(NameGeneratorConstants::ParticipantsNames) + ".json", Serialize(asset));
    }

    INameGeneratorService& Names() { return m_Container.Resolve<INameGeneratorService>(); }
};

TEST_F(NameGeneratorTest, GivesAtMostTheAskedNumberOfStoredNamesInAFreshOrder)
{
    StoreNames();
    Start<NameGeneratorInitCommand>();

    const auto nine = Names().GetNames(9);
    EXPECT_EQ(nine.size(), 9u);
    // This holds because the fifty stored names differ; the service itself does not remove
    // duplicates.
    EXPECT_EQ(std::set(nine.begin(), nine.end()).size(), 9u) << "none twice";
    for (const auto& name : nine)
        EXPECT_TRUE(name.starts_with("Name")) << name;

    const auto all = Names().GetNames(60);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), 50u) << "all of them when fewer are stored";
    EXPECT_TRUE(Names().GetNames(0).empty());
    EXPECT_TRUE(Names().GetNames(-3).empty());

    // `all` holds the whole list, so a difference can only be one of order. One shuffle could
    // repeat it by chance, hence up to five tries.
    bool differs = false;
    for (int i = 0; i < 5 && !differs; ++i)
        differs = Names().GetNames(50) != all;
    EXPECT_TRUE(differs) << "every call shuffles anew";
}

TEST_F(NameGeneratorTest, KeepsDuplicatesAndReadsTheListOnce)
{
    StoreNames({"Twin", "Twin"});
    Start<NameGeneratorInitCommand>();
    // Asking for more than the 52 stored names returns the whole list, so both twins must be in
    // it.
    const auto names = Names().GetNames(100);
    EXPECT_EQ(std::ranges::count(names, "Twin"), 2);

    // Takes the list away, so a second read would throw instead of passing unnoticed.
    Resources::Override(std::string(NameGeneratorConstants::ParticipantsNames) + ".json", std::nullopt);
    Await(Names().Init());
    EXPECT_EQ(Names().GetNames(100).size(), 52u) << "a second Init keeps what it read";
}

TEST_F(NameGeneratorTest, WithoutTheListStartUpGoesOnAndThereAreNoNames)
{
    Resources::Override(std::string(NameGeneratorConstants::ParticipantsNames) + ".json", std::nullopt);
    // Has to be announced before the start, since the failed load is logged during it.
    m_Log.ExpectError("ParticipantsNamesAsset");
    Start<NameGeneratorInitCommand>();
    EXPECT_TRUE(Names().GetNames(5).empty());
}

TEST_F(NameGeneratorTest, ShipsEnoughShortDistinctNames)
{
    Start<NameGeneratorInitCommand>();
    // Asks for far more than the 150 required, to see as much of the shipped list as possible.
    const auto names = Names().GetNames(1000);
    EXPECT_GE(std::set(names.begin(), names.end()).size(), 150u);
    // Counts decoded characters, not bytes: an accented letter can take two bytes in UTF-8 but is
    // one here.
    for (const auto& name : names)
        EXPECT_LE(Utf8::Decode(name).size(), 12u) << name;
}

} // namespace
} // namespace Testing
