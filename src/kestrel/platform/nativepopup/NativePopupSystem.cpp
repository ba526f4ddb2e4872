/*
 * Shows dialog requests one at a time, first in the platform's dialog where there is one,
 * otherwise in the game's. Show and ShowEnginePopup both go through Enqueue, and ServeQueue works
 * through the queue until it is empty. A request stays at the front until it is finished, and that
 * is also the sign that the loop is running.
 */
#include "kestrel/platform/nativepopup/NativePopupSystem.h"

#include "kestrel/platform/nativepopup/NativePopupLinks.h"

namespace Kestrel::Platform::NativePopup {
namespace {

struct PlatformAnswer {
    std::optional<int> ButtonIndex = {};
    std::string ErrorMessage = {};
    int ErrorCode = 0;
};

} // namespace

NativePopupSystem::NativePopupSystem(
    INativePopupAdapter* adapter, PopupManager::IPopupManager& popupManager, Logger logger)
    : m_Adapter(adapter), m_PopupManager(popupManager), m_Logger(std::move(logger))
{
}

void NativePopupSystem::Show(NativePopupParams popupParams)
{
    // A faulty request fails here, where its caller can still hear of it.
    ExtractLinks(popupParams);
    Enqueue({std::move(popupParams), m_Adapter != nullptr});
}

void NativePopupSystem::ShowEnginePopup(NativePopupParams popupParams)
{
    Enqueue({std::move(popupParams), false});
}

void NativePopupSystem::Enqueue(Request request)
{
    m_Requests.push_back(std::move(request));
    // A size of 1 means nobody is serving the queue. A request added from inside an answer finds
    // the current one still in front, so no second loop starts.
    if (m_Requests.size() == 1)
        ServeQueue();
}

Task<> NativePopupSystem::ServeQueue()
{
    for (; !m_Requests.empty(); m_Requests.pop_front()) {
        // A copy, which the coroutine keeps across its waits.
        const Request request = m_Requests.front();
        try {
            const bool isAnswered = request.IsForPlatform && co_await AskPlatform(request.Params);
            if (!isAnswered)
                co_await AskInGame(request.Params);
        } catch (const std::exception& error) {
            // A failure ends only this request; the loop moves on to the next.
            m_Logger.Error(error, "The dialog \"{0}\" failed", request.Params.Title);
        }
    }
}

Task<bool> NativePopupSystem::AskPlatform(NativePopupParams popupParams)
{
    // Only the first answer counts.
    const TaskCompletionSource<PlatformAnswer> firstAnswer;
    // The copy gets actions that only record the answer. The caller's own actions run after the
    // wait, at most one of them.
    NativePopupParams forwarded = popupParams;
    forwarded.ButtonClickedAction = [firstAnswer](int index) { firstAnswer.SetResult(PlatformAnswer{index}); };
    forwarded.ExceptionOccurredAction = [firstAnswer](const std::string& message, int code) {
        firstAnswer.SetResult(PlatformAnswer{std::nullopt, message, code});
    };
    m_Adapter->Show(std::move(forwarded));

    const PlatformAnswer answer = co_await firstAnswer;
    if (answer.ButtonIndex && popupParams.ButtonClickedAction)
        popupParams.ButtonClickedAction(*answer.ButtonIndex);
    if (!answer.ButtonIndex && popupParams.ExceptionOccurredAction)
        popupParams.ExceptionOccurredAction(answer.ErrorMessage, answer.ErrorCode);
    // False sends ServeQueue on to the in-game dialog with the same request.
    co_return answer.ButtonIndex.has_value();
}

Task<> NativePopupSystem::AskInGame(NativePopupParams popupParams)
{
    using namespace PopupManager;
    const auto showParams =
        ShowParams::Silent(PopupLayers::System, {{NativePopupConstants::ParamsKey, std::move(popupParams)}});
    // Waits for the popup to be gone, not just answered, so two dialogs never overlap.
    return m_PopupManager.ShowPopup(NativePopupConstants::EnginePopupKey, showParams)->WaitDisposed();
}

} // namespace Kestrel::Platform::NativePopup
