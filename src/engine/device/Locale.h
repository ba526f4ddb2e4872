#pragma once

#include <string>

namespace Engine {

/// The device's language and region. What the system does not say is empty.
struct Locale {
    /// From the system's locale variables; WAYFARER_LOCALE ("de_AT") overrides them.
    static Locale Current();

    std::string Language; ///< "de"
    std::string LanguageId; ///< "de_AT"
    std::string Region; ///< "AT"
    std::string CurrencyCode;
    std::string CurrencySymbol;
};

} // namespace Engine
