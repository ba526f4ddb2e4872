/*
 * Binds the build number service and hands it the number from a config resource. When loading
 * gives nothing, Init is skipped and the service goes on answering with an empty optional.
 */
#include "kestrel/template/buildnumber/BuildNumberInitCommand.h"

#include "engine/core/Resources.h"
#include "kestrel/template/buildnumber/IBuildNumberService.h"

namespace Kestrel::Template::BuildNumber {
namespace {

class BuildNumberService final : public IBuildNumberService {
public:
    void Init(const BuildNumberConfig& buildNumberConfig) override { m_BuildNumber = buildNumberConfig.BuildNumber; }
    std::optional<std::string> BuildNumber() const override { return m_BuildNumber; }

private:
    std::optional<std::string> m_BuildNumber;
};

} // namespace

Task<> BuildNumberInitCommand::ExecuteInternal()
{
    // Bound first, because the Resolve below depends on this binding.
    Bind<IBuildNumberService>().To<BuildNumberService>();
    if (const auto config = Resources::Load<BuildNumberConfig>(BuildNumberConstants::BuildNumberConfigName))
        Resolve<IBuildNumberService>().Init(*config);
    return {};
}

} // namespace Kestrel::Template::BuildNumber
