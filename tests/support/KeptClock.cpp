#include "support/KeptClock.h"

#include "engine/device/Files.h"

namespace Testing {

KeptClock::KeptClock(ManualClock& clock, const std::filesystem::path& dataDir)
    : m_Clock(clock), m_File(dataDir / "drive-clock.json")
{
    const SystemClock system;
    // A player of the real game must not see time run backwards.
    if (std::filesystem::exists(dataDir / "player"))
        m_Saved = {system.UtcNow(), system.SinceBoot()};
    if (const auto text = Files::Read(m_File))
        m_Saved = Deserialize<Times>(*text);
    m_Clock.Utc = m_Saved.Utc;
    m_Clock.BootSeconds = m_Saved.SinceBoot;
}

void KeptClock::Save() const
{
    Files::Write(m_File, Serialize(Times{m_Clock.Utc, m_Clock.BootSeconds}));
}

} // namespace Testing
