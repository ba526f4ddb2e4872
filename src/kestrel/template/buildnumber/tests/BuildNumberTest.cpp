/*
 * Runs the init command and then the system in one container, and checks the label's text and
 * place.
 */
#include "engine/device/AppInfo.h"
#include "kestrel/template/buildnumber/BuildNumberInitCommand.h"
#include "kestrel/template/buildnumber/BuildNumberSystem.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::BuildNumber;

using BuildNumberTest = SceneTest;

TEST_F(BuildNumberTest, TheLabelShowsVersionAndBuildInTheCorner)
{
    auto& command = m_Container.Create<BuildNumberInitCommand>();
    Await(command.ExecuteAsync());
    // Set before Init, which reads the version only once.
    AppInfo::SetVersion("3.1.4");

    m_Container.Create<BuildNumberSystem>().Init();
    // The 1 comes from the config asset that the command loaded.
    const QRectF place = Until("Build v3.1.4 (1)").WorldRect();
    EXPECT_EQ(place.bottomLeft(), QPointF(0, 1920));
}

} // namespace
} // namespace Testing
