#pragma once

#include "kestrel/template/tutorial/ITutorialSystemView.h"

namespace Kestrel::Template::Features::Tutorial::Internal {

/// The views of the screens and popups now open, as one. The top view supplies the overlays, and its locations and
/// participants are asked first.
class TutorialSystemCombinedView : public ITutorialSystemView {
public:
    void SetView(const Ref<ITutorialSystemView>& view);
    void UnsetView(const Ref<ITutorialSystemView>& view);
    /// Counts the view of that id as the top one until the next switch; an unknown id restores the plain order.
    void SwitchToConcrete(const std::string& id);
    /// No screen has set a view.
    bool IsNull() const { return m_TutorialViewsStack.empty(); }

    std::string Id() const override { return {}; }
    Ref<ITutorialOverlay> BackgroundOverlay() const override { return m_BackgroundOverlay; }
    Ref<ITutorialOverlay> ParticipantsOverlay() const override { return m_ParticipantsOverlay; }
    Ref<ITutorialOverlay> TutorialOverlay() const override { return m_TutorialOverlay; }
    const std::vector<Ref<ITutorialLocation>>& Locations() const override { return m_Locations; }
    const std::vector<Ref<ITutorialParticipant>>& Participants() const override { return m_Participants; }
    Container* DiContainer() const override { return m_ContainerSource ? m_ContainerSource->DiContainer() : nullptr; }

private:
    void Rebuild();

    /// The top view is the last.
    std::vector<Ref<ITutorialSystemView>> m_TutorialViewsStack;
    std::string m_ConcreteViewId;

    std::vector<Ref<ITutorialLocation>> m_Locations;
    std::vector<Ref<ITutorialParticipant>> m_Participants;
    Ref<ITutorialOverlay> m_BackgroundOverlay;
    Ref<ITutorialOverlay> m_ParticipantsOverlay;
    Ref<ITutorialOverlay> m_TutorialOverlay;
    /// A screen's container dies with the screen, so it is reached through its view.
    Ref<ITutorialSystemView> m_ContainerSource;
};

} // namespace Kestrel::Template::Features::Tutorial::Internal
