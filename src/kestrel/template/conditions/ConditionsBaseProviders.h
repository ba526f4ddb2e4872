/*
 * Declares the owner of the base condition variables. Construction fills the table and
 * RegisterWith then lends its elements to a conditions service, so the object has to live as long
 * as that service may evaluate conditions.
 */
#pragma once

#include "kestrel/template/buildnumber/IBuildNumberService.h"
#include "kestrel/template/conditions/ConditionVariable.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/payments/useranalytics/IPaymentUserAnalyticsService.h"
#include "kestrel/template/permanentnoads/IPermanentNoAdsUserAnalytics.h"
#include "kestrel/template/useranalytics/IUserAnalyticsService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Conditions {

/// The variables that every condition can use.
class ConditionsBaseProviders {
public:
    ConditionsBaseProviders(UserData::IUserModelData& user,
        InstallIdentification::IInstallIdentificationService& install, BuildNumber::IBuildNumberService& build,
        Features::UserAnalytics::IUserAnalyticsService& days,
        Features::Payments::UserAnalytics::IPaymentUserAnalyticsService& payments,
        Features::PermanentNoAds::IPermanentNoAdsUserAnalytics& noAds);

    void RegisterWith(IConditionsService& conditions);

private:
    // Holds the variables themselves, while the service holds only pointers into this buffer. A
    // reallocation would leave those pointers dangling.
    std::vector<ConditionVariable> m_Variables;
};

} // namespace Kestrel::Template::Conditions
