#include "kestrel/platform/localization/AmountText.h"

namespace Kestrel::Platform::Localization {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

NumberMarks NumberMarksOf(SystemLanguage language)
{
    // The game speaks English and German; any other language reads its numbers as English does.
    if (language == SystemLanguage::German)
        return {.Group = ".", .Decimal = ","};
    return {};
}

std::string AmountText(const FormatArgument& amount, SystemLanguage language, std::string_view format)
{
    const std::string invariant = ToText(amount, format);
    const NumberMarks marks = NumberMarksOf(language);
    // Only the marks between two digits are the number's own; a format's other text stays as it is.
    std::string text;
    for (std::size_t i = 0; i < invariant.size(); ++i) {
        const char c = invariant[i];
        const bool inNumber =
            i > 0 && i + 1 < invariant.size() && IsDigit(invariant[i - 1]) && IsDigit(invariant[i + 1]);
        if (inNumber && c == ',')
            text += marks.Group;
        else if (inNumber && c == '.')
            text += marks.Decimal;
        else
            text += c;
    }
    return text;
}

std::string ProgressText(const FormatArgument& count, const FormatArgument& of, SystemLanguage language)
{
    return AmountText(count, language) + "/" + AmountText(of, language);
}

} // namespace Kestrel::Platform::Localization
