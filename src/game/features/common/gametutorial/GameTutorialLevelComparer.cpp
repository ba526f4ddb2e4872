/*
 * Decides whether a tutorial may start where the player is now by testing sets of keywords. Parse
 * splits an activation string once and caches the result under its own text, so later calls with
 * the same text only read the ready lists.
 */
#include "game/features/common/gametutorial/GameTutorialLevelComparer.h"

#include <algorithm>
#include <set>

namespace Features::GameTutorial {

bool GameTutorialLevelComparer::IsLevelsMatched(
    const std::string& gameLevelId, const std::string& tutorialActivationLevel)
{
    if (tutorialActivationLevel.empty())
        return false;
    const CachedValue& needed = Parse(tutorialActivationLevel);
    if (needed.SimpleMatch)
        return CommonTutorialServiceLevelComparer::IsLevelsMatched(gameLevelId, tutorialActivationLevel);

    const auto parts = Strings::Split(gameLevelId, "|");
    // A set, because a part that the active id repeats must count once against the number needed.
    const std::set<std::string> active(parts.begin(), parts.end());
    const auto countAmong = [&](const std::vector<std::string>& keywords) {
        return std::ranges::count_if(
            active, [&](const std::string& part) { return std::ranges::count(keywords, part) > 0; });
    };
    // A needed keyword that is written twice can't match: the set supplies one part where two are
    // asked for.
    return countAmong(needed.PositiveNeededKeywords) == std::ssize(needed.PositiveNeededKeywords)
        && countAmong(needed.NegativeNeededKeywords) == 0;
}

const GameTutorialLevelComparer::CachedValue& GameTutorialLevelComparer::Parse(const std::string& activationLevel)
{
    const auto [entry, isNew] = m_Cache.try_emplace(activationLevel);
    // Map nodes don't move, so this reference and the returned one stay valid as more entries
    // come.
    CachedValue& value = entry->second;
    if (!isNew)
        return value;

    const auto keywords = Strings::Split(activationLevel, "|");
    value.SimpleMatch = keywords.size() == 1 && !activationLevel.starts_with('[') && !activationLevel.starts_with('!');
    for (const std::string& keyword : keywords) {
        if (keyword.starts_with('!'))
            value.NegativeNeededKeywords.push_back(keyword.substr(1));
        else
            value.PositiveNeededKeywords.push_back(keyword);
    }
    return value;
}

} // namespace Features::GameTutorial
