#pragma once

#include "kestrel/template/tutorial/TutorialProcessors.h"

#include <map>

namespace Features::GameTutorial {

/// Matches keywords: "12|[field]|![CoinsRush]" needs the first two and forbids the third. A single part without
/// a bracket or a "!" is compared with the whole active level id, so a lone "12" never matches and "*" always does.
class GameTutorialLevelComparer : public Kestrel::Template::Features::Tutorial::CommonTutorialServiceLevelComparer {
public:
    bool IsLevelsMatched(const std::string& gameLevelId, const std::string& tutorialActivationLevel) override;

private:
    struct CachedValue {
        bool SimpleMatch = false;
        std::vector<std::string> PositiveNeededKeywords;
        std::vector<std::string> NegativeNeededKeywords;
    };

    const CachedValue& Parse(const std::string& activationLevel);

    std::map<std::string, CachedValue> m_Cache;
};

} // namespace Features::GameTutorial
