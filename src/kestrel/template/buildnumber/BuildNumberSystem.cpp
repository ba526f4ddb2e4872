/*
 * Puts a label on a canvas of its own and writes the version and build number into it. The text is
 * set once, so later changes of either do not show.
 */
#include "kestrel/template/buildnumber/BuildNumberSystem.h"

#include "engine/device/AppInfo.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/pictures/TextLabel.h"

namespace Kestrel::Template::BuildNumber {
namespace {

constexpr int SortingOrder = 1000;

} // namespace

void BuildNumberSystem::Init()
{
    const SceneObject label =
        Instantiate("BuildNumber/BuildNumberLabel", Scenes::CreateCanvas("BuildNumberCanvas", SortingOrder));
    label.Require<TextLabel>()->SetText(Format("Build v{0} ({1})", AppInfo::Version(), m_Service.BuildNumber()));
}

} // namespace Kestrel::Template::BuildNumber
