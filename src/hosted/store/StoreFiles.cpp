/*
 * Loads and saves the store's settings and purchase ledger as JSON files in the hosted folder, and
 * builds receipts from single transactions. Both reads share one helper that takes an absent file
 * as an empty object and replaces one with broken JSON by a default value. Changes made to a
 * loaded object reach the disk only through its Write.
 */
#include "hosted/store/StoreFiles.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"

#include <ranges>

namespace Hosted::Store {
namespace {

constexpr auto SettingsFile = "store.json";
constexpr auto LedgerFile = "store-ledger.json";

template <class T>
T ReadFile(const char* name)
{
    try {
        return Deserialize<T>(Files::Read(DataFolder::Hosted() / name).value_or("{}"));
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel("LocalStore").Warning("Ignoring the damaged {0}: {1}", name, error);
        return {};
    }
}

} // namespace

StoreSettings StoreSettings::Read()
{
    auto settings = ReadFile<StoreSettings>(SettingsFile);
    // A trial run with 1.0 finds a broken format here instead of when a price is shown. Just the
    // format falls back to its default; the other settings are kept.
    try {
        (void)Format(settings.PriceFormat, 1.0);
    } catch (const FormatException& error) {
        LoggerCreator::ForChannel("LocalStore")
            .Warning(
                "Ignoring the damaged price format \"{0}\" of {1}: {2}", settings.PriceFormat, SettingsFile, error);
        settings.PriceFormat = StoreSettings().PriceFormat;
    }
    return settings;
}

void StoreSettings::Write() const
{
    Files::Write(DataFolder::Hosted() / SettingsFile, ToJson(*this).Dump(true));
}

std::string StoreTransaction::Receipt() const
{
    // The order is dumped to text inside the payload, which is dumped to text inside the receipt,
    // so a reader must parse three times. Number 7 gives "transaction-7" outside and "order-7"
    // inside.
    const Json order = Json::Object({{"orderId", Format("order-{0}", Number)}, {"productId", ProductId}});
    const Json payload = Json::Object({{"json", order.Dump()}, {"signature", "simulated"}});
    return Json::Object({{"Store", "Local"}, {"TransactionID", Id()}, {"Payload", payload.Dump()}}).Dump();
}

StoreLedger StoreLedger::Read()
{
    return ReadFile<StoreLedger>(LedgerFile);
}

void StoreLedger::Write() const
{
    Files::Write(DataFolder::Hosted() / LedgerFile, ToJson(*this).Dump(true));
}

// Searches from the back, so "newest" relies on transactions being appended. The pointer leads
// into the vector and is invalid once that reallocates.
StoreTransaction* StoreLedger::Latest(const std::string& productId)
{
    for (StoreTransaction& transaction : Transactions | std::views::reverse) {
        if (transaction.ProductId == productId)
            return &transaction;
    }
    return nullptr;
}

} // namespace Hosted::Store
