/*
 * Turns marked links in a dialog's text into spans, and the spans into rich text for a label.
 * SearchForLinks strips the markers, ExtractLinks checks the number of addresses, and
 * AddLinksToMessage joins the two, pairing link and address by position.
 */
#include "kestrel/platform/nativepopup/NativePopupLinks.h"

#include "engine/core/Core.h"

namespace Kestrel::Platform::NativePopup {

LinkedText SearchForLinks(std::string_view text)
{
    constexpr std::string_view opening = "<a>";
    constexpr std::string_view closing = "</a>";

    LinkedText result;
    for (;;) {
        const std::size_t open = text.find(opening);
        // Searching from the opening marker skips a stray closing one before it. With no opening
        // marker, open is npos and this search finds nothing either, so one check ends the loop.
        const std::size_t close = text.find(closing, open);
        if (close == text.npos)
            break;

        result.Text += text.substr(0, open);
        // Measured in the stripped text: "Read <a>terms</a>" gives Start 5 and End 10.
        const std::size_t start = result.Text.size();
        result.Text += text.substr(open + opening.size(), close - open - opening.size());
        result.Bounds.push_back({start, result.Text.size()});
        text.remove_prefix(close + closing.size());
    }
    result.Text += text;
    return result;
}

LinkedText ExtractLinks(const NativePopupParams& popupParams)
{
    LinkedText linked = SearchForLinks(popupParams.PopupText);
    if (linked.Bounds.size() != popupParams.Links.size())
        throw ArgumentOutOfRangeException(
            "PopupParams.Links size is not matched with real links amount in PopupParams.PopupText");
    return linked;
}

std::string AddLinksToMessage(const NativePopupParams& popupParams)
{
    const auto [text, bounds] = ExtractLinks(popupParams);

    std::string message;
    std::size_t cursor = 0;
    for (std::size_t index = 0; index < bounds.size(); ++index) {
        const auto [start, end] = bounds[index];
        message += text.substr(cursor, start - cursor);
        message += Format("<link={0}><u><color=blue>{1}</color></u></link>", popupParams.Links[index],
            text.substr(start, end - start));
        cursor = end;
    }
    return message + text.substr(cursor);
}

} // namespace Kestrel::Platform::NativePopup
