/*
 * Keeps the balance of one booster and settles the payment for its uses. Rewards, advertisements
 * and payments from the count meet in `AddBooster`, which keeps the result in range and passes it
 * to `SetAmount` to be reported, saved and announced. `Init` has to run first, because it
 * registers the reward collector and grants the starting amount.
 */
#include "game/features/boosters/boosterscomponents/BoosterStock.h"

#include "engine/core/Amounts.h"
#include "game/features/economy/advertising/AdvertisingConstants.h"
#include "kestrel/platform/serializableusermodel/StoredBalance.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::BoostersComponents {

using namespace BoosterConstants;

namespace {

// Held in 64 bits so that a larger starting balance can be compared with it before it is narrowed
// to `int`.
constexpr std::int64_t Most = std::numeric_limits<int>::max();

} // namespace

BoosterStock::BoosterStock(BoosterNames names, IBoosterCount& count, Kestrel::Template::Configs::IConfigService& config,
    IRewardsService& rewards, UserProgress::IUserProgressService& progress, CurrencyCoins::ICurrencyCoinsService& coins,
    Kestrel::Template::Advertising::IAdvertisingService& advertising)
    : m_Names(names),
      m_Count(count),
      m_Config(config),
      m_Rewards(rewards),
      m_Progress(progress),
      m_Coins(coins),
      m_Advertising(advertising)
{
}

void BoosterStock::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &BoosterStock::RestCache);
    m_Rewards.AddRewardCollector(m_Names.CurrencyName, *this);
    if (const auto start = Kestrel::Platform::SerializableUserModel::StartingBalance(
            m_Count.SavedModel(), "count", m_Count.IsAmountStored(), Amount(), GetInitialAmount()))
        SetAmount(InitialAmountReason, static_cast<int>(std::min<std::int64_t>(*start, Most)), {});
}

const BoosterRemoteConfig& BoosterStock::Config() const
{
    // A configuration update empties the cache, so the returned reference must not be kept across
    // one.
    if (!m_CachedConfig)
        m_CachedConfig = m_Config.GetDataOrDefault<BoosterRemoteConfig>(m_Names.RemoteConfigKey);
    return *m_CachedConfig;
}

void BoosterStock::AddBooster(const std::string& reason, std::int64_t amount, const Json& extraParams)
{
    // A count that fell or wrapped below zero would read as never granted.
    bool wasCut = false;
    // A count of -1 is taken as 0, so a reward of 4 gives 4 and not 3.
    const int count = Engine::Amounts::ChangeCount(std::max(Amount(), 0), amount, &wasCut);
    if (wasCut)
        EngineLog::Error(Format("A change of {0} {1} ({2}) would leave {3} out of range; the count is now {4}", amount,
            m_Names.CurrencyName, reason, Amount(), count));
    SetAmount(reason, count, extraParams);
}

bool BoosterStock::TryPay(const Json& extraParams)
{
    // The count goes before coins. A price below 1 ends in a refusal without trying a charge, so
    // listeners hear of no missing coins.
    if (Amount() > 0) {
        AddBooster(m_Names.UsedReason, -1, extraParams);
        return true;
    }
    const int price = Config().CoinsPrice;
    return price > 0 && m_Coins.TryChargeCoins(m_Names.UsedReason, price);
}

void BoosterStock::EarnByAds(std::function<void(const Json&)> use)
{
    m_Advertising.ShowPlace(Advertising::AdvertisingConstants::Places::GetBooster,
        [this, use = std::move(use)](const std::string& placeId, const RewardsList&) {
            // The booster is added before `use` runs, so that `use` can pay with it: an empty
            // count goes to 1 and back to 0, and no coins are charged.
            AddBooster(AddBoosterReason, 1, placeId);
            use(placeId);
        });
}

void BoosterStock::Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams)
{
    AddBooster(reason, info.Reward->Amount, extraParams);
}

void BoosterStock::SetAmount(const std::string& reason, int amount, const Json& extraParams)
{
    // A report that is armed for no change would claim the next one as well.
    if (amount != Amount()) {
        // Tracking is armed before the count is set, because setting it also saves the model.
        Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges(m_Count.SavedModel(), reason, extraParams);
        m_Count.SetAmount(amount);
    }
    // Comes after the save, so a listener that asks for `Amount()` gets the new count.
    OnAmountChanged.SafeInvoke(amount);
}

} // namespace Features::BoostersComponents
