#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::AudioState {

/// The player's two sound switches. They belong to the device, not to the account.
class AudioStateUserModel : public BaseSaveModel<AudioStateUserModel> {
public:
    SAVED_PROPERTY(bool, MusicEnabled, true)
    SAVED_PROPERTY(bool, SoundsEnabled, true)

    RECORD(As("MusicEnabled", m_MusicEnabled), As("SoundsEnabled", m_SoundsEnabled))

    bool CanBeSynced() const override { return false; }
};

} // namespace Features::AudioState
