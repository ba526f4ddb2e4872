/*
 * Picks the opponents of a new league as a map from unique bot names to bot types. SelectNames
 * gathers names from the data provider, leaving out the player and the participants of the latest
 * recorded league. SelectBotsForLeague then pairs them with shuffled types from one randomly
 * chosen set of the remote config. Shortages are logged and lead to fewer bots or to the default
 * type, not to a failure. Init has to come first, because without a provider the result is empty.
 */
#include "game/features/events/leagues/LeaguesBotsSelectorService.h"

#include "game/utils/CollectionsUtils.h"

#include <set>

namespace Features::Leagues {

namespace {

/// Appends the names that are neither excluded nor there already.
void AppendNew(
    std::vector<std::string>& names, const std::vector<std::string>& candidates, const std::set<std::string>& excluded)
{
    // The list grows during the loop, so repeats within the candidates are dropped as well.
    for (const auto& name : candidates)
        if (!excluded.contains(name) && std::ranges::find(names, name) == names.end())
            names.push_back(name);
}

} // namespace

std::vector<std::string> LeaguesBotsSelectorService::SelectNames(int count)
{
    if (!m_DataProvider || count <= 0)
        return {};
    const auto first = m_DataProvider->GetBotsNames(count);
    // The goal is what the provider returned, not what was asked for: if 30 names are requested
    // and 20 come back, 20 are enough.
    const std::size_t wanted = first.size();

    std::set<std::string> excluded{m_Profile.GetName()};
    if (m_History.HasIds())
        if (const auto last = m_History.GetParticipants(m_History.GetHistoryIds().back()))
            for (const auto& participant : last->All())
                excluded.insert(participant.Name());

    std::vector<std::string> names;
    AppendNew(names, first, excluded);
    // Asks just for the names still missing. The limit ends the loop when the provider keeps
    // returning names that are excluded or already taken.
    for (int refill = 0; names.size() < wanted && refill < MaxRefills; ++refill)
        AppendNew(names, m_DataProvider->GetBotsNames(static_cast<int>(wanted - names.size())), excluded);
    if (names.size() < wanted)
        m_Logger.Error(
            std::string("Couldn't find enough unique names for bots, will return less bots names in result. ")
                + "Found only {0} names from {1} needed",
            names.size(), wanted);
    // Refills may bring more than asked for.
    names.resize(std::min(names.size(), wanted));
    return names;
}

OrderedMap<std::string, std::string> LeaguesBotsSelectorService::SelectBotsForLeague(
    const std::string& leagueName, int botsCount)
{
    const auto distribution = m_Configs.BotsDistribution().value_or(LeaguesBotsDistributionRemoteConfig{});
    const auto names = SelectNames(botsCount);
    // Lowering the count here keeps names and types equally long, which the pairing by index at
    // the end relies on.
    if (static_cast<int>(names.size()) != botsCount) {
        m_Logger.Error("Not enough names for {0} bots, will generate only {1} bots", botsCount, names.size());
        botsCount = static_cast<int>(names.size());
    }
    OrderedMap<std::string, std::string> bots;
    const auto* sets = distribution.BotsSets.TryGet(leagueName);
    if (!sets || sets->empty()) {
        m_Logger.Error("Missed or empty bots distribution sets for league '" + leagueName
            + "', will use default bot type '" + distribution.DefaultBotType + "' for all bots");
        for (const auto& name : names)
            bots.insert_or_assign(name, distribution.DefaultBotType);
        return bots;
    }
    const auto& set = (*sets)[static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(sets->size())))];
    std::vector<std::string> types;
    for (const auto& [type, count] : set)
        // A count past the league's size adds nothing but memory.
        for (int i = 0; i < std::min(count, botsCount); ++i)
            types.push_back(type);
    // Shuffling comes before the list is cut, so chance decides which types drop out: a set of six
    // A and six B for nine bots gives twelve entries, of which the first nine after the shuffle
    // remain.
    Random fresh;
    Game::Utils::CollectionsUtils::Shuffle(types, fresh);
    if (static_cast<int>(types.size()) < botsCount) {
        m_Logger.Error(
            Format("Not enough bot types for {0} bots, only {1} types are available. ", botsCount, types.size())
            + "Will use default type '" + distribution.DefaultBotType + "' to fill the rest");
        // The filler is added after the shuffle, so the default type goes to the last names.
        types.resize(static_cast<std::size_t>(botsCount), distribution.DefaultBotType);
    } else if (static_cast<int>(types.size()) > botsCount) {
        m_Logger.Error(
            Format("Too many bot types for {0} bots, there are {1} types needed in total. ", botsCount, types.size())
            + Format("Will use only the first {0} types", botsCount));
        types.resize(static_cast<std::size_t>(botsCount));
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        bots.insert_or_assign(names[i], types[i]);
    return bots;
}

} // namespace Features::Leagues
