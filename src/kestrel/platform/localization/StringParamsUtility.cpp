/*
 * Fills the numbered placeholders of a text only when their count equals that of the arguments,
 * and otherwise hands the text back.
 */
#include "kestrel/platform/localization/StringParamsUtility.h"

namespace Kestrel::Platform::Localization::StringParamsUtility {

std::size_t CountPlaceholders(std::string_view text)
{
    std::size_t count = 0;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto afterDigits = text.find_first_not_of("0123456789", open + 1);
        // No digit is required, so "{}" counts too. "{0} of {0}" counts as 2 and needs two
        // arguments.
        if (afterDigits != std::string_view::npos && text[afterDigits] == '}')
            ++count;
    }
    return count;
}

std::string ApplyParamsToString(const std::string& text, std::span<const FormatArgument> args)
{
    if (args.empty() || CountPlaceholders(text) != args.size())
        return text;

    try {
        return FormatWith(text, args);
    } catch (const FormatException&) {
        return text;
    }
}

} // namespace Kestrel::Platform::Localization::StringParamsUtility
