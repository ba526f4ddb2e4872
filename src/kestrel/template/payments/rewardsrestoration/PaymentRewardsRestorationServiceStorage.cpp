/*
 * Writes reward lists to JSON with a type mark on each element, reads them back past elements that
 * fail, and takes stored entries from the front of the queue.
 */
#include "kestrel/template/payments/rewardsrestoration/PaymentRewardsRestorationServiceStorage.h"

namespace Kestrel::Template::Features::Payments::RewardsRestoration {

using namespace Platform::Payments;

namespace {

// Read compares this text exactly, so rewards saved under the old text are skipped if it changes.
constexpr auto RewardTypeName = "Kestrel.Template.Payments.PaymentReward, Kestrel.Template.Payments";

} // namespace

Json ListOfInterfacesConverter::Write(const PaymentRewardsList& rewards)
{
    Json array = Json::Array();
    for (const PaymentReward& reward : rewards) {
        Json element = ToJson(reward);
        element.Members().insert(element.Members().begin(), {"$type", RewardTypeName});
        array.Add(std::move(element));
    }
    return array;
}

void ListOfInterfacesConverter::Read(const Json& json, PaymentRewardsList& rewards)
{
    rewards.clear();
    // A null value gives an empty list, since the list was cleared first.
    if (json.IsNull())
        return;
    for (const Json& element : json.Elements()) {
        try {
            const Json* type = element.Find("$type");
            // The throw is caught below, within the same round: of three elements whose second has
            // no type, the first and third are kept.
            if (!type || *type != Json(RewardTypeName))
                throw JsonException("The element is no payment reward");
            rewards.push_back(FromJson<PaymentReward>(element));
        } catch (const JsonException& error) {
            LoggerCreator::ForChannel("ListOfInterfacesConverter")
                .Error(error, "An exception has occured during deserialization in ListOfInterfacesConverter");
        }
    }
}

auto PaymentRewardsRestorationServiceStorage::ExtractNextRewards() -> std::optional<InternalStoredRewards>
{
    if (m_StoredRewards.empty())
        return std::nullopt;
    InternalStoredRewards entry = std::move(m_StoredRewards.front());
    m_StoredRewards.erase(m_StoredRewards.begin());
    return entry;
}

} // namespace Kestrel::Template::Features::Payments::RewardsRestoration
