/*
 * Carries a setting between the feedback model and a toggle, in both directions. Enabling the
 * object copies the model's value to the toggle, and a change of the toggle is written back to the
 * model. The inverting flag applies both ways, so a toggle can show the opposite of its setting.
 */
#include "game/features/shell/settingspopup/views/SettingsToggle.h"

#include "engine/scene/Screen.h"

namespace Features::SettingsPopup {
namespace {

/// Screens that are wider than this belong to tablets, which don't vibrate.
constexpr float WidestPhoneAspect = 0.68f;

} // namespace

REGISTER_QML_TYPE(SettingsToggle)

void SettingsToggle::OnCreate()
{
    if (!m_Toggle)
        m_Toggle = Object().Require<Toggle>();
    m_Toggle->OnValueChanged.Subscribe(this, &SettingsToggle::UpdateValue);
}

void SettingsToggle::OnEnable()
{
    const Screen& screen = Screen::Current();
    if (m_Mode == SettingsToggleMode::Vibration && screen.Width() / screen.Height() > WidestPhoneAspect)
        Object().SetActive(false);
    // Set without notifying, since UpdateValue would otherwise write the value straight back to
    // the model. The comparison flips the value only when inverting: a setting of true then shows
    // as off.
    m_Toggle->SetOnWithoutNotify(Setting() != m_Inverting);
}

bool SettingsToggle::Setting() const
{
    switch (m_Mode) {
    case SettingsToggleMode::EnableSfx: return m_Model->SfxEnabled();
    case SettingsToggleMode::EnableMusic: return m_Model->MusicEnabled();
    case SettingsToggleMode::Vibration: return m_Model->VibrationEnabled();
    }
    // Reached only by a mode without a case. OnEnable inverts this value again, which leaves the
    // toggle as it was.
    return m_Toggle->IsOn() != m_Inverting;
}

void SettingsToggle::UpdateValue()
{
    const bool value = m_Toggle->IsOn() != m_Inverting;
    switch (m_Mode) {
    case SettingsToggleMode::EnableSfx: return m_Model->SetSfxEnabled(value);
    case SettingsToggleMode::EnableMusic: return m_Model->SetMusicEnabled(value);
    case SettingsToggleMode::Vibration: return m_Model->SetVibrationEnabled(value);
    }
}

} // namespace Features::SettingsPopup
