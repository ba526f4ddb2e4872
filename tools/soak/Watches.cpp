/*
 * Holds a running game's pays and saves against what its shipped settings, its stored models and
 * the cloud's documents say they should be. Each watch subscribes to the game's services in
 * Follow, which has to be called again after every start, and may be called often, since it
 * returns early when that start is already followed or a service is not bound yet. The handlers
 * keep the first disagreement as a text and hand it to the Failed callback if one is set. Check
 * then throws that text as a DriveException and clears it, after which the watch can take a new
 * failure.
 */
#include "Watches.h"

#include "engine/core/Resources.h"
#include "engine/device/Preferences.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestRemoteConfig.h"
#include "game/features/events/coinsrush/CoinsRushConstants.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeConstants.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/events/tugmatch/TugMatchConstants.h"
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierConstants.h"
#include "game/features/levelend/levelrewards/LevelRewardsConfig.h"
#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/levelend/winstreak/WinStreakService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "game/utils/LevelTable.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/deleteuser/IDeleteUserService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessorFilter.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"
#include "kestrel/template/userstate/IUserStateService.h"

#include <cmath>

namespace Testing {
namespace {

using namespace Features;
// Tables by level are read as their features read them.
using Game::Utils::FoldLevel;
using Game::Utils::LastRowFrom;
using Kestrel::Template::Features::RewardsService::IRewardsService;
using Kestrel::Template::Features::RewardsService::RewardsCollectionInformation;
using Kestrel::Template::Features::RewardsService::RewardsCollectionResult;

// The same name picks the coins out of the shipped tables and out of the collected rewards, so
// that the bound and the pay are sums of one currency.
constexpr std::string_view CoinsType = "Coins";

/// A setting as the build ships it, read from its file and not from the game's memory, which a fault may have changed.
template <class Record>
std::optional<Record> Shipped(std::string_view key)
{
    // A missing file, a text that does not parse and a root that is no object all give nothing.
    // Callers then keep their starting values, such as 0 coins or a multiplier of 1.
    const auto text = Resources::ReadText(Format("Config/{0}.json", key));
    const auto json = text ? Json::TryParse(*text) : std::nullopt;
    return json && json->IsObject() ? std::optional(FromJson<Record>(*json)) : std::nullopt;
}

/// The most of one type that a weighted choice can pay.
std::int64_t MostOf(const std::vector<RewardWeightConfig>& choices, std::string_view type)
{
    // Rewards within one choice are paid together and add up, while the choices exclude each
    // other, so the highest sum counts. Choices of 50 and 20 coins together, or of 60 alone, give
    // 70. No choice, or none with this type, gives 0.
    std::int64_t most = 0;
    for (const auto& choice : choices) {
        std::int64_t sum = 0;
        for (const auto& reward : choice.Rewards) {
            if (reward && reward->Type == type)
                sum += reward->Amount;
        }
        most = std::max(most, sum);
    }
    return most;
}

} // namespace

// An upper bound and not the expected pay: whatever chance or the player's state decides is taken
// at its highest. A table that cannot be read adds nothing, so coins or points paid from it later
// count as too many.
WinPayBound LargestWinPay(int level, int difficulty)
{
    WinPayBound bound;
    std::int64_t levelCoins = 0;
    std::int64_t levelPoints = 0;
    if (const auto table = Shipped<LevelRewards::LevelRewardsConfig>(
            LevelRewards::LevelRewardsConstants::LevelRewardsRemoteConfigKey)) {
        // Two lookups in a row: the level, folded into the table's length, picks the row, and the
        // difficulty picks the entry within it. Either may find nothing, and then both amounts
        // stay 0.
        const auto* row = LastRowFrom(table->Levels, &LevelRewards::LevelRewardsConfigLevel::LevelFrom,
            FoldLevel(level, table->TotalLevelsCount, table->RepeatLast));
        const auto* entry = row ? LastRowFrom(row->Difficulties,
                                      &LevelRewards::LevelRewardsConfigDifficulty::LevelDifficultyTypeFrom, difficulty)
                                : nullptr;
        if (entry) {
            levelCoins = MostOf(entry->Rewards, CoinsType);
            levelPoints = MostOf(entry->Rewards, Leagues::LeaguesConstants::Rewards::LeaguesPointsName);
        }
    }
    // A streak multiplies the level reward's coins; its longest has the last multiplier, the highest of them all.
    float streak = 1;
    if (const auto settings =
            Shipped<WinStreak::WinStreakRemoteConfig>(WinStreak::WinStreakConstants::RemoteConfigKey)) {
        // The maximum starts at 1, so an empty list, or one with only smaller multipliers, cannot
        // pull the bound below the plain reward.
        for (const float multiplier : settings->Mults)
            streak = std::max(streak, multiplier);
    }
    // The first try multiplies the league points by the whole part of its multiplier.
    std::int64_t firstTry = 1;
    // The cast drops the fraction before the lower limit applies: 2.5 counts as 2, and 0.5 becomes
    // 0 and is raised to 1.
    if (const auto settings =
            Shipped<Leagues::LeaguesGeneralSettingsRemoteConfig>(Leagues::LeaguesConstants::RemoteConfigs::General))
        firstTry = std::max<std::int64_t>(1, static_cast<std::int64_t>(settings->FirstAttemptMultiplier));
    // Rounded up, so that a pay which rounds a fraction upwards still fits: 25 coins at 1.5 make
    // 37.5 and allow 38.
    bound.LevelCoins = static_cast<std::int64_t>(std::ceil(static_cast<double>(streak) * levelCoins));
    bound.LeaguePoints = levelPoints * firstTry;

    if (const auto chest = Shipped<GoldDominoesChest::GoldDominoesChestRemoteConfig>(
            GoldDominoesChest::GoldDominoesChestConstants::GoldDominoesChestConfigKey)) {
        const auto* row = LastRowFrom(chest->Levels, &GoldDominoesChest::GoldDominoesChestRemoteConfigLevel::LevelFrom,
            FoldLevel(level, chest->TotalLevelsCount, chest->RepeatLast));
        const auto* entry = row
            ? LastRowFrom(row->Difficulties,
                  &GoldDominoesChest::GoldDominoesChestRemoteConfigDifficulty::LevelDifficultyTypeFrom, difficulty)
            : nullptr;
        // The bags are alternatives, so the best one counts and not their sum. Without an entry
        // the loop runs over an empty container and leaves the chest's coins as they were.
        for (const auto& [bag, choices] : entry ? entry->BagRewards : decltype(entry->BagRewards)())
            bound.ChestCoins = std::max(bound.ChestCoins, MostOf(choices, CoinsType));
    }
    // The failure texts quote this reading, so it has to be built from the same values as the
    // bound and after the last of them is known.
    bound.Reading = Format("the level reward's {0} coins at the streak's highest multiplier {1} make {2}, the chest's "
                           "best bag {3}, and its {4} league points at the first try's {5} make {6}",
        levelCoins, streak, bound.LevelCoins, bound.ChestCoins, levelPoints, firstTry, bound.LeaguePoints);
    return bound;
}

// The start is noted as followed only once all three services are found. A call that comes too
// early in a start therefore changes nothing, and the next call tries again.
void WinPayWatch::Follow()
{
    const bool isNew = m_Game.IsRunning() && m_Game.StartCount() != m_FollowedStart;
    auto* levels = isNew ? m_Game.Services().TryResolve<Levels::ILevelsService>() : nullptr;
    auto* rewards = isNew ? m_Game.Services().TryResolve<IRewardsService>() : nullptr;
    auto* progress = isNew ? m_Game.Services().TryResolve<UserProgress::IUserProgressService>() : nullptr;
    if (!levels || !rewards || !progress)
        return;
    m_FollowedStart = m_Game.StartCount();
    // Each start's subscriptions are registered under an owner of their own, which replaces the
    // one of the start before.
    m_Listening = std::make_unique<Owner>();
    // A win that a kill or a quit cut short pays nothing more.
    m_Win.reset();
    // A win stays open until the next win or the next level's start, because its pays arrive in
    // several collections. The handler keeps the plain pointer to the progress service, so it may
    // run only while the services of this start live.
    levels->OnWinLevel.Subscribe(m_Listening.get(), [this, progress](const Levels::LevelServiceLoadMapsResult& level) {
        if (m_Win)
            ++m_Checked;
        // The level's number rises after this; the one shown is the level won until the next board.
        m_Win = Win{.Level = progress->GetDisplayedLevel(), .Difficulty = level.DifficultLevel};
    });
    // Closes the open win and counts it as checked. From here until the next win, a pay for one of
    // the win's own reasons is a failure.
    levels->OnLevelStarted.Subscribe(m_Listening.get(), [this](const auto&) {
        if (std::exchange(m_Win, std::nullopt))
            ++m_Checked;
    });
    // A coins multiplier pays its extra coins in a collection of their own, inside the one that brings its factor
    // and so before that one ends: the factor is known as its collection begins.
    rewards->OnRewardsWillBeCollected.Subscribe(
        m_Listening.get(), [this](const std::string&, const RewardsCollectionInformation& collection, const Json&) {
            // Only collectable entries of the multiplier's currency count, and the highest amount
            // stays. The factor is kept with the win, as the pays it explains may come in later
            // collections.
            for (const auto& entry : collection.Information) {
                if (m_Win && entry.Collectable && entry.Reward
                    && entry.Reward->Type
                        == LevelRewardCoinsMultiplier::LevelRewardCoinsMultiplierConstants::CurrencyName)
                    m_Win->Factor = std::max(m_Win->Factor, entry.Reward->Amount);
            }
        });
    rewards->OnRewardsCollected.Subscribe(
        m_Listening.get(), [this](const std::string& reason, const RewardsCollectionResult& result, const Json&) {
            std::vector<std::pair<std::string, std::int64_t>> paid;
            for (const auto& reward : result.CollectedRewards) {
                if (reward)
                    paid.emplace_back(reward->Type, reward->Amount);
            }
            Collected(reason, paid);
        });
}

// Adds one collection to the open win and checks the running totals at once, so the failure
// appears at the collection that goes over the limit and not at the end of the level.
void WinPayWatch::Collected(const std::string& reason, const std::vector<std::pair<std::string, std::int64_t>>& rewards)
{
    using LevelRewards::LevelRewardsConstants::LevelRewardsReason;
    namespace Multiplier = LevelRewardCoinsMultiplier::LevelRewardCoinsMultiplierConstants;
    const bool isLevelReward = reason == LevelRewardsReason;
    const bool isWinsOwn = isLevelReward
        || reason == GoldDominoesChest::GoldDominoesChestConstants::GoldDominoesChestRewardReason
        || reason == Multiplier::RewardReason;
    std::int64_t coins = 0;
    std::int64_t points = 0;
    for (const auto& [type, amount] : rewards) {
        if (type == CoinsType)
            coins += amount;
        else if (type == Leagues::LeaguesConstants::Rewards::LeaguesPointsName)
            points += amount;
    }
    // Other reasons pay coins too, and those are not bounded by the win's settings. A collection
    // with neither coins nor points is left out altogether, so it does not count as a level reward
    // either. While a failure waits for Check nothing is added, which keeps the first one.
    if (!isWinsOwn || (coins == 0 && points == 0) || !m_Failure.empty())
        return;
    if (!m_Win) {
        Fail(Format("{0} paid {1} coins and {2} league points with no level won", reason, coins, points));
        return;
    }
    Win& win = *m_Win;
    win.CoinsByReason[reason] += coins;
    // Only the level reward's points are summed, since the bound on points comes from the level
    // reward's table alone.
    if (isLevelReward) {
        win.LeaguePoints += points;
        ++win.LevelRewards;
    }

    // The bound follows the level and difficulty noted at the win, not those of the moment. With
    // 140 coins from the level and the chest and a factor of 3, the extra is 2 * 140 = 280 and the
    // win may pay 420. A factor of 0 or 1 adds nothing.
    const WinPayBound bound = LargestWinPay(win.Level, win.Difficulty);
    // A coins multiplier pays its factor less one times what the level and the chest paid.
    const std::int64_t extra = std::max<std::int64_t>(win.Factor - 1, 0) * bound.Coins();
    std::int64_t allCoins = 0;
    std::vector<std::string> parts;
    // Coins are compared as one sum over all reasons, so the order in which the level reward and
    // the chest are paid does not matter. The parts only serve the failure's text.
    for (const auto& [paidFor, amount] : win.CoinsByReason) {
        allCoins += amount;
        parts.push_back(Format("{0} {1}", paidFor, amount));
    }
    const auto level = Format("Level {0} (difficulty {1})", win.Level, win.Difficulty);
    // Tested before the amounts, because a second level reward can still fit under the limit: two
    // rewards of 40 pass a bound of 100, yet the win was paid twice.
    if (win.LevelRewards > 1)
        Fail(Format("{0} paid its level reward {1} times in one win", level, win.LevelRewards));
    else if (allCoins > bound.Coins() + extra)
        Fail(Format("{0} paid {1} coins in one win ({2}) where its settings allow at most {3}{4}: {5}", level, allCoins,
            Strings::Join(", ", parts), bound.Coins() + extra,
            extra > 0 ? Format(" with a coins multiplier of {0}", win.Factor) : std::string(), bound.Reading));
    else if (win.LeaguePoints > bound.LeaguePoints)
        Fail(Format("{0} paid {1} league points in one win where its settings allow at most {2}: {3}", level,
            win.LeaguePoints, bound.LeaguePoints, bound.Reading));
}

void WinPayWatch::Fail(std::string failure)
{
    // The text is stored before the callback runs, so a callback that calls Check already finds
    // it.
    m_Failure = std::move(failure);
    if (Failed)
        Failed(m_Failure);
}

void WinPayWatch::Check()
{
    // The exchange empties the text as it throws, so each failure is thrown once and Collected
    // goes on checking afterwards.
    if (!m_Failure.empty())
        throw DriveException(std::exchange(m_Failure, {}));
}

namespace {

using namespace Kestrel::Template::Synchronization;
namespace SyncNames = FirebaseAndSaveModelSynchronizationConstants;
namespace SaveKeys = Kestrel::Platform::SerializableUserModel::UserModelSaveDataKeyUtils;

/// A stored model's member, or nothing.
Json StoredMember(const std::string& key, std::string_view member)
{
    // An absent key, a text that does not parse, a model that is no object and a missing member
    // all give the same empty value, which Names turns into an empty set.
    const auto model = Preferences::HasKey(key) ? Json::TryParse(Preferences::GetString(key)) : std::nullopt;
    const Json* found = model && model->IsObject() ? model->Find(member) : nullptr;
    return found ? *found : Json();
}

// An array gives its elements as text and an object gives the names of its members. Anything else
// gives an empty set, so callers need not check the shape first.
std::set<std::string> Names(const Json& list)
{
    std::set<std::string> names;
    if (list.IsArray()) {
        for (const Json& name : list.Elements())
            names.insert(name.AsString());
    } else if (list.IsObject()) {
        for (const auto& [name, value] : list.Members())
            names.insert(name);
    }
    return names;
}

/// The cloud's entry of each key, its parts joined.
std::map<std::string, Json> CloudEntries(const std::string& state)
{
    // All documents are gathered by their id before any entry is built, as a long entry can be
    // joined only when its further parts can be looked up.
    std::map<std::string, Json> fields;
    for (const auto& document : Hosted::DocumentDatabase::PeekCollection(
             Format("{0}/{1}/{2}", SyncNames::SyncCollectionName, state, SyncNames::SyncDocumentSubCollectionName)))
        fields[document.Id] = document.Fields;
    std::map<std::string, Json> entries;
    for (auto& [key, entry] : fields) {
        // An entry without a count of parts is whole as it stands. A document with a count below 1
        // is no entry of its own, but it stays in the gathered fields, where a longer entry can
        // still find it as a part.
        const Json* parts = entry.Find(SyncNames::SyncTotalPartsKeyName);
        if (parts && parts->AsLong() < 1)
            continue;
        if (parts) {
            // The entry's own text is the first part, so the loop starts at 1: a count of 3
            // appends the parts 1 and 2. A part that is not there adds nothing, and the shortened
            // text then shows up as a difference.
            std::string text = entry[SyncNames::SyncDataKeyName].AsString();
            for (std::int64_t part = 1; part < parts->AsLong(); ++part) {
                const auto further = fields.find(GetKeyForLongFieldPart(key, static_cast<std::size_t>(part)));
                text +=
                    further == fields.end() ? std::string() : further->second[SyncNames::SyncDataKeyName].AsString();
            }
            entry[SyncNames::SyncDataKeyName] = text;
        }
        entries[key] = entry;
    }
    return entries;
}

} // namespace

void SaveWatch::Follow()
{
    using Kestrel::Platform::Synchronization::ISynchronizationService;
    using Kestrel::Platform::Synchronization::SynchronizationResult;
    // The same rule as for the win's pay: nothing is noted until the service resolves, so an early
    // call is repeated by the next one.
    const bool isNew = m_Game.IsRunning() && m_Game.StartCount() != m_FollowedStart;
    auto* sync = isNew ? m_Game.Services().TryResolve<ISynchronizationService>() : nullptr;
    if (!sync)
        return;
    m_FollowedStart = m_Game.StartCount();
    m_Listening = std::make_unique<Owner>();
    // A failed save, or one that names no state, leaves nothing to compare. While an earlier
    // failure waits for Check, further saves are not compared either.
    sync->StateSaved.Subscribe(m_Listening.get(), [this](const SynchronizationResult& result) {
        if (result.IsSuccess() && !result.StateId.empty() && m_Failure.empty())
            Saved(result.StateId);
    });
}

void SaveWatch::Saved(const std::string& state)
{
    // Only a save that the device noted as the state's last, of its whole progress; another device may have saved
    // since.
    const auto contacts = Kestrel::Template::Synchronization::SynchronizationContacts::Parse(
        Preferences::GetString(std::string(SyncNames::LastContactKey)));
    const auto last = Kestrel::Template::Synchronization::LastSaveOf(
        Hosted::DocumentDatabase::Peek(Format("{0}/{1}", SyncNames::SyncCollectionName, state)));
    // These cases are passed over and not reported as failures. If another device saved after this
    // one, the cloud's last save differs from the one noted here, and the cloud's entries would
    // rightly differ from this device's.
    if (!contacts || !last || contacts->Whole != state || !contacts->States.contains(state)
        || contacts->States.at(state).Last != last)
        return;
    // Counts the comparisons made, not the saves seen, so passed-over saves do not raise it.
    ++m_Checked;
    if (std::string differences = Differences(state); !differences.empty()) {
        m_Failure = Format("After a save of the state {0}, the cloud and the device differ:\n{1}", state, differences);
        if (Failed)
            Failed(m_Failure);
    }
}

// Walks the cloud's entries and compares those that are synchronised, unchanged since the save and
// present on the device. A key without an entry in the cloud is not compared. The result has one
// line for each differing key and is empty when all agree.
std::string SaveWatch::Differences(const std::string& state) const
{
    const std::string storage = SaveKeys::GetSaveKey<SaveModelSynchronizationDataCollectorStorage>();
    // What changed while the save ran goes with the next; the rest the device has sent as it holds it now.
    const std::set<std::string> changed = Names(StoredMember(storage, "m_ModifiedKeys"));
    // The synchronised keys are the union of two stored lists, those tracked once and those with a
    // type of their own. The filter, when the game has one, then works on that set in place.
    std::set<std::string> synchronised = Names(StoredMember(
        SaveKeys::GetSaveKey<SaveModelSynchronizationDataCollectorTrackOnceStorage>(), "m_TrackedOnceKeys"));
    const Json types = StoredMember(storage, "m_CustomTypes");
    for (const std::string& key : Names(types))
        synchronised.insert(key);
    if (auto* never = m_Game.Services().TryResolve<ISaveModelSynchronizationDataCollectorFilter>())
        never->Filter(synchronised);
    auto* fields = m_Game.Services().TryResolve<IFirebaseAndSaveModelSynchronizationDataProcessorFilter>();

    std::vector<std::string> lines;
    for (const auto& [key, entry] : CloudEntries(state)) {
        if (!synchronised.contains(key) || changed.contains(key) || !Preferences::HasKey(key))
            continue;
        const Json& cloud = entry[SyncNames::SyncDataKeyName];
        const Json* type = entry.Find(SyncNames::SyncDataTypeKeyName);
        bool isSame = false;
        std::string local;
        // An entry without a type is a model stored as JSON text. Both sides are parsed before
        // they are compared, so whitespace makes no difference, and a cloud text that does not
        // parse counts as different.
        if (!type) {
            local = Preferences::GetString(key);
            if (local.empty())
                local = "{}";
            // Where the filter handles this key, the cloud is held against the filtered text and
            // not the raw one. A filter that gives no data back leaves the device's text as it is.
            if (fields && fields->CanFilter(key)) {
                FirebaseAndSaveModelSynchronizationDataForFiltering data{key, local};
                local = fields->Filter(data).Data.value_or(local);
            }
            const auto parsed = cloud.IsString() ? Json::TryParse(cloud.AsString()) : std::nullopt;
            isSame = parsed && parsed == Json::TryParse(local);
        } else if (type->AsString() == "Int") {
            local = ToText(Preferences::GetInt(key));
            isSame = cloud.IsNumber() && cloud.AsLong() == Preferences::GetInt(key);
        } else if (type->AsString() == "Float") {
            // The cloud's number is narrowed to a float before the comparison. As doubles, 0.1 and
            // the float 0.1 differ; narrowed, they are the same value.
            local = ToText(Preferences::GetFloat(key));
            isSame = cloud.IsNumber() && static_cast<float>(cloud.AsDouble()) == Preferences::GetFloat(key);
        } else {
            // Every other type is compared as plain text, character by character.
            local = Preferences::GetString(key);
            isSame = cloud.IsString() && cloud.AsString() == local;
        }
        if (!isSame)
            lines.push_back(Format("{0}: the cloud holds {1} where the device holds {2}", key,
                cloud.IsString() ? cloud.AsString() : cloud.Dump(), local));
    }
    return Strings::Join("\n", lines);
}

void SaveWatch::Check()
{
    if (!m_Failure.empty())
        throw DriveException(std::exchange(m_Failure, {}));
}

namespace {

/// A stored model of the player's, or null.
Json StoredModel(std::string_view model)
{
    // A stored text that does not parse or is no object counts as no model, and callers look up
    // members in the result without a check of their own.
    const std::string key = Format("UserModel-{0}", model);
    auto value = Preferences::HasKey(key) ? Json::TryParse(Preferences::ValueText(key)) : std::nullopt;
    return value && value->IsObject() ? *value : Json();
}

/// The stored challenge week's start, as its keys name it; empty before a week is stored.
std::string StoredWeek()
{
    // A start of 0 is treated like a missing one, so marks are never kept under a week that has
    // not begun.
    const Json week = StoredModel("DailyWeeklyChallengeServiceStorage");
    const Json* start = week.Find("m_StartDateTimestamp");
    return start && start->IsInteger() && start->AsLong() != 0 ? ToText(start->AsLong()) : std::string();
}

/// The player's seat in the stored tug match, which each match draws anew, and the match's stage; none before a match
/// is stored.
std::optional<std::pair<std::string, int>> StoredMatch()
{
    const Json table = StoredModel("TugMatchTableUserModel");
    const Json* seats = table.Find("ParticipantsTableData");
    const Json* stage = table.Find("Stage");
    if (!seats || !seats->IsArray() || !stage || !stage->IsInteger())
        return std::nullopt;
    // The player's seat is the one with table index 0. It must also carry an id that is not empty,
    // since that id is what tells one match from the next in the keys.
    for (const Json& seat : seats->Elements()) {
        const Json* guid = seat.IsObject() ? seat.Find("Guid") : nullptr;
        const Json* index = seat.IsObject() ? seat.Find("TableIndex") : nullptr;
        if (guid && guid->IsString() && !guid->AsString().empty() && index && index->IsInteger()
            && index->AsLong() == 0)
            return std::pair(guid->AsString(), stage->AsInt());
    }
    return std::nullopt;
}

/// A stored value as one word of a key.
std::string AsWord(const Json* value)
{
    // A missing value becomes "none", a string is taken without its quotes, and other values are
    // written as JSON. Whitespace becomes underscores, so "a b" gives "a_b".
    std::string text = !value ? "none" : value->IsString() ? value->AsString() : value->Dump();
    std::ranges::replace_if(text, [](char letter) { return std::isspace(static_cast<unsigned char>(letter)); }, '_');
    return text;
}

/// The part of a key after the "@".
std::string_view Instance(std::string_view key)
{
    // The result is a view into the key, so the key must outlive it. A key without an "@" gives an
    // empty view.
    const auto at = key.find('@');
    return at == std::string_view::npos ? std::string_view() : key.substr(at + 1);
}

// The prefixes of pays differ from those of marks ("paid@", "claimed@", "stage@"), so the two
// kinds of key cannot be mixed up. A new kind of pay also needs its place in PayKey, in Earlier
// and, if the disk marks it, in MarkOf.
constexpr std::string_view StarPays = "starpays@";
constexpr std::string_view WeekPays = "weekpays@";
constexpr std::string_view PotPays = "potpays@";
constexpr std::string_view StagePays = "stagepays@";

/// The mark that a pay of the kind of `key` raises, as `EventMarks` names it, with the pay's own instance.
std::string MarkOf(std::string_view key)
{
    if (key.starts_with(StarPays))
        return Format("paid@{0}", Instance(key));
    if (key.starts_with(WeekPays))
        return Format("claimed@{0}", Instance(key));
    if (key.starts_with(StagePays)) {
        const std::string_view seat = Instance(key);
        return Format("stage@{0}", seat.substr(0, seat.rfind('.')));
    }
    // A pot has no mark on the disk, so its key ends here with an empty text, and Disagreement can
    // only count its pays.
    return {};
}

} // namespace

// Reads the marks from the stored models and not from the game's services. The week or the seat is
// part of each name, so a new week or match begins under a new name instead of making an old count
// fall.
std::map<std::string, int> EventMarks()
{
    std::map<std::string, int> marks;
    if (const std::string week = StoredWeek(); !week.empty()) {
        int stars = 0;
        int paid = 0;
        int claimed = 0;
        const Json daysModel = StoredModel("DailyWeeklyChallengeDaysServiceStorage");
        if (const Json* days = daysModel.Find("m_DaysData"); days && days->IsArray()) {
            // Adds up over the days, each true star counting 1: days with [true, false] and [true,
            // true] give 3 paid stars.
            for (const Json& day : days->Elements()) {
                stars += day["StarCollected"].AsInt();
                for (const Json& star : day["CollectedStars"].Elements())
                    paid += star.AsBool();
            }
        }
        const Json rewardsModel = StoredModel("DailyWeeklyChallengeWeeksServiceStorage");
        if (const Json* rewards = rewardsModel.Find("m_WeekRewardsData"); rewards && rewards->IsArray()) {
            for (const Json& reward : rewards->Elements())
                claimed += reward["IsCollected"].AsBool();
        }
        // All three are set even when they are 0, so the first pay of a week has an earlier value
        // to be compared with. The count of stars is not among the marks that Disagreement
        // compares.
        marks["stars@" + week] = stars;
        marks["paid@" + week] = paid;
        marks["claimed@" + week] = claimed;
    }
    // The value is the stage itself and not a count of pays, but it works as one: each reward paid
    // moves it on by one.
    if (const auto match = StoredMatch())
        marks["stage@" + match->first] = match->second;
    return marks;
}

// Names the pay by what the disk holds at this moment, so it has to be called before the pay is
// written, while the stage is still the one won. An empty key means that the watch does not follow
// this reason.
std::string EventPayWatch::PayKey(const std::string& reason)
{
    namespace Challenge = DailyWeeklyChallenge::DailyWeeklyChallengeConstants::BalanceChangeReasons;
    if (reason == Challenge::LevelStarCollected)
        return Format("{0}{1}", StarPays, StoredWeek());
    if (reason == Challenge::WeekRewardCollected)
        return Format("{0}{1}", WeekPays, StoredWeek());
    // A won run's cooldown starts at its win and is kept whole through restarts: it names the run.
    if (reason == CoinsRush::CoinsRushConstants::RewardReason)
        return Format("{0}{1}", PotPays, AsWord(StoredModel("CoinsRushUserModel").Find("m_CooldownEndDateTime")));
    // The stage is still the one won: the table steps on after its reward.
    if (reason == TugMatch::TugMatchConstants::RewardReason) {
        const auto match = StoredMatch();
        return match ? Format("{0}{1}.{2}", StagePays, match->first, match->second) : Format("{0}none.0", StagePays);
    }
    return {};
}

// The loads' and the deletion's services may be bound later than the rewards, so a call for a
// start already followed still tries to subscribe to those two.
void EventPayWatch::Follow()
{
    const bool isNew = m_Game.IsRunning() && m_Game.StartCount() != m_FollowedStart;
    auto* rewards = isNew ? m_Game.Services().TryResolve<IRewardsService>() : nullptr;
    if (!rewards) {
        FollowLoads();
        FollowDeletion();
        return;
    }
    m_FollowedStart = m_Game.StartCount();
    // Counts of earlier pays only make sense on the store they were made on. Without the callback
    // they are kept through the start.
    if (IsStoreOfEarlier && !IsStoreOfEarlier()) {
        m_Paid.clear();
        m_Reported.clear();
    }
    m_Listening = std::make_unique<Owner>();
    m_Writes = std::make_unique<Owner>();
    // A write cut short by a kill or a quit paid nothing.
    m_Pending.clear();
    m_AwaitsLoad = false;
    // The marks already on the disk are the base for the first comparison; otherwise those of
    // earlier starts would look like marks without a pay.
    m_Marks = EventMarks();
    // A pay is only pending here. It counts as paid when the next write takes it to the disk
    // together with its mark.
    rewards->OnRewardsWillBeCollected.Subscribe(
        m_Listening.get(), [this](const std::string& reason, const RewardsCollectionInformation&, const Json&) {
            if (const std::string key = PayKey(reason); !key.empty())
                ++m_Pending[key];
        });
    Preferences::Written().Subscribe(m_Writes.get(), [this] { Written(); });
    // The new owner has no subscriptions to loads or deletion yet. With the flags left from the
    // start before, both calls below would return at once.
    m_FollowsLoads = false;
    m_FollowsDeletion = false;
    FollowLoads();
    FollowDeletion();
}

void EventPayWatch::FollowLoads()
{
    using Kestrel::Platform::Synchronization::ISynchronizationService;
    using Kestrel::Platform::Synchronization::SynchronizationResult;
    using namespace Kestrel::Template::UserState;
    // Both are bound a while into the start, after the rewards.
    auto* sync = m_FollowsLoads || !m_Listening || !m_Game.IsRunning()
        ? nullptr
        : m_Game.Services().TryResolve<ISynchronizationService>();
    auto* userState = sync ? m_Game.Services().TryResolve<IUserStateService>() : nullptr;
    if (!userState)
        return;
    // Set only when both services are found, so that the handlers below are subscribed together
    // and once for each start.
    m_FollowsLoads = true;
    // The loaded state's pays start from nothing.
    sync->StateWillBeLoaded.Subscribe(m_Listening.get(), [this](const std::string&) {
        // From here until the load has failed or the game has read the state again, writes refresh
        // the marks but are not compared, as they carry pays made elsewhere.
        m_AwaitsLoad = true;
        m_Paid.clear();
        m_Reported.clear();
        m_Pending.clear();
    });
    // A load that failed leaves the device's own state; one that succeeded is read again by the features first.
    sync->StateLoaded.Subscribe(m_Listening.get(), [this](const SynchronizationResult& result) {
        // After a success the flag stays up until the reinitialisation has finished. The marks are
        // read again in both cases, so the next comparison starts from what the disk now holds.
        if (!result.IsSuccess())
            m_AwaitsLoad = false;
        m_Marks = EventMarks();
    });
    userState->UserStateLoadProgressChanged.Subscribe(
        m_Listening.get(), [this](const UserStateLoadProgressPtr& progress) {
            if (progress->State() == UserStateLoadProgressStates::ReinitializationFinished) {
                m_AwaitsLoad = false;
                m_Marks = EventMarks();
            }
        });
}

void EventPayWatch::FollowDeletion()
{
    using Kestrel::Template::Features::DeleteUser::IDeleteUserService;
    // A null owner means that no start has been followed yet, and then there is nothing to
    // subscribe under.
    auto* deletion = m_FollowsDeletion || !m_Listening || !m_Game.IsRunning()
        ? nullptr
        : m_Game.Services().TryResolve<IDeleteUserService>();
    if (!deletion)
        return;
    m_FollowsDeletion = true;
    // The deleted player's pays are forgotten before the game closes: the new player's start writes its own marks,
    // which may be of the same week, before the watch follows that start.
    deletion->UserDeleted.Subscribe(m_Listening.get(), [this] { Forget(); });
}

// Takes over pays counted before this watch began, so that a repeat after a restart still shows as
// a second pay. The counts are added, so the same map must be given only once. Keys of other kinds
// are passed over.
void EventPayWatch::Earlier(const std::map<std::string, int>& paid)
{
    for (const auto& [key, count] : paid) {
        if (key.starts_with(StarPays) || key.starts_with(WeekPays) || key.starts_with(PotPays)
            || key.starts_with(StagePays))
            m_Paid[key] += count;
    }
}

void EventPayWatch::Forget()
{
    m_Paid.clear();
    m_Reported.clear();
    m_Pending.clear();
    // The base becomes what the disk holds now, so the next write is compared with that and not
    // with the marks of the forgotten pays.
    m_Marks = EventMarks();
}

void EventPayWatch::Written()
{
    // The pending pays are taken out first, so each belongs to exactly one write.
    const std::map<std::string, int> paidNow = std::exchange(m_Pending, {});
    for (const auto& [key, count] : paidNow) {
        // The total includes this write. With 3 pays before and 2 now it is 5, and the loop below
        // records the numbers 4 and 5.
        const int all = m_Paid[key] += count;
        m_Checked += count;
        // Once for each pay, as a week's end pays its week rewards in one write.
        for (int paid = all - count + 1; Recorded && paid <= all; ++paid)
            Recorded(key, paid);
    }
    // Read after the write, while m_Marks still holds the state before it; the comparison needs
    // both.
    std::map<std::string, int> marks = EventMarks();
    // What a load writes, and what the game reads of it again, is the loaded state's.
    if (!m_AwaitsLoad && m_Failure.empty()) {
        if (std::string failure = Disagreement(marks, paidNow); !failure.empty())
            Fail(std::move(failure));
    }
    // Replaced even when nothing was compared or a failure was found, so that each write is judged
    // by its own change and an old gap is not told again.
    m_Marks = std::move(marks);
}

std::string EventPayWatch::Disagreement(
    const std::map<std::string, int>& marks, const std::map<std::string, int>& paidNow)
{
    // Keeps a missing mark apart from one that is 0: the first means a week or match not seen
    // before, the second one without pays so far.
    const auto markOr = [](const std::map<std::string, int>& from, const std::string& key) {
        const auto found = from.find(key);
        return found == from.end() ? std::optional<int>() : std::optional(found->second);
    };
    // Paid more often than marked; told once.
    for (const auto& [key, count] : m_Paid) {
        // Totals only grow until they are cleared, so a key once wrong would fail at every write
        // and hide the failures of the keys after it.
        if (m_Reported.contains(key))
            continue;
        // A key whose mark is no longer on the disk, as after a new week or match, has nothing to
        // be compared with and passes this test.
        const std::string mark = MarkOf(key);
        const auto marked = mark.empty() ? std::nullopt : markOr(marks, mark);
        std::string failure;
        if (key.starts_with(PotPays) && count > 1)
            failure = Format("The coins rush paid the pot of the run whose cooldown ends at {0} {1} times",
                std::string(Instance(key)), count);
        if (key.starts_with(StagePays)) {
            const std::string_view seat = Instance(key);
            const std::string stage(seat.substr(seat.rfind('.') + 1));
            if (count > 1)
                failure = Format(
                    "The tug match paid the reward of stage {0} of the match of {1} {2} times", stage, mark, count);
            else if (marked && *marked <= Strings::TryParseInt(stage).value_or(0))
                failure = Format("The tug match paid the reward of stage {0}, but its table on the disk is still at "
                                 "stage {1} ({2})",
                    stage, *marked, mark);
        } else if (marked && count > *marked) {
            failure = Format("The challenge paid {0} {1} times where the disk marks {2} of them paid ({3})",
                key.starts_with(StarPays) ? "a star's reward" : "a week reward", count, *marked, mark);
        }
        if (!failure.empty()) {
            m_Reported.insert(key);
            return failure;
        }
    }
    // Marked paid without the pay in the same write or paid without the mark, or a new week or match that starts with
    // marks.
    for (const auto& [mark, count] : marks) {
        if (!mark.starts_with("paid@") && !mark.starts_with("claimed@") && !mark.starts_with("stage@"))
            continue;
        // Several pay keys can share one mark, as the stages 2 and 3 of one match do, so their
        // pays are summed.
        int pays = 0;
        for (const auto& [key, paid] : paidNow)
            pays += MarkOf(key) == mark ? paid : 0;
        const auto before = markOr(m_Marks, mark);
        // The change must equal the pays of this write in both directions. From 3 to 5 with one
        // pay fails, as does a pay that leaves the mark alone, or a mark that falls.
        if (before && count - *before != pays)
            return Format("{0} went from {1} to {2} in a write that paid {3} of them", mark, *before, count, pays);
        // A mark seen for the first time may hold no more than this write paid: 1 with one pay
        // passes, 1 with none fails.
        if (!before && count > pays)
            return Format("{0} began with {1} marked done, of which its first write paid {2}: the marks of what "
                          "came before it",
                mark, count, pays);
    }
    return {};
}

void EventPayWatch::Fail(std::string failure)
{
    m_Failure = std::move(failure);
    if (Failed)
        Failed(m_Failure);
}

void EventPayWatch::Check()
{
    // Written stops comparing while a failure is held, so this call is also what lets the
    // comparison go on.
    if (!m_Failure.empty())
        throw DriveException(std::exchange(m_Failure, {}));
}

} // namespace Testing
