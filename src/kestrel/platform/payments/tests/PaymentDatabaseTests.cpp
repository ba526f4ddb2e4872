/*
 * Tests how rewards are read from JSON and how the database looks up offers and refuses bad
 * catalogues. The fixture acts as the loader: Update wraps the given places in a catalogue text
 * with two fixed products, and the database calls back into Load to parse it.
 */
#include "kestrel/platform/payments/PaymentDatabase.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Payments;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class PaymentDatabaseTest : public RuleTest, private IPaymentDatabaseLoader {
protected:
    void Update(const std::string& places)
    {
        // The build's store is Google, so "small" has the store id "ours", while "big" keeps its
        // own because its override is for the other store. The format 1 reads as NonLocalized.
        m_Text = R"({"ProductPlaces": )" + places + R"(, "DefaultPriceFormat": 1, "Products": [
            {"LinkId": "small", "StoreId": "plain", "StoreOverrides": {"Google": "ours"}},
            {"LinkId": "big", "StoreId": "big", "StoreOverrides": {"AppleIos": "theirs"}}]})";
        m_Database.UpdateConfigs(*this);
    }

    PaymentDatabase m_Database;

private:
    PaymentDatabaseLoaderResult Load() override { return Deserialize<PaymentDatabaseLoaderResult>(m_Text); }

    std::string m_Text;
};

TEST_F(PaymentDatabaseTest, RewardsHaveALongAndAShortForm)
{
    // All three texts must give the same record, which is written back in the long form without
    // the unset purpose and data.
    for (const char* text : {R"([{"type": "Coins", "amount": 500}])", R"([{"Coins": 500}])", R"({"Coins": 500})"})
        EXPECT_EQ(Serialize(Deserialize<PaymentRewardsList>(text)), R"([{"Type":"Coins","Amount":500}])");
    const std::string full = R"([{"Type":"Coins","Amount":5,"Purpose":"Daily","Data":{"a":1}}])";
    EXPECT_EQ(Serialize(Deserialize<PaymentRewardsList>(full)), full);

    for (const auto& [text, error] : {std::pair{"5", "Unexpected token type"}, {"[5]", "Expected object start"},
             {"[{}]", "Expected at least one property"}, {R"([{"Type": "Coins", "Count": 3}])", "to an integer"}}) {
        EXPECT_THAT([&] { Deserialize<PaymentRewardsList>(text); }, ThrowsMessage<JsonException>(HasSubstr(error)));
    }
}

TEST_F(PaymentDatabaseTest, OffersAreFoundByPlaceIdAndStoreId)
{
    // No catalogue has been loaded yet, so the query throws.
    EXPECT_THROW(m_Database.GetProducts(), ArgumentException);
    Update(R"({"z": [{"Id": "lost", "LinkId": "none"}, {"Id": "first", "LinkId": "small"}],
               "a": [{"Id": "second", "LinkId": "small"}, {"Id": "third", "LinkId": "big"}]})");

    // "lost" links to no product and keeps its position as a null entry.
    EXPECT_THAT(m_Database.GetProductsForPlace("z"), ::testing::ElementsAre(nullptr, ::testing::NotNull()));
    EXPECT_FALSE(m_Database.GetProductForVirtualId("lost"));
    EXPECT_EQ(m_Database.GetProductForVirtualId("second")->Place, "a");
    // Both "first" and "second" sell this product. "first" wins because "z" comes before "a" in
    // the text, so places are not sorted by name.
    EXPECT_EQ(m_Database.GetAnyProductForStoreId("ours")->VirtualId, "first");
    EXPECT_EQ(m_Database.GetAnyProductForStoreId("big")->VirtualId, "third");
    // "plain" is hidden by the Google override and must not match.
    EXPECT_FALSE(m_Database.GetAnyProductForStoreId("plain"));
    EXPECT_EQ(m_Database.GetPriceDisplayFormat(), PaymentPriceDisplayFormat::NonLocalized);
}

TEST_F(PaymentDatabaseTest, AnInvalidUpdateKeepsTheCatalogue)
{
    Update(R"({"shop": [{"Id": "good", "LinkId": "big"}]})");
    // The first case lacks an id, the second repeats one across two places. Finding "good" after
    // each shows that the refused update changed nothing.
    for (const auto& [places, error] :
        {std::pair{R"({"a": [{"LinkId": "big"}]})", "VirtualId is null for metadata: linkId = big"},
            {R"({"a": [{"Id": "x"}], "b": [{"Id": "x"}]})", "VirtualId = x is not unique"}}) {
        EXPECT_THAT([&] { Update(places); }, ThrowsMessage<ArgumentException>(::testing::StrEq(error)));
        EXPECT_TRUE(m_Database.GetProductForVirtualId("good"));
    }
}

} // namespace
} // namespace Testing
