/*
 * Keeps the ids of passed tutorials in a set and saves after every call that sets a mark; an
 * absent id counts as not passed.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/tutorial/ITutorialService.h"

#include <set>

namespace Kestrel::Template::Features::Tutorial {

class TutorialProgressStorage : public BaseSaveModel<TutorialProgressStorage>, public ITutorialProgressStorage {
public:
    bool IsTutorialPassed(const std::string& tutorialId) const override
    {
        return m_PassedTutorials.contains(tutorialId);
    }

    void SetTutorialPassed(const std::string& tutorialId, bool passed) override
    {
        if (passed)
            m_PassedTutorials.insert(tutorialId);
        else
            m_PassedTutorials.erase(tutorialId);
        // The set changes first, so a mark stays in memory even when saving throws.
        Save();
    }

    RECORD(m_PassedTutorials)

private:
    std::set<std::string> m_PassedTutorials;
};

} // namespace Kestrel::Template::Features::Tutorial
