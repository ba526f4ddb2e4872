/*
 * Checks the table of lobby icon places against itself and against the shipped config records.
 */
#include "game/features/shell/lobby/LobbyIconPlaces.h"
#include "support/RuleTest.h"
#include "support/TestConfigService.h"

#include <set>

namespace Testing {
namespace {

using Features::Lobby::LobbyIconPlaces;

// Reads just the one field of a record that the table has to agree with.
struct IconPosition {
    int LobbyIconPosition = 0;
    RECORD(LobbyIconPosition)
};

using LobbyIconPlacesTest = RuleTest;

TEST_F(LobbyIconPlacesTest, NoTwoIconsShareAPlaceAndTheShippedRecordsAgree)
{
    std::set<std::pair<std::string_view, int>> taken;
    std::set<std::string_view> ids;
    for (const auto& place : LobbyIconPlaces) {
        // The key is the column with the position, so 10 in `LobbyLeft` and 10 in `Lobby` don't
        // clash.
        EXPECT_TRUE(taken.emplace(place.Graphics, place.Position).second)
            << place.LiveOpsId << " takes a place of " << place.Graphics << " that another icon has";
        EXPECT_TRUE(ids.insert(place.LiveOpsId).second) << place.LiveOpsId << " has two places";
    }
    EXPECT_LE(
        std::ranges::count(LobbyIconPlaces, std::string_view("LobbyLeft"), &Features::Lobby::LobbyIconPlace::Graphics),
        6)
        << "The left column has six places";

    const TestConfigService config;
    for (const auto& place : LobbyIconPlaces) {
        const std::string key(place.ConfigKey);
        // Rows without a key, such as `GameOffers`, have no record to compare, and a key the
        // config lacks is passed over.
        if (key.empty() || !config.ContainsKey(key))
            continue; // not built yet
        EXPECT_EQ(config.GetDataAndConvert<IconPosition>(key)->LobbyIconPosition, place.Position) << key;
    }
}

} // namespace
} // namespace Testing
