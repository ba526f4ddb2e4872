#pragma once

#include "engine/device/Settings.h"

#include <cstdlib>

namespace Testing {

/// Gives the device another locale, such as "de_AT", while it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) { setenv(Variable, name, 1); }
    ScopedLocale(const ScopedLocale&) = delete;
    ~ScopedLocale() { setenv(Variable, m_Former.c_str(), 1); }

private:
    static constexpr auto Variable = "WAYFARER_LOCALE";

    std::string m_Former = Engine::Settings::Get("LOCALE");
};

} // namespace Testing
