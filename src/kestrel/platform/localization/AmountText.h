#pragma once

#include "kestrel/platform/localization/SystemLanguage.h"

namespace Kestrel::Platform::Localization {

/// The marks that a language writes between the digits of a number: "," and "." in English.
struct NumberMarks {
    std::string Group = ",";
    std::string Decimal = ".";
};

NumberMarks NumberMarksOf(SystemLanguage language);

/// An amount as a player of that language reads it: 1234567 is "1.234.567" in German and "1,234,567" in English. The
/// format is one of `ToText`'s, "×#,##" say. Logs, saved files and analytics keep the invariant form of `ToText`.
std::string AmountText(const FormatArgument& amount, SystemLanguage language, std::string_view format = "#,##0");

/// The same in the game's current language, English until the localisation has started.
std::string AmountText(const FormatArgument& amount, std::string_view format = "#,##0");

} // namespace Kestrel::Platform::Localization

// clang-format off
namespace Kestrel { using Platform::Localization::AmountText; }
namespace Template { using Kestrel::AmountText; }
namespace Features { using Kestrel::AmountText; }
namespace Game { using Kestrel::AmountText; }
// clang-format on
