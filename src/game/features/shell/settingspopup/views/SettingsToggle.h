#pragma once

#include "engine/scene/Toggle.h"
#include "kestrel/template/devicefeedback/UserDeviceFeedbackModel.h"

namespace Features::SettingsPopup {

enum class SettingsToggleMode { EnableSfx, EnableMusic, Vibration };

/// Keeps one of the device-feedback settings in step with a toggle. That only records the choice: the component
/// of the sound or vibration feature, on the same toggle, acts on it.
class SettingsToggle : public Component {
    Q_OBJECT
    FIELD(SettingsToggleMode, mode, m_Mode)
    OPTIONAL_FIELD(bool, inverting, m_Inverting)
    /// By default the one on this object.
    OPTIONAL_FIELD(Ref<Toggle>, toggle, m_Toggle)

public:
    void Construct(Kestrel::Template::DeviceFeedback::UserDeviceFeedbackModel& model) { m_Model = &model; }

private:
    void OnCreate() override;
    void OnEnable() override;
    bool Setting() const;
    void UpdateValue();

    Kestrel::Template::DeviceFeedback::UserDeviceFeedbackModel* m_Model = nullptr;
};

} // namespace Features::SettingsPopup
