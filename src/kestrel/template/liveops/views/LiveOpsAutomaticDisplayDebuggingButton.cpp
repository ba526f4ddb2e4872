/*
 * Asks the injected system to run the automatic display for the configured place, then logs the
 * ids from the results or an error.
 */
#include "kestrel/template/liveops/views/LiveOpsAutomaticDisplayDebuggingButton.h"

namespace Kestrel::Template::Features::LiveOps::Views {

REGISTER_QML_TYPE(LiveOpsAutomaticDisplayDebuggingButton)

Task<> LiveOpsAutomaticDisplayDebuggingButton::Display()
{
    const auto results = co_await m_System->AutomaticDisplay(m_Place);
    // No result means failure, while an empty list counts as success and logs no ids.
    if (!results) {
        EngineLog::Error(
            "LiveOpsAutomaticDisplayDebuggingButton: error during automatic display of place = " + m_Place);
        co_return;
    }
    // Results a and b for the place lobby are logged as "a,b for lobby".
    std::vector<std::string> ids;
    for (const auto& result : *results)
        ids.push_back(result.LiveOpsId);
    EngineLog::Information(
        Format("LiveOpsAutomaticDisplayDebuggingButton: {0} for {1}", Strings::Join(",", ids), m_Place));
}

} // namespace Kestrel::Template::Features::LiveOps::Views
