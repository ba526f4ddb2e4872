#pragma once

#include "kestrel/platform/nativepopup/INativePopupSystem.h"

namespace Kestrel::Platform::NativePopup {

/// A link's span in the text without markers, in bytes; End is exclusive.
struct LinkBounds {
    std::size_t Start = 0;
    std::size_t End = 0;

    bool operator==(const LinkBounds&) const = default;
};

struct LinkedText {
    std::string Text;
    std::vector<LinkBounds> Bounds;
};

/// Takes each "<a>" and its "</a>" out of the text. An opening marker that is never closed stays.
LinkedText SearchForLinks(std::string_view text);

/// SearchForLinks for a request; throws unless it has one address for each link.
LinkedText ExtractLinks(const NativePopupParams& popupParams);

/// The request's message as a label's rich text.
std::string AddLinksToMessage(const NativePopupParams& popupParams);

} // namespace Kestrel::Platform::NativePopup
