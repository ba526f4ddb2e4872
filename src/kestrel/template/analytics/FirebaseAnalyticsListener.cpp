/*
 * Passes events, user properties and the user id to the hosted analytics service, and logs what
 * the service throws instead of letting it out. Events go through Cut, which first splits long
 * values over spare keys and then shortens keys and values in a second pass. The user id is set at
 * construction and again at each reinitialization.
 */
#include "kestrel/template/analytics/FirebaseAnalyticsListener.h"

#include "kestrel/template/userdata/UserModel.h"

#include <set>

namespace Kestrel::Template::Analytics {

using Platform::Analytics::AnalyticsParams;

FirebaseAnalyticsListener::FirebaseAnalyticsListener(UserData::IUserModelData& userModel,
    Hosted::Analytics::IHostedAnalytics& hosted, Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_UserModel(userModel), m_Hosted(hosted)
{
    SetUserId();
    reinitialization.AddParticipant(*this);
}

void FirebaseAnalyticsListener::Send(const std::string& name, const AnalyticsParams& params)
{
    try {
        m_Hosted.LogEvent(name, Cut(params));
    } catch (const std::exception& error) {
        // The listeners after this one still get the event.
        m_Logger.Error("Can't log the event {0}: {1}", name, error);
    }
}

void FirebaseAnalyticsListener::AddUserProperty(const std::string& key, const std::string& value)
{
    try {
        m_Hosted.SetUserProperty(key, value);
    } catch (const std::exception& error) {
        m_Logger.Error("Can't set the user property {0}: {1}", key, error);
    }
}

Task<> FirebaseAnalyticsListener::Reinitialize(ReinitializationProgress)
{
    SetUserId();
    return {};
}

void FirebaseAnalyticsListener::SetUserId()
{
    // As a failure is caught here, the constructor still goes on to register for reinitialization,
    // which tries the id again.
    try {
        m_Hosted.SetUserId(m_UserModel.UserId());
    } catch (const std::exception& error) {
        m_Logger.Error("Can't set the user id: {0}", error);
    }
}

std::vector<Hosted::Analytics::Parameter> FirebaseAnalyticsListener::Cut(const AnalyticsParams& params)
{
    AnalyticsParams copy = params;

    // Long values take free keys, while there are any; a split key's own slot is not given back.
    int free = MaxKeysCount - static_cast<int>(copy.size());
    // The loop erases from `copy` and adds to it, so it walks over a snapshot instead.
    const std::vector<std::pair<std::string, std::string>> snapshot(copy.begin(), copy.end());
    for (const auto& [key, value] : snapshot) {
        // Rounds up: 250 characters need 3 chunks. With 24 parameters only 1 key is free, so the
        // value stays under its own key and is cut to 100 below. Above 25 parameters `free` is
        // negative and nothing is split.
        const int chunks = std::min(free, static_cast<int>((value.size() + MaxValueLength - 1) / MaxValueLength));
        if (chunks < 2)
            continue;
        copy.erase(key);
        free -= chunks;
        for (int index = 0; index < chunks; ++index) {
            const std::size_t start = static_cast<std::size_t>(index) * MaxValueLength;
            copy[Format("{0}{1}", key, index)] =
                value.substr(start, std::min(value.size(), start + MaxValueLength) - start);
        }
    }

    std::set<std::string> taken;
    std::vector<Hosted::Analytics::Parameter> parameters;
    parameters.reserve(copy.size());
    for (const auto& [key, value] : copy) {
        std::string cutKey = key.substr(0, MaxKeyLength);
        // A shortened key that meets a taken name gives up two more characters for a number: 38
        // characters and 00, then 01.
        if (key.size() > MaxKeyLength) {
            for (int counter = 0; taken.contains(cutKey); ++counter)
                cutKey = Format("{0}{1:D2}", key.substr(0, MaxKeyLength - 2), counter);
        }
        // A cut key is 40 long, so only names of that length can clash with one.
        if (cutKey.size() == MaxKeyLength)
            taken.insert(cutKey);
        parameters.push_back({std::move(cutKey), value.substr(0, MaxValueLength)});
    }
    return parameters;
}

} // namespace Kestrel::Template::Analytics
