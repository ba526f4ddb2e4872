#pragma once

#include "engine/scene/Component.h"
#include "game/features/papercutapplicationcollection/PaperCutApplicationCollectionTutorial.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::PaperCutApplicationCollection {

/// Asks for the collection's tutorial once the picture it belongs to is shown.
class PaperCutApplicationCollectionTutorialComponent : public Component {
    Q_OBJECT

public:
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials) { m_Tutorials = &tutorials; }

private:
    void OnStart() override
    {
        if (!std::exchange(m_IsStarted, true))
            m_Tutorials->StartTutorial();
    }

    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    bool m_IsStarted = false;
};

/// In the decoration of the tutorial's last stage on the collection: from now on the lobby points at the next level.
class PaperCutApplicationCollectionTutorialMainCompleted : public Component {
    Q_OBJECT

public:
    void Construct(IPaperCutApplicationCollectionTutorialService& tutorial) { m_Tutorial = &tutorial; }

private:
    void OnStart() override { m_Tutorial->SetMainTutorialCompleted(); }

    IPaperCutApplicationCollectionTutorialService* m_Tutorial = nullptr;
};

/// Ends the tutorial as the screen is reached, when the settings say that the screen itself is the lesson.
class PaperCutApplicationCollectionTutorialTerminate : public Component {
    Q_OBJECT

public:
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
        IPaperCutApplicationCollectionTutorialService& tutorial)
    {
        m_Tutorials = &tutorials;
        m_Tutorial = &tutorial;
    }

private:
    void OnStart() override { Terminate(); }
    Task<> Terminate()
    {
        co_await Wait::EndOfFrame();
        if (m_Tutorial->TutorialAccessType() != PaperCutApplicationTutorialAccessType::ManualEntry)
            co_return;
        m_Tutorial->SetMainTutorialCompleted();
        m_Tutorials->TerminateTutorial();
    }

    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    IPaperCutApplicationCollectionTutorialService* m_Tutorial = nullptr;
};

} // namespace Features::PaperCutApplicationCollection
