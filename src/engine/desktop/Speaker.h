#pragma once

#include "engine/device/audio/AudioMixer.h"

#include <atomic>
#include <memory>

class QThread;

namespace Engine {

/// Plays the mixer on the default output device, from a thread of its own so that a slow frame makes no gap.
/// Without a device there is no thread and the game is silent.
class Speaker {
public:
    explicit Speaker(AudioMixer& mixer);
    ~Speaker();

    /// While paused, every source stands still.
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }

private:
    std::atomic<bool> m_IsPaused = false;
    std::unique_ptr<QThread> m_Thread;
};

} // namespace Engine
