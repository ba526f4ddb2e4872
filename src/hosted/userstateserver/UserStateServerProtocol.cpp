/*
 * Answers sign-in requests with a game-state id and a backend token. A request passes a password
 * check, is unscrambled, and must carry two digests that match those computed from the shared
 * secrets; only then is the database touched. A new network account is tied to the state it
 * arrives with, while a known one brings back its earlier state. The digest and scrambling
 * functions are also open to other code, so both ends can build and read the same texts.
 */
#include "hosted/userstateserver/UserStateServerProtocol.h"

#include "engine/device/Digests.h"
#include "engine/device/Http.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/CloudStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace Hosted::UserStateServer {
namespace {

std::string Answer(const std::string& token, const std::string& stateId, const std::string& error)
{
    return Json::Object({{"Token", token}, {"GameStateId", stateId}, {"Error", error}}).Dump();
}

// Leaves the status at its default, so a caller must look at "Error" to see the refusal; only a
// malformed envelope gets a 400.
HttpResponse Refuse(const std::string& error)
{
    return {.Body = Answer("", "", error)};
}

void RememberState(SQLite::Database& database, const std::string& stateId)
{
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO states (state_id) VALUES (?)");
    insert.bind(1, stateId);
    insert.exec();
}

/// The state that a network account was first added under, linking it now if it is new.
std::string StateOfAccount(
    SQLite::Database& database, const std::string& network, const std::string& account, const std::string& stateId)
{
    SQLite::Statement find(database, "SELECT state_id FROM links WHERE network = ? AND account = ?");
    find.bind(1, network);
    find.bind(2, account);
    // An existing link wins over the state passed in: if an account was linked to state A, a
    // device that arrives with state B is answered A.
    if (find.executeStep())
        return find.getColumn(0).getString();
    SQLite::Statement link(database, "INSERT INTO links (network, account, state_id) VALUES (?, ?, ?)");
    link.bind(1, network);
    link.bind(2, account);
    link.bind(3, stateId);
    link.exec();
    return stateId;
}

HttpResponse Authorize(const Secrets& secrets, const HttpRequest& request)
{
    const auto body = Json::TryParse(request.Body);
    if (!body || !body->IsObject() || !body->Contains("message") || !body->Contains("data"))
        return {.Status = 400, .Body = Answer("", "", "Malformed request")};
    if ((*body)["message"].AsString() != secrets.RequestPassword)
        return Refuse("Access denied");

    std::optional<Json> data;
    try {
        data = Json::Parse(Unscramble((*body)["data"].AsString()));
    } catch (const std::exception&) {
        return Refuse("Malformed request");
    }
    const std::string protection = (*data)["Protection"].AsString();
    // The protection text is 32 hexadecimal digits of MD5 followed by the start index in two
    // digits, so "03" at the end means index 3. Any other length leaves the start unset, and the
    // check below refuses it.
    const auto start = protection.size() == 34 ? Strings::TryParseLong(protection.substr(32)) : std::nullopt;
    std::vector<std::string> items = FromJson<std::vector<std::string>>((*data)["NetworksList"]);
    // An empty list is signed with this one agreed item, as the game must do too for the digests
    // to match.
    if (items.empty())
        items.push_back(secrets.CryptNoParams);
    // The order matters: the start must be known to lie within CryptValues before ProtectionDigest
    // uses it as an index. This also turns away an empty CryptValues, which would otherwise lead
    // to a modulo by zero.
    if ((*data)["Consistency"].AsString() != ConsistencyDigest(secrets) || !start || *start < 0
        || static_cast<std::size_t>(*start) >= secrets.CryptValues.size()
        || protection != ProtectionDigest(secrets, items, static_cast<std::size_t>(*start)))
        return Refuse("Integrity check failed");

    std::string stateId = (*data)["GameStateId"].AsString();
    if (stateId.empty())
        return Refuse("No game state id");
    const std::string network = (*data)["NewNetwork"].AsString();
    auto& database = Backend::CloudStore::Current().Database();
    // Link and state are stored together or not at all: leaving before the commit, by a refusal or
    // an exception, rolls back.
    SQLite::Transaction transaction(database);
    if (!network.empty()) {
        const Json* account = (*data)["NetworksSignInData"].Find(network);
        if (!account || !account->IsString() || account->AsString().empty())
            return Refuse("No user id for the network " + network);
        stateId = StateOfAccount(database, network, account->AsString(), stateId);
    }
    RememberState(database, stateId);
    transaction.commit();
    // The backend user of a state is the state itself, so that only its devices reach its documents.
    return {.Body = Answer(Backend::IssueCustomToken(stateId), stateId, "")};
}

} // namespace

