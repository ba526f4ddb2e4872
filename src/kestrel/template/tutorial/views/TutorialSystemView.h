#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Kestrel::Template::Features::Tutorial {

/// What one screen or popup offers to tutorials.
class TutorialSystemView : public Component, public ITutorialSystemView {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, customId, m_CustomId)
    FIELD(Ref<ITutorialOverlay>, backgroundOverlay, m_BackgroundOverlay)
    FIELD(Ref<ITutorialOverlay>, participantsOverlay, m_ParticipantsOverlay)
    FIELD(Ref<ITutorialOverlay>, tutorialOverlay, m_TutorialOverlay)
    // The view has the locations and participants that are inside this object when they are first asked for.
    FIELD(SceneObject, screen, m_Screen)

public:
    void Construct(Container& container) { m_DiContainer = &container; }

    std::string Id() const override { return m_CustomId; }
    Ref<ITutorialOverlay> BackgroundOverlay() const override { return m_BackgroundOverlay; }
    Ref<ITutorialOverlay> ParticipantsOverlay() const override { return m_ParticipantsOverlay; }
    Ref<ITutorialOverlay> TutorialOverlay() const override { return m_TutorialOverlay; }
    const std::vector<Ref<ITutorialLocation>>& Locations() const override;
    const std::vector<Ref<ITutorialParticipant>>& Participants() const override;
    Container* DiContainer() const override { return m_DiContainer; }
    /// Finds the locations and participants again at the next ask, for a part made into the screen since.
    void FindAnew()
    {
        m_Locations.reset();
        m_Participants.reset();
    }

private:
    Container* m_DiContainer = nullptr;
    mutable std::optional<std::vector<Ref<ITutorialLocation>>> m_Locations;
    mutable std::optional<std::vector<Ref<ITutorialParticipant>>> m_Participants;
};

/// Offers a view for as long as it exists.
class TutorialSystemViewSetter : public Component {
    Q_OBJECT
    FIELD(Ref<ITutorialSystemView>, view, m_View)

public:
    void Construct(ITutorialSystem& system) { m_System = &system; }

private:
    void OnCreate() override { m_System->SetView(m_View); }
    void OnDestroy() override { m_System->UnsetView(m_View); }

    ITutorialSystem* m_System = nullptr;
};

/// Offers a view when a control or a clip says so.
class TutorialSystemViewManualSetter : public Component {
    Q_OBJECT
    FIELD(Ref<ITutorialSystemView>, view, m_View)

public:
    void Construct(ITutorialSystem& system) { m_System = &system; }

    Q_INVOKABLE void SetView();
    Q_INVOKABLE void UnsetView();

private:
    void OnDestroy() override;

    ITutorialSystem* m_System = nullptr;
    bool m_IsSet = false;
};

} // namespace Kestrel::Template::Features::Tutorial
