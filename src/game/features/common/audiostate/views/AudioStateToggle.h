#pragma once

#include "engine/scene/Component.h"

namespace Features::AudioState {

class AudioStateUserModel;

enum class AudioMode { Music, Sounds };

/// Joins the toggle beside it to a sound switch: `Toggle { AudioStateToggle { mode: "Music"; reversed: false } }`.
class AudioStateToggle : public Component {
    Q_OBJECT
    FIELD(AudioMode, mode, m_Mode)
    /// The toggle is on while the sound is off.
    OPTIONAL_FIELD(bool, reversed, m_Reversed, true)

public:
    void Construct(AudioStateUserModel& model) { m_Model = &model; }

private:
    void OnStart() override;
    void OnToggled(bool isOn);

    AudioStateUserModel* m_Model = nullptr;
};

} // namespace Features::AudioState
