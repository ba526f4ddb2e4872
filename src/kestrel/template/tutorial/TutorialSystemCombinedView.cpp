/*
 * Merges the registered views into one set of locations, participants and overlays. Each change to
 * the stack or to the preferred id rebuilds the whole result, so the getters only return stored
 * values.
 */
#include "kestrel/template/tutorial/TutorialSystemCombinedView.h"

#include <algorithm>

namespace Kestrel::Template::Features::Tutorial::Internal {

void TutorialSystemCombinedView::SetView(const Ref<ITutorialSystemView>& view)
{
    // Erasing first means that a view set again moves to the top and does not appear twice.
    std::erase(m_TutorialViewsStack, view.Get());
    m_TutorialViewsStack.push_back(view);
    Rebuild();
}

void TutorialSystemCombinedView::UnsetView(const Ref<ITutorialSystemView>& view)
{
    std::erase(m_TutorialViewsStack, view.Get());
    // The preference goes with its view, and the plain stack order applies again.
    if (view && view->Id() == m_ConcreteViewId)
        m_ConcreteViewId.clear();
    Rebuild();
}

void TutorialSystemCombinedView::SwitchToConcrete(const std::string& id)
{
    m_ConcreteViewId = id;
    Rebuild();
}

void TutorialSystemCombinedView::Rebuild()
{
    std::erase_if(m_TutorialViewsStack, std::logical_not());
    // Works on a copy, so that preferring a view does not change the stored order.
    auto views = m_TutorialViewsStack;
    // The preferred view is rotated to the end, where the top view belongs: with views A, B, C and
    // A preferred, the order becomes B, C, A.
    const auto concrete =
        std::ranges::find_if(views, [this](const auto& view) { return view->Id() == m_ConcreteViewId; });
    if (m_ConcreteViewId.empty() || concrete == views.end())
        m_ConcreteViewId.clear();
    else
        std::rotate(concrete, concrete + 1, views.end());

    m_Locations.clear();
    m_Participants.clear();
    for (const Ref<ITutorialSystemView>& view : views) {
        // Inserting at the front puts the last view's entries first. For the overlays below, a
        // later view overwrites an earlier one, so the top view wins there too.
        m_Locations.insert(m_Locations.begin(), view->Locations().begin(), view->Locations().end());
        m_Participants.insert(m_Participants.begin(), view->Participants().begin(), view->Participants().end());
        if (view->BackgroundOverlay())
            m_BackgroundOverlay = view->BackgroundOverlay();
        if (view->ParticipantsOverlay())
            m_ParticipantsOverlay = view->ParticipantsOverlay();
        if (view->TutorialOverlay())
            m_TutorialOverlay = view->TutorialOverlay();
        if (view->DiContainer())
            m_ContainerSource = view;
    }
}

} // namespace Kestrel::Template::Features::Tutorial::Internal