std::string Digest(std::string_view text)
{
    std::string ascii(text);
    // Works byte by byte, so a character of two bytes in UTF-8 becomes two question marks.
    for (char& character : ascii) {
        if (static_cast<unsigned char>(character) > 127)
            character = '?';
    }
    return Strings::ToUpper(Md5Hex(ascii));
}

std::string ConsistencyDigest(const Secrets& secrets)
{
    std::string text = secrets.CryptNoParams;
    for (const auto& value : secrets.CryptValues)
        text += value;
    return Digest(text + secrets.Salt);
}

std::string ProtectionDigest(const Secrets& secrets, const std::vector<std::string>& items, std::size_t start)
{
    // Each item follows one value, and the values wrap around. With three values, start 2 and
    // items "a" and "b", the text is value 2, "a", value 0, "b", and then the salt.
    std::string text;
    std::size_t index = start;
    for (const auto& item : items) {
        text += secrets.CryptValues[index] + item;
        index = (index + 1) % secrets.CryptValues.size();
    }
    // Room for two digits and the terminator.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02zu", start);
    return Digest(text + secrets.Salt) + digits;
}

// Each round encodes, inserts underscores, swaps the padding for a mark and reverses. In one round
// "abc" becomes "YWJj", then "YWJ_j", "YWJ_j0" and finally "0j_JWY". The round count is appended
// last, in the clear, for Unscramble to read.
std::string Scramble(std::string text, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        std::string encoded = ToBase64(text);
        // Positions ascend and count the underscores already inserted; one at or past the current
        // end is skipped.
        for (const std::size_t position : ScramblePositions) {
            if (position < encoded.size())
                encoded.insert(position, 1, '_');
        }
        if (encoded.ends_with("=="))
            encoded.replace(encoded.size() - 2, 2, "2");
        else if (encoded.ends_with("="))
            encoded.replace(encoded.size() - 1, 1, "1");
        else
            encoded += "0";
        text.assign(encoded.rbegin(), encoded.rend());
    }
    return text + std::to_string(rounds);
}

std::string Unscramble(std::string_view scrambled)
{
    // The last character is the round count, and just 2 to 4 are accepted, so the output of a
    // single Scramble round is refused.
    if (scrambled.empty() || scrambled.back() < '2' || scrambled.back() > '4')
        throw FormatException("No round count");
    const int rounds = scrambled.back() - '0';
    std::string text(scrambled.substr(0, scrambled.size() - 1));
    for (int round = 0; round < rounds; ++round) {
        std::string encoded(text.rbegin(), text.rend());
        if (encoded.empty() || encoded.back() < '0' || encoded.back() > '2')
            throw FormatException("No padding mark");
        const int padding = encoded.back() - '0';
        encoded.pop_back();
        encoded.append(padding, '=');
        // Goes backwards because each position was counted with the earlier underscores in place;
        // removing those first would shift the later ones.
        for (auto position = ScramblePositions.rbegin(); position != ScramblePositions.rend(); ++position) {
            if (*position < encoded.size() && encoded[*position] == '_')
                encoded.erase(*position, 1);
        }
        const auto decoded = FromBase64(encoded);
        if (!decoded)
            throw FormatException("No Base64");
        text = *decoded;
    }
    return text;
}

void Link(const std::string& network, const std::string& account, const std::string& stateId)
{
    auto& database = Backend::CloudStore::Current().Database();
    // An account that is already linked keeps its old state; the given state is recorded below in
    // either case.
    StateOfAccount(database, network, account, stateId);
    RememberState(database, stateId);
}

void Serve(Secrets secrets)
{
    Backend::Serve();
    // Both handlers share one immutable copy, which lives as long as either of them does.
    const auto shared = std::make_shared<const Secrets>(std::move(secrets));
    for (const auto address : {ProductionAddress, DevelopmentAddress})
        Http::Serve(std::string(address), [shared](const HttpRequest& request) { return Authorize(*shared, request); });
}

} // namespace Hosted::UserStateServer
