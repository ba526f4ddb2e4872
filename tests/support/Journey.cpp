/*
 * Prints a failing journey's screen before quitting, then reports the logged problems last, so
 * those from the shutdown count too.
 */
#include "support/Journey.h"

#include <iostream>

namespace Testing {

void Journey::TearDown()
{
    if (IsRunning() && (HasFailure() || !m_Log.Problems().empty()))
        std::cout << "On screen at the end:\n" << Tree();
    EndLifetime();
    Quit();
    for (const std::string& problem : m_Log.Problems())
        ADD_FAILURE() << problem;
}

} // namespace Testing
