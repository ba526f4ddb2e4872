/*
 * Simulates Facebook's login and graph requests over sample accounts. Starting reads the stored
 * token, a login replaces it with one for the chosen account, and requests are answered from the
 * account that the token names. Logging in and out also update the token file, which carries a
 * login over to the next run. The settings are read anew for each start, request and successful
 * choice, and their faults delay, fail or alter the outcome.
 */
#include "hosted/signin/LocalFacebookSdk.h"

#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Digests.h"
#include "engine/device/Files.h"
#include "hosted/signin/SignInSettings.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace Hosted::SignIn {
namespace {

// Compared as a whole: the same fields in another order end as an unsupported request.
constexpr auto MeQuery = "/me?fields=name,email";
constexpr auto PicturePrefix = "/me/picture?";

/// The sizes of the picture that a request names, as the real graph gives them.
std::optional<int> PictureSize(std::string_view parameters)
{
    if (parameters == "type=small")
        return 50;
    if (parameters == "type=normal")
        return 100;
    if (parameters == "type=large")
        return 200;
    if (parameters.starts_with("width=")) {
        const std::string digits(parameters.substr(6));
        // At most four digits, which keeps stoi within range. "width=0" gives 1 and "width=9999"
        // gives 2048, while "width=" and "width=12345" give no size.
        if (!digits.empty() && digits.size() <= 4
            && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            return std::clamp(std::stoi(digits), 1, 2048);
    }
    return std::nullopt;
}

// Draws the SVG at the requested size and returns it as PNG bytes, or none when the resource is
// absent or not a valid SVG.
std::optional<std::string> DrawPicture(const std::string& key, int size)
{
    const auto file = Resources::Locate(key + ".svg");
    if (!file)
        return std::nullopt;
    QSvgRenderer renderer(QString::fromStdString(file->string()));
    if (!renderer.isValid())
        return std::nullopt;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

std::filesystem::path LocalFacebookSdk::TokenFile()
{
    // Lies beside the persistent data folder, not in it.
    return DataFolder::Persistent().parent_path() / "facebook-sdk.json";
}

void LocalFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame)
{
    // Kept for later logins, which hand it to the chooser.
    m_OnHideGame = std::move(onHideGame);
    Start(std::move(onInitComplete));
}

Task<> LocalFacebookSdk::Start(std::function<void()> onInitComplete)
{
    // One reading serves the whole start, so an edit during the wait has no effect on it.
    const SignInSettings settings = SignInSettings::Read();
    if (settings.Fault == SignInFault::SlowInit)
        co_await Wait::RealSeconds(settings.SlowInitSeconds);
    else
        co_await Wait::NextFrame();
    // A failed start skips the token and leaves m_IsInitialized as it was, but the completion
    // callback still comes. The callback alone is therefore no sign of success.
    if (settings.Fault != SignInFault::FailInit) {
        if (settings.Fault == SignInFault::ForgetToken)
            std::filesystem::remove(TokenFile());
        // Comes after the removal above, so a forgotten token is not found here.
        ReadToken();
        m_IsInitialized = true;
    }
    if (onInitComplete)
        onInitComplete();
}

void LocalFacebookSdk::ReadToken()
{
    // Cleared first, so that a missing or damaged file leaves no token instead of an earlier one.
    m_Token.reset();
    try {
        if (const auto text = Files::Read(TokenFile()))
            m_Token = Deserialize<StoredToken>(*text);
    } catch (const JsonException&) {
        // A damaged token is no token: the player logs in again.
    }
}

void LocalFacebookSdk::WriteToken() const
{
    try {
        // Having no token is stored as having no file, which ReadToken takes the same way.
        if (m_Token)
            Files::WritePrivate(TokenFile(), ToJson(*m_Token).Dump());
        else
            std::filesystem::remove(TokenFile());
    } catch (const std::exception&) {
        // As a phone's SDK, it keeps the login for this run when the disk refuses.
    }
}

void LocalFacebookSdk::LogInWithReadPermissions(
    std::vector<std::string> permissions, std::function<void(std::optional<FacebookLoginResult>)> callback)
{
    LogIn(std::move(permissions), std::move(callback));
}

Task<> LocalFacebookSdk::LogIn(
    std::vector<std::string> permissions, std::function<void(std::optional<FacebookLoginResult>)> callback)
{
    // Cancelling or failing leaves an earlier token in place, in memory and on disk; an account
    // replaces it. The callback is called with a result in all three cases.
    const ChooserResult chosen = co_await m_Chooser.Choose("Facebook", m_OnHideGame);
    FacebookLoginResult result;
    if (chosen.Answer == ChooserAnswer::Cancel) {
        result.Cancelled = true;
    } else if (chosen.Answer == ChooserAnswer::Fail || !chosen.Account) {
        result.Error = "The simulated login failed";
    } else {
        // This fault still logs in without an error, but with an empty user id in the token.
        const bool withoutId = SignInSettings::Read().Fault == SignInFault::NoUserId;
        // Every permission asked for is granted, and each login gets a new token string.
        m_Token = StoredToken{.Account = chosen.Account->Number,
            .UserId = withoutId ? "" : chosen.Account->UserIdOn("Facebook"),
            .Token = ToBase64(NewGuid()),
            .Permissions = std::move(permissions)};
        WriteToken();
    }
    callback(result);
}

void LocalFacebookSdk::LogOut()
{
    m_Token.reset();
    WriteToken();
}

std::optional<FacebookAccessToken> LocalFacebookSdk::CurrentAccessToken() const
{
    if (!m_Token)
        return std::nullopt;
    return FacebookAccessToken{
        .UserId = m_Token->UserId, .TokenString = m_Token->Token, .Permissions = m_Token->Permissions};
}

void LocalFacebookSdk::Api(std::string query, std::function<void(const FacebookGraphResult&)> callback)
{
    Answer(std::move(query), std::move(callback));
}

Task<> LocalFacebookSdk::Answer(std::string query, std::function<void(const FacebookGraphResult&)> callback)
{
    // The fault is settled before the wait, but the token is looked at after it: a logout during a
    // slow request gives the access token error.
    const SignInSettings settings = SignInSettings::Read();
    if (settings.Fault == SignInFault::GraphTimeout)
        co_await Wait::RealSeconds(settings.GraphDelaySeconds);
    else
        co_await Wait::NextFrame();
    callback(settings.Fault == SignInFault::GraphError
            ? FacebookGraphResult{.Error = "The simulated graph request failed"}
            : Respond(query));
}

FacebookGraphResult LocalFacebookSdk::Respond(const std::string& query) const
{
    // The token holds just the account's number, and the name, e-mail and picture are looked up by
    // it. A number without an account is treated like a missing token.
    const auto account = m_Token ? SampleAccountNumbered(m_Token->Account) : std::nullopt;
    if (!account)
        return {.Error = "An active access token must be used to query information about the current user."};
    if (query == MeQuery) {
        // Without this permission the answer has no "email" member at all, rather than an empty
        // one.
        const bool mayReadEmail = std::ranges::count(m_Token->Permissions, "email") > 0;
        Json answer = Json::Object({{"name", account->Name}, {"id", m_Token->UserId}});
        if (mayReadEmail)
            answer["email"] = Json(account->Email);
        return {.Error = {}, .RawResult = answer.Dump(), .ResultDictionary = answer, .Picture = {}};
    }
    if (query.starts_with(PicturePrefix)) {
        // "/me/picture?width=64" leaves "width=64" after the prefix and gives a picture of 64 by
        // 64 pixels.
        if (const auto size = PictureSize(std::string_view(query).substr(std::string_view(PicturePrefix).size()))) {
            if (auto png = DrawPicture(account->Picture, *size))
                return {.Error = {}, .RawResult = {}, .ResultDictionary = {}, .Picture = std::move(png)};
        }
    }
    // Also reached by a picture request whose size is not understood or whose drawing fails.
    return {.Error = "Unsupported get request: " + query};
}

} // namespace Hosted::SignIn
