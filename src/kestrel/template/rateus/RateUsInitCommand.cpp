#include "hosted/store/LocalInAppReview.h"
#include "hosted/store/views/ReviewSheet.h"
#include "kestrel/template/rateus/RateUsService.h"

namespace Kestrel::Template::Features::RateUs {

void RateUsInitCommand::BindDependencies()
{
    Bind<Hosted::Store::IReviewSheet>().To<Hosted::Store::ReviewSheet>();
    Bind<Hosted::Store::IInAppReview, Hosted::Store::LocalInAppReview>().To<Hosted::Store::LocalInAppReview>();
    Bind<IRateUsService>().To<RateUsService>();
}

} // namespace Kestrel::Template::Features::RateUs
