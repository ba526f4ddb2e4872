#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/InputField.h"
#include "engine/scene/Toggle.h"

namespace Features::MapLobby {

/// The lobby's switch into a freelance designer's area, with the account it switches to.
class MapLobbyFreelanceToggle : public Component {
    Q_OBJECT
    FIELD(Ref<Toggle>, toggle, m_Toggle)
    FIELD(Ref<InputField>, freelancerAcc, m_FreelancerAcc)

public:
    void OnFreelanceModeStateChanged(bool enable);

private:
    void OnCreate() override;

    Logger m_Logger = LoggerCreator::ForChannel("MapLobby");
};

/// Marks the lobby's freelance area.
class MapLobbyFreelanceView : public Component {
    Q_OBJECT
};

} // namespace Features::MapLobby
