/*
 * Shows one of the two switches on a toggle and writes the player's changes back to the model,
 * with an optional reversal both ways.
 */
#include "game/features/common/audiostate/views/AudioStateToggle.h"

#include "engine/scene/Toggle.h"
#include "game/features/common/audiostate/AudioStateUserModel.h"

namespace Features::AudioState {

REGISTER_QML_TYPE(AudioStateToggle)

void AudioStateToggle::OnStart()
{
    const bool isEnabled = m_Mode == AudioMode::Music ? m_Model->MusicEnabled() : m_Model->SoundsEnabled();
    const auto toggle = Object().Require<Toggle>();
    // Reversed, an enabled sound gives true != true, so the toggle is off. Setting it silently
    // writes nothing back.
    toggle->SetOnWithoutNotify(isEnabled != m_Reversed);
    toggle->OnValueChanged.Subscribe(this, &AudioStateToggle::OnToggled);
}

void AudioStateToggle::OnToggled(bool isOn)
{
    const bool isEnabled = isOn != m_Reversed;
    if (m_Mode == AudioMode::Music)
        m_Model->SetMusicEnabled(isEnabled);
    else
        m_Model->SetSoundsEnabled(isEnabled);
}

} // namespace Features::AudioState
