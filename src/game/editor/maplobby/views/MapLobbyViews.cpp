#include "game/editor/maplobby/views/MapLobbyViews.h"

#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/mapeditor/MapEditorUserModel.h"

namespace Features::MapLobby {

REGISTER_QML_TYPE(MapLobbyFreelanceToggle)
REGISTER_QML_TYPE(MapLobbyFreelanceView)

using MahjongEditor::MapEditorConstants;

void MapLobbyFreelanceToggle::OnCreate()
{
    m_FreelancerAcc->SetTextWithoutNotify(MapEditorConstants::FreelanceModeAccount().value_or(""));
    m_Toggle->SetOnWithoutNotify(MapEditorConstants::IsFreelanceModeEnabled());
    m_Toggle->OnValueChanged.Subscribe(this, &MapLobbyFreelanceToggle::OnFreelanceModeStateChanged);
}

void MapLobbyFreelanceToggle::OnFreelanceModeStateChanged(bool enable)
{
    const std::string account = m_FreelancerAcc->Text();
    bool mode = enable;
    if (enable && account.empty()) {
        m_Toggle->SetOnWithoutNotify(false);
        mode = false;
    }
    MapEditor::MapEditorUserModel::LoadModel()->SetLastMap("");
    MapEditorConstants::EnableFreelanceMode(mode, account);
}

} // namespace Features::MapLobby
