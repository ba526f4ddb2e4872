#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Kestrel::Platform::NativePopup {

/// One dialog request.
struct NativePopupParams {
    std::string Title = {};
    /// Plain text; each link stands between "<a>" and "</a>".
    std::string PopupText = {};
    bool CenterPopupText = false;
    /// Above 0 it fixes the height of the panel, which otherwise fits its text.
    float PopupTextHeight = -1;
    /// One address for each marked link.
    std::vector<std::string> Links = {};
    int ButtonsCount = 1;
    std::array<std::string, 3> ButtonTexts = {};
    std::function<void(int buttonIndex)> ButtonClickedAction = {};
    /// Told when the platform's dialog fails, before the in-game dialog takes over.
    std::function<void(const std::string& message, int errorCode)> ExceptionOccurredAction = {};
};

/// Asks the player a question with up to three answers. Requests are shown one after another and each is answered once.
class INativePopupSystem {
public:
    virtual ~INativePopupSystem() = default;

    /// In the platform's dialog or, where there is none, in the game's. Throws when Links does not match the text.
    virtual void Show(NativePopupParams popupParams) = 0;

    /// In the game's own dialog, on the "System" layer.
    virtual void ShowEnginePopup(NativePopupParams popupParams) = 0;
};

} // namespace Kestrel::Platform::NativePopup
