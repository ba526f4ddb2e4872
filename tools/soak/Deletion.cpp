/*
 * Finds the button that declines an account deletion by comparing the shown dialog's text with the
 * localized question, then searching the reachable buttons by name.
 */
#include "Deletion.h"

#include "kestrel/platform/localization/ILocalizationService.h"

#include <algorithm>

namespace Testing {

std::optional<Controls::Control> RefusalOfDeletion(const GameDriver& game, const Controls& controls)
{
    using Kestrel::Platform::Localization::ILocalizationService;
    if (!game.IsRunning() || !game.Sees("dialogMessage"))
        return std::nullopt;
    // The dialogs share their controls; only the question tells this one apart.
    const auto* texts = game.Services().TryResolve<ILocalizationService>();
    if (!texts || game.TextOf("dialogMessage") != texts->GetText("deleteUserQuestion"))
        return std::nullopt;
    // A covered or off-canvas button is left out, so the result can be empty while the question is
    // up.
    const auto buttons = controls.Reachable(Controls::Kind::Button);
    const auto no =
        std::ranges::find(buttons, "dialogButton1", [](const auto& button) { return button.Object.Name(); });
    return no == buttons.end() ? std::nullopt : std::optional(*no);
}

} // namespace Testing
