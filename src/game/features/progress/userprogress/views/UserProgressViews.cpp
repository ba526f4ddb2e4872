/*
 * Shows the level on labels and sends the player to the board. A label always fills itself once on
 * creation, and follows later changes only if `updateOnModelChanged` is set.
 */
#include "game/features/progress/userprogress/views/UserProgressViews.h"

#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"

namespace Features::UserProgress::View {

REGISTER_QML_TYPE(UserProgressLabel)
REGISTER_QML_TYPE(UserProgressPlayComponent)

void UserProgressLabel::OnCreate()
{
    if (m_UpdateOnModelChanged)
        m_UserProgress->OnLevelChanged.Subscribe(this, &UserProgressLabel::UpdateView);
    UpdateView();
}

void UserProgressLabel::UpdateView()
{
    // Read from the service, not taken from the event, so the same method serves creation, events
    // and QML calls.
    const int level = m_UserProgress->GetLevel();
    if (m_Label)
        m_Label->SetText(Format("Level {0}", level));
    if (m_LevelText) {
        // The arguments go in first, since the refresh after them builds the text.
        m_LevelText->SetArgs(level);
        m_LevelText->UpdateView();
    }
    for (const auto& label : m_AdditionalLabels) {
        if (label)
            label->SetText(Format(m_AdditionalLabelFormat, level));
    }
}

void UserProgressPlayComponent::Navigate()
{
    m_Navigator->Navigate(MahjongGameView::MahjongGameViewConstants::NavigationName);
}

} // namespace Features::UserProgress::View
