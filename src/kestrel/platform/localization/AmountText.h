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

/// An amount in the current language inside a frame with one placeholder, "{0} coins" say; alone when there is no
/// frame; the format is the number's, as for `AmountText`. Throws `FormatException` for a malformed frame.
std::string FramedAmountText(std::string_view frame, const FormatArgument& amount, std::string_view format = "#,##0");

/// How far along a count is, "3/10", with the language's marks in both amounts: "1.000/2.500" in German.
std::string ProgressText(const FormatArgument& count, const FormatArgument& of, SystemLanguage language);
std::string ProgressText(const FormatArgument& count, const FormatArgument& of);

/// A share in percent in the game's current language, from the text "percent": "81%" in English, "81 %" in German.
/// The format is the number's, as for `AmountText`.
std::string PercentText(const FormatArgument& percent, std::string_view format = "0");

} // namespace Kestrel::Platform::Localization

// clang-format off
namespace Kestrel { using Platform::Localization::AmountText; using Platform::Localization::FramedAmountText; using Platform::Localization::ProgressText; using Platform::Localization::PercentText; }
namespace Template { using Kestrel::AmountText; using Kestrel::FramedAmountText; using Kestrel::ProgressText; using Kestrel::PercentText; }
namespace Features { using Kestrel::AmountText; using Kestrel::FramedAmountText; using Kestrel::ProgressText; using Kestrel::PercentText; }
namespace Game { using Kestrel::AmountText; using Kestrel::FramedAmountText; using Kestrel::ProgressText; using Kestrel::PercentText; }
// clang-format on
