/*
 * Turns lists of fields into form bodies and back, and status codes into names. Encode and Decode
 * work field by field and leave the escaping to EncodePart and DecodePart, which mirror each
 * other: a separator inside a name or value is escaped, so splitting at "&" and "=" comes before
 * any unescaping.
 */
#include "engine/device/HttpForm.h"

#include "engine/core/Strings.h"
#include "engine/device/LinkOpener.h"

#include <algorithm>
#include <array>

namespace Engine::HttpForm {
namespace {

// A form writes a space as "+"; "%20" can only come from one, since a "%" of the text is "%25".
std::string EncodePart(std::string_view text)
{
    // "a %20" is escaped to "a%20%2520" and becomes "a+%2520": the text's own "%20" survives.
    return Strings::Replace(EscapeUrl(text), "%20", "+");
}

std::string DecodePart(std::string_view text)
{
    std::string spaced(text);
    // Must come before the unescaping, or a real plus would turn into a space: "1%2B1+x" becomes
    // "1%2B1 x", then "1+1 x".
    std::ranges::replace(spaced, '+', ' ');
    return UnescapeUrl(spaced);
}

} // namespace

std::string Encode(const Fields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even a field with empty name and value writes "=", so the body is empty only before the
        // first field.
        if (!body.empty())
            body += '&';
        body += EncodePart(name) + '=' + EncodePart(value);
    }
    return body;
}

// "a=1&&b&c=x=y" gives (a, 1), (b, empty) and (c, x=y): empty pairs are skipped, a pair without
// "=" is a name alone, and only the first "=" divides.
Fields Decode(std::string_view body)
{
    Fields fields;
    while (!body.empty()) {
        const auto end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            fields.emplace_back(DecodePart(pair.substr(0, equals)),
                equals == std::string_view::npos ? std::string() : DecodePart(pair.substr(equals + 1)));
        }
        // Without this, end + 1 would wrap to 0, nothing would be removed and the loop would never
        // end.
        if (end == std::string_view::npos)
            break;
        body.remove_prefix(end + 1);
    }
    return fields;
}

std::string StatusName(int status)
{
    // The size must match the rows: one too small does not compile, and one too large adds zero
    // rows, which would give status 0 an empty name.
    static constexpr std::array<std::pair<int, std::string_view>, 46> Names{{
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    }};
    for (const auto& [code, name] : Names)
        if (code == status)
            return std::string(name);
    // 299, for example, gives "299".
    return std::to_string(status);
}

} // namespace Engine::HttpForm
