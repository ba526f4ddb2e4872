/*
 * Keeps the player's music, sound effect and vibration switches as one saved model, where the
 * first two start on and vibration starts off.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::DeviceFeedback {

/// The switches of the settings screen.
class UserDeviceFeedbackModel : public BaseSaveModel<UserDeviceFeedbackModel> {
public:
    SAVED_PROPERTY(bool, MusicEnabled, true)
    SAVED_PROPERTY(bool, SfxEnabled, true)
    SAVED_PROPERTY(bool, VibrationEnabled, false)

    RECORD(
        As("MusicEnabled", m_MusicEnabled), As("SfxEnabled", m_SfxEnabled), As("VibrationEnabled", m_VibrationEnabled))
};

} // namespace Kestrel::Template::DeviceFeedback
