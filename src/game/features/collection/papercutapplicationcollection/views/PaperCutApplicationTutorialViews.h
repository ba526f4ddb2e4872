#pragma once

#include "engine/scene/Component.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionTutorial.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::PaperCutApplicationCollection {

/// Asks for the collection's tutorial once the picture it belongs to is shown, and for the next one when a tutorial
/// that says so has finished on the screen: the way out follows the lesson. A lesson of the screen that is still
/// running when the screen goes, as when a popup over it leads to a level, ends unpassed: it points at nothing
/// elsewhere, and the next visit starts it again.
class PaperCutApplicationCollectionTutorialComponent
    : public Component,
      public Kestrel::Template::Features::Tutorial::ITutorialSystemObserver {
    Q_OBJECT

public:
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
        Kestrel::Template::Features::Tutorial::ITutorialService& service)
    {
        m_Tutorials = &tutorials;
        m_Service = &service;
    }

    Task<> TutorialStarted(Kestrel::Template::Features::Tutorial::TutorialLevelPtr level,
        Kestrel::Template::Features::Tutorial::ITutorialSystemView*) override;
    Task<> TutorialFinished(Kestrel::Template::Features::Tutorial::TutorialLevelPtr level,
        Kestrel::Template::Features::Tutorial::ITutorialSystemView*) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> AskForTheNext();

    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Service = nullptr;
    bool m_IsStarted = false;
    /// The tutorials that started while the screen was up.
    std::vector<Kestrel::Template::Features::Tutorial::TutorialLevelPtr> m_Lessons;
};

/// In the last stage of the way out of the collection: the lesson is over, the stage ends, and the player is taken
/// back to the lobby, where the tutorial points at the next level.
class PaperCutApplicationCollectionTutorialLobbyAutoNavigation : public Component {
    Q_OBJECT

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
        IPaperCutApplicationCollectionTutorialService& tutorial)
    {
        m_Navigator = &navigator;
        m_Tutorials = &tutorials;
        m_Tutorial = &tutorial;
    }

private:
    void OnStart() override;

    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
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
