#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::GameTutorial {

namespace Tutorial = Kestrel::Template::Features::Tutorial;

/// The base of a feature's component that starts one tutorial: it asks `IsTutorialPassed()`, makes its keyword hold,
/// and calls `StartTutorial()`. A derived class may have a `Construct` of its own; both are injected.
class GameTutorialComponentView : public Component {
    Q_OBJECT
    FIELD(std::string, tutorId, m_TutorId)
    OPTIONAL_FIELD(float, awaitTimeSec, m_AwaitTimeSec, 0)

public:
    void Construct(Tutorial::ITutorialSystem& tutorialSystem, Tutorial::ITutorialService& tutorialService);

protected:
    /// After the component's delay.
    Task<> StartTutorial();
    bool IsTutorialPassed() const { return m_TutorialService->IsTutorialPassed(m_TutorId); }

    Tutorial::ITutorialSystem& TutorialSystem() const { return *m_TutorialSystem; }
    Tutorial::ITutorialService& TutorialService() const { return *m_TutorialService; }

private:
    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
    Tutorial::ITutorialService* m_TutorialService = nullptr;
};

} // namespace Features::GameTutorial
