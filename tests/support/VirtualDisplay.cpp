/*
 * Runs an Xvfb process for the object's lifetime and learns its display from what it prints.
 */
#include "support/VirtualDisplay.h"

#include "engine/core/Core.h"

namespace Testing {

namespace {

constexpr int PatienceMilliseconds = 120'000;

} // namespace

VirtualDisplay::VirtualDisplay()
{
    // With "-displayfd 1" the server picks a free display itself and writes the number to its
    // standard output.
    m_Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x1100x24", "-nolisten", "tcp"});
    while (!m_Server.canReadLine()) {
        if (!m_Server.waitForReadyRead(PatienceMilliseconds))
            throw Exception("Xvfb did not start");
    }
    // The line "3\n" becomes ":3".
    m_Name = ":" + m_Server.readLine().trimmed();
}

VirtualDisplay::~VirtualDisplay()
{
    m_Server.terminate();
    m_Server.waitForFinished();
}

} // namespace Testing
