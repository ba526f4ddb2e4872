/*
 * Turns the callback-style Facebook SDK into coroutines and plain getters. The three asynchronous
 * methods share one pattern: the SDK callback fills an Answer on the heap and raises Finished, and
 * the coroutine waits for that flag before it hands the data back. The getters read the current
 * access token afresh on each call and cache nothing. The two graph requests give none, without
 * sending anything, unless the SDK is initialised and logged in.
 */
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetworkAdapter.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook::Adapter {

// A custom size below 1 falls back to the large picture: Custom with 0 gives "?type=large", while
// Custom with 200 gives "?width=200". The other sizes ignore customSize.
std::string AvatarSizeText(FacebookAuthenticationNetworkAvatarSize size, int customSize)
{
    using enum FacebookAuthenticationNetworkAvatarSize;
    if (size == Custom && customSize < 1)
        size = Large;
    switch (size) {
    case Small: return "?type=small";
    case Normal: return "?type=normal";
    case Large: return "?type=large";
    case Custom: return "?width=" + std::to_string(customSize);
    }
    // Reached only by a number cast to the enum that matches none of its four names.
    throw ArgumentOutOfRangeException("size");
}

Task<std::optional<FacebookAuthenticationNetworkAdapterLoginResult>> FacebookAuthenticationNetworkAdapter::Login(
    std::vector<std::string> permissions)
{
    struct Answer {
        bool Finished = false;
        std::optional<FacebookAuthenticationNetworkAdapterLoginResult> Result;
    };
    // Shared with the callback, so a late callback still has a live object to write to even if
    // this coroutine has been destroyed.
    const auto answer = std::make_shared<Answer>();
    m_Sdk.LogInWithReadPermissions(
        std::move(permissions), [answer](std::optional<Hosted::SignIn::FacebookLoginResult> result) {
            if (result)
                answer->Result = FacebookAuthenticationNetworkAdapterLoginResult{result->Cancelled, result->Error};
            // Raised last, and also when the result is none; otherwise the wait below would not
            // end.
            answer->Finished = true;
        });
    co_await Wait::Until([answer] { return answer->Finished; });
    co_return answer->Result;
}

std::string FacebookAuthenticationNetworkAdapter::GetUserId() const
{
    const auto token = m_Sdk.CurrentAccessToken();
    return token ? token->UserId : "";
}

std::string FacebookAuthenticationNetworkAdapter::GetTokenString() const
{
    const auto token = m_Sdk.CurrentAccessToken();
    return token ? token->TokenString : "";
}

std::optional<std::vector<std::string>> FacebookAuthenticationNetworkAdapter::GetUserPermissions() const
{
    const auto token = m_Sdk.CurrentAccessToken();
    // A token with no permissions gives an empty list, which is not the same as none.
    return token ? std::optional(token->Permissions) : std::nullopt;
}

Task<std::optional<FacebookAuthenticationNetworkAdapterUserData>> FacebookAuthenticationNetworkAdapter::
    RequestUserData()
{
    if (!m_Sdk.IsInitialized() || !m_Sdk.IsLoggedIn())
        co_return std::nullopt;
    struct Answer {
        bool Finished = false;
        FacebookAuthenticationNetworkAdapterUserData Data;
    };
    const auto answer = std::make_shared<Answer>();
    // The logger is captured by copy, so the callback does not need this adapter.
    m_Sdk.Api("/me?fields=name,email", [answer, logger = m_Logger](const Hosted::SignIn::FacebookGraphResult& result) {
        if (!result.Error.empty()) {
            logger.Error("Error while fetching user data from Facebook: " + result.Error);
        } else {
            logger.Information("Response for fetching user data: " + result.RawResult);
            if (result.ResultDictionary) {
                // A field that is absent or JSON null leaves its string empty.
                if (const Json* name = result.ResultDictionary->Find("name"); name && !name->IsNull())
                    answer->Data.Name = name->AsString();
                if (const Json* email = result.ResultDictionary->Find("email"); email && !email->IsNull())
                    answer->Data.Email = email->AsString();
            }
        }
        // Set after an error too, so a failed request returns a value with empty strings and not
        // none.
        answer->Finished = true;
    });
    co_await Wait::Until([answer] { return answer->Finished; });
    co_return answer->Data;
}

Task<std::optional<FacebookAuthenticationNetworkAdapterAvatarData>> FacebookAuthenticationNetworkAdapter::
    RequestUserAvatar(FacebookAuthenticationNetworkAvatarSize size, int customSize)
{
    if (!m_Sdk.IsInitialized() || !m_Sdk.IsLoggedIn())
        co_return std::nullopt;
    struct Answer {
        bool Finished = false;
        FacebookAuthenticationNetworkAdapterAvatarData Data;
    };
    const auto answer = std::make_shared<Answer>();
    m_Sdk.Api(
        "/me/picture" + AvatarSizeText(size, customSize), [answer](const Hosted::SignIn::FacebookGraphResult& result) {
            // Without a picture the avatar stays none, but the returned optional still holds a
            // value.
            if (result.Picture)
                answer->Data.Avatar = Platform::SocialAuthentication::AvatarPictures::Decode(*result.Picture);
            answer->Finished = true;
        });
    co_await Wait::Until([answer] { return answer->Finished; });
    co_return answer->Data;
}

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook::Adapter
