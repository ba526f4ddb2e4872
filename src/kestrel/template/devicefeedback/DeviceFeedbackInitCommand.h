/*
 * Loads the saved switches while the bindings are made and binds that one loaded instance, so
 * those who resolve it share its state.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/devicefeedback/UserDeviceFeedbackModel.h"

namespace Kestrel::Template::DeviceFeedback {

class DeviceFeedbackInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        Bind<UserDeviceFeedbackModel>().FromInstance(UserDeviceFeedbackModel::LoadModel());
    }
};

} // namespace Kestrel::Template::DeviceFeedback
