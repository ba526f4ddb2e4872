/*
 * Binds the support interface to its implementation and gives the debug menu one action that opens
 * support through that interface.
 */
#include "kestrel/template/support/SupportSystemInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/template/support/SupportSystem.h"

namespace Kestrel::Template::Features::Support {
namespace {

class SupportDebugOptions : public IOptionContainer {
public:
    // The reference is kept and the action's lambda captures this, so the support system must
    // outlive the container, and the container its action.
    explicit SupportDebugOptions(ISupportSystem& support) : m_Support(support) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Utilities");
        options.Action("OpenSupport", [this] { m_Support.OpenSupport(); });
    }

private:
    ISupportSystem& m_Support;
};

} // namespace

void SupportSystemInitCommand::BindDependencies()
{
    Bind<ISupportSystem>().To<SupportSystem>();
}

void SupportSystemInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<SupportDebugOptions>());
}

} // namespace Kestrel::Template::Features::Support
