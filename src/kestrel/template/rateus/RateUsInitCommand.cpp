/*
 * Binds the review sheet, the in-app review and the rate-us service, and gives testers a choice of
 * how the review fails. The chosen fault lives in `ReviewSettings`, which is read and written on
 * each use, so the option container holds no state.
 */
#include "engine/console/IDebugService.h"
#include "hosted/store/LocalInAppReview.h"
#include "hosted/store/views/ReviewSheet.h"
#include "kestrel/template/rateus/RateUsService.h"

namespace Kestrel::Template::Features::RateUs {
namespace {

/// How the store's review answers.
class RateUsDebugOptions final : public IOptionContainer {
    void Describe(DebugOptions& options) override
    {
        using Hosted::Store::ReviewSettings;
        options.Category("Store");
        // Works on names throughout: one function lists them, one names the current fault, and the
        // last parses the picked name back into the enum.
        options.Choice(
            "Review fault",
            [] {
                std::vector<std::string> names;
                // Listed by hand, so a new fault stays out of the menu until it is added here.
                for (const auto fault :
                    {ReviewSettings::ReviewFault::None, ReviewSettings::ReviewFault::ErrorRequestingFlow,
                        ReviewSettings::ReviewFault::ErrorLaunchingFlow, ReviewSettings::ReviewFault::PlayStoreNotFound,
                        ReviewSettings::ReviewFault::ShowNothing})
                    names.push_back(EnumName(fault));
                return names;
            },
            [] { return EnumName(ReviewSettings::Read().Fault); },
            [](const std::string& name) {
                // Writes fresh settings instead of changing the stored ones, so only the fault is
                // carried over.
                ReviewSettings{.Fault = FromJson<ReviewSettings::ReviewFault>(Json(name))}.Write();
            });
    }
};

} // namespace

void RateUsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(std::make_shared<RateUsDebugOptions>());
}

void RateUsInitCommand::BindDependencies()
{
    Bind<Hosted::Store::IReviewSheet>().To<Hosted::Store::ReviewSheet>();
    Bind<Hosted::Store::IInAppReview, Hosted::Store::LocalInAppReview>().To<Hosted::Store::LocalInAppReview>();
    Bind<IRateUsService>().To<RateUsService>();
}

} // namespace Kestrel::Template::Features::RateUs
