/*
 * Ties the lobby's freelance switch to the stored mode: creation copies the stored state into the
 * controls, and each later flip is checked and written back.
 */
#include "game/editor/maplobby/views/MapLobbyViews.h"

#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/mapeditor/MapEditorUserModel.h"

namespace Features::MapLobby {

REGISTER_QML_TYPE(MapLobbyFreelanceToggle)
REGISTER_QML_TYPE(MapLobbyFreelanceView)

using MahjongEditor::MapEditorConstants;

void MapLobbyFreelanceToggle::OnCreate()
{
    // The controls are filled silently and before subscribing, since showing the stored state must
    // not run the handler, which clears the last map.
    m_FreelancerAcc->SetTextWithoutNotify(MapEditorConstants::FreelanceModeAccount().value_or(""));
    m_Toggle->SetOnWithoutNotify(MapEditorConstants::IsFreelanceModeEnabled());
    m_Toggle->OnValueChanged.Subscribe(this, &MapLobbyFreelanceToggle::OnFreelanceModeStateChanged);
}

void MapLobbyFreelanceToggle::OnFreelanceModeStateChanged(bool enable)
{
    const std::string account = m_FreelancerAcc->Text();
    bool mode = enable;
    // The account names the designer's folder: one that would lead out of it is refused, as no account is.
    if (enable && (account.empty() || !MahjongEditor::CheckDocumentName(account, m_Logger))) {
        // Set silently, or turning the toggle back would call this handler again.
        m_Toggle->SetOnWithoutNotify(false);
        mode = false;
    }
    // Runs for a refused switch too, with mode false.
    MapEditor::MapEditorUserModel::LoadModel()->SetLastMap("");
    MapEditorConstants::EnableFreelanceMode(mode, account);
}

} // namespace Features::MapLobby
