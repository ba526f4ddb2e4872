/*
 * Parses JSON text into a tree of values, checks text without building one, writes values back as
 * text, and converts, compares and diffs them. Parsing moves one cursor over the text by recursive
 * descent and hands the nesting depth down with each call; checking takes the same path but keeps
 * nothing. Bad input throws JsonException, which the check and the trying form of the parser turn
 * into a result. Writing shares the plain-text scanner and the UTF-8 test with reading. A value
 * holds its kind beside separate fields for its content, and access to its lists tests that kind
 * first.
 */
#include "engine/core/Json.h"

#include "engine/core/Format.h"
#include "engine/core/JsonCheck.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace Engine {
namespace {

/// Deeper documents are refused, since reading and destroying them recurses.
constexpr std::size_t MaxDepth = 64;
// Takes the place of a depth when the output has no line breaks. Real depths start at 0, so a
// negative number can't be mistaken for one.
constexpr int Compact = -1;

/// The length of the well-formed UTF-8 sequence that starts the text, or 0.
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t index) {
        // Past the end a byte reads as 0, which is no continuation byte, so a sequence cut off by
        // the end of the text fails the tests below.
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0U;
    };
    const unsigned lead = byte(0);
    // Leads from 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong
    // forms, and 0xF5 and up would pass U+10FFFF. ASCII gives 0 as well, so callers must sort it
    // out beforehand.
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    // The second byte has limits that depend on the lead: after 0xE0 or 0xF0 a lower one would be
    // overlong, after 0xED a higher one would make a surrogate, and after 0xF4 a higher one would
    // pass U+10FFFF. ED A0 80 is refused because 0xA0 is over 0x9F.
    const unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < lowest || byte(1) > highest)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Cuts the code into groups of six bits from the low end and puts what is left into the lead byte:
// 0xE9 becomes C3 A9, as 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29. The code isn't checked here;
// Escape hands over neither surrogates nor anything above 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Reads a document in one pass straight into values: RFC 8259, with comments (`//` to the end of the line and
/// `/* */`) wherever blanks may stand and a byte order mark before it. Strings must be well-formed UTF-8. Of an
/// object's members with one name, the first keeps its place and the last its value.
/// Where the characters of a string that stand for themselves end, from `position`: printable ASCII but the quote and
/// the backslash. Eight at a time while it can, as strings make up most of a document.
std::size_t EndOfPlain(std::string_view text, std::size_t position)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    // The exclusive or turns a matching byte into 0, and taking 1 from a 0 byte sets its high bit,
    // which ~matches lets through only if it was clear before. A borrow can also mark a byte above
    // a true match, so the result tells whether there is a match, not where.
    const auto hasByte = [](std::uint64_t word, std::uint64_t byte) {
        const std::uint64_t matches = word ^ (ones * byte);
        return (matches - ones) & ~matches & highs;
    };
    while (position + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        // A copy avoids reading through a misaligned pointer. Byte order makes no difference,
        // since the tests ask only whether some byte of the word ends the step.
        std::memcpy(&word, text.data() + position, sizeof word);
        // A byte of 0x80 or more, one under 0x20, a quote or a backslash ends the step.
        if ((word & highs) || (((word & ~highs) + ones * 0x60) & highs) != highs || hasByte(word, '"')
            || hasByte(word, '\\'))
            break;
        position += sizeof word;
    }
    // Finds the exact byte that stopped the loop above, and covers a tail too short to fill a
    // word.
    while (position < text.size()) {
        const auto c = static_cast<unsigned char>(text[position]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
            break;
        ++position;
    }
    return position;
}

// A cursor over one text, good for one run of Document or Check, as neither sets the position
// back. The text is only viewed and must outlive the reader. The building methods and their
// skipping counterparts must accept the same grammar, or CheckJson would judge a text differently
// from Parse; a change to one side belongs in the other too.
class Reader {
public:
    explicit Reader(std::string_view text) : m_Text(text) {}

    Json Document()
    {
        SkipMark();
        Json root = Value(0);
        ExpectEnd();
        return root;
    }

    /// Reads the grammar alone, as `Document` reads it, and keeps no value: a check makes no strings, numbers or
    /// containers, only to throw them away.
    void Check()
    {
        SkipMark();
        SkipValue(0);
        ExpectEnd();
    }

    /// Whether the document had more than its values and blanks: a byte order mark, a comment, or a zero byte.
    bool IsDecorated() const { return m_IsDecorated; }

private:
    /// Members up to this many are compared with each other for a repeated name; more are sorted.
    static constexpr std::size_t FewMembers = 16;

    std::string_view m_Text;
    bool m_IsDecorated = false;
    std::size_t m_Position = 0;
    // An open container's values gather in the list of its depth, which keeps its room for the next container there,
    // and move into the container in one allocation at its end.
    std::array<std::vector<Json>, MaxDepth> m_Elements;
    std::array<std::vector<JsonMember>, MaxDepth> m_Members;

    // The end of the text and a zero byte look alike here. That suits the grammar tests, as
    // neither is a token; where the difference matters, the position is compared with the size.
    char Peek() const { return m_Position < m_Text.size() ? m_Text[m_Position] : '\0'; }
    bool AtEnd() const { return m_Position >= m_Text.size(); }

    void SkipMark()
    {
        // Tried once, before blanks are skipped, so a mark that comes after a blank isn't taken
        // and fails as a value.
        if (m_Text.starts_with("\xEF\xBB\xBF")) {
            m_Position = 3;
            m_IsDecorated = true;
        }
    }

    void ExpectEnd()
    {
        SkipBlanks();
        // A zero byte ends the text, as the end of a C string does.
        if (m_Position < m_Text.size() && m_Text[m_Position] != '\0')
            Fail("syntax error while parsing value - unexpected text after the value; expected end of input");
        // Text left over at this point starts with a zero byte; what follows that byte is neither
        // read nor checked.
        m_IsDecorated |= m_Position < m_Text.size();
    }

    [[noreturn]] void Fail(std::string_view what) const
    {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < std::min(m_Position, m_Text.size()); ++i) {
            if (m_Text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonException(Format("parse error at line {0}, column {1}: {2}", line, column, what));
    }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            const char c = m_Text[m_Position];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++m_Position;
            } else if (c == '/') {
                SkipComment();
            } else {
                return;
            }
        }
    }

    void SkipComment()
    {
        m_IsDecorated = true;
        const char kind = m_Position + 1 < m_Text.size() ? m_Text[m_Position + 1] : '\0';
        if (kind == '/') {
            // The explicit length of 3 keeps the zero byte in the search set, which a plain
            // literal would end at. With "\r\n" the comment stops at the first of the two, and
            // SkipBlanks takes the other as a blank.
            const auto end = m_Text.find_first_of(std::string_view("\n\r\0", 3), m_Position + 2);
            // The line's end goes with it, even a zero byte.
            m_Position = end == std::string_view::npos ? m_Text.size() : end + 1;
        } else if (kind == '*') {
            const auto end = m_Text.find("*/", m_Position + 2);
            if (end == std::string_view::npos || m_Text.find('\0', m_Position) < end) {
                m_Position = m_Text.size();
                Fail("invalid comment; missing closing '*/'");
            }
            m_Position = end + 2;
        } else {
            Fail("invalid comment; expecting '/' or '*' after '/'");
        }
    }

    // The first character alone picks the branch, so the cursor never has to go back to try
    // another. The depth is the level that a container starting here would have. Blanks after the
    // value are left to the caller.
    Json Value(std::size_t depth)
    {
        SkipBlanks();
        if (AtEnd())
            Fail("syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal");
        switch (m_Text[m_Position]) {
        case '{': return Object(depth);
        case '[': return Array(depth);
        case '"': return Text();
        case 't': return Literal("true", true);
        case 'f': return Literal("false", false);
        case 'n': return Literal("null", nullptr);
        default: break;
        }
        if (Peek() == '-' || IsDigit(Peek()))
            return Number();
        Fail("syntax error while parsing value - invalid literal");
    }

    /// `Value` without the value.
    void SkipValue(std::size_t depth)
    {
        SkipBlanks();
        if (AtEnd())
            Fail("syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal");
        switch (m_Text[m_Position]) {
        case '{': return SkipObject(depth);
        case '[': return SkipArray(depth);
        case '"': return ReadText(nullptr);
        case 't': return SkipLiteral("true");
        case 'f': return SkipLiteral("false");
        case 'n': return SkipLiteral("null");
        default: break;
        }
        if (Peek() == '-' || IsDigit(Peek()))
            return SkipNumber();
        Fail("syntax error while parsing value - invalid literal");
    }

    Json Literal(std::string_view word, Json value)
    {
        SkipLiteral(word);
        return value;
    }

    void SkipLiteral(std::string_view word)
    {
        // Only the word's own length is compared: in "truex" the word passes, and the x is refused
        // by whichever step comes next, Ends or ExpectEnd.
        if (m_Text.substr(m_Position, word.size()) != word)
            Fail("syntax error while parsing value - invalid literal");
        m_Position += word.size();
    }

    // Must run before Array and Object use the depth as an index, since their arrays of lists have
    // MaxDepth entries. Depths 0 to 63 pass, so 64 nested containers are read and the 65th is
    // refused.
    void Open(std::size_t depth) const
    {
        // Reading and destroying a document recurse.
        if (depth >= MaxDepth)
            throw JsonException("The document is nested too deeply");
    }

    Json Array(std::size_t depth)
    {
        Open(depth);
        ++m_Position;
        std::vector<Json>& elements = m_Elements[depth];
        elements.clear();
        SkipBlanks();
        // The empty array is settled before the loop, where a value must follow every comma. That
        // is why "[1,]" fails: Value meets the bracket and finds no literal.
        if (Peek() == ']') {
            ++m_Position;
            return Json::Array();
        }
        while (true) {
            // Nested containers use only the lists of deeper levels, so this reference stays valid
            // and the list is left alone while the element is read.
            elements.push_back(Value(depth + 1));
            if (EndsArray())
                break;
        }
        Json array = Json::Array();
        array.Elements().reserve(elements.size());
        std::ranges::move(elements, std::back_inserter(array.Elements()));
        elements.clear();
        return array;
    }

    void SkipArray(std::size_t depth)
    {
        Open(depth);
        ++m_Position;
        SkipBlanks();
        if (Peek() == ']') {
            ++m_Position;
            return;
        }
        do
            SkipValue(depth + 1);
        while (!EndsArray());
    }

    bool EndsArray() { return Ends(']', "syntax error while parsing array - unexpected token; expected ']'"); }

    /// After an element or a member: true past the closing bracket or brace, false past the comma before the next.
    bool Ends(char close, std::string_view error)
    {
        SkipBlanks();
        const char c = Peek();
        ++m_Position;
        if (c == close)
            return true;
        if (c != ',') {
            // Back onto the unexpected character, so that Fail reports its place and not the one
            // after it.
            --m_Position;
            Fail(error);
        }
        return false;
    }

    Json Object(std::size_t depth)
    {
        Open(depth);
        ++m_Position;
        std::vector<JsonMember>& members = m_Members[depth];
        members.clear();
        SkipBlanks();
        if (Peek() == '}') {
            ++m_Position;
            return Json::Object();
        }
        while (true) {
            // Read in a statement of its own, because the value can be read only once the cursor
            // has passed the colon.
            std::string name = Name();
            members.push_back({std::move(name), Value(depth + 1)});
            if (EndsObject())
                break;
        }
        // Has to come before the members move into the object, as merging works on the gathered
        // list. A list without repeats skips the map and the second vector.
        if (HasRepeatedNames(members))
            MergeRepeatedNames(members);
        Json object = Json::Object();
        object.Members().reserve(members.size());
        std::ranges::move(members, std::back_inserter(object.Members()));
        members.clear();
        return object;
    }

    void SkipObject(std::size_t depth)
    {
        Open(depth);
        ++m_Position;
        SkipBlanks();
        if (Peek() == '}') {
            ++m_Position;
            return;
        }
        do {
            SkipName();
            SkipValue(depth + 1);
        } while (!EndsObject());
    }

    /// A member's name and the colon after it.
    std::string Name()
    {
        StartName();
        std::string name = Text();
        EndName();
        return name;
    }

    void SkipName()
    {
        StartName();
        ReadText(nullptr);
        EndName();
    }

    void StartName()
    {
        SkipBlanks();
        if (Peek() != '"')
            Fail("syntax error while parsing object key - unexpected token; expected string literal");
    }

    void EndName()
    {
        SkipBlanks();
        if (Peek() != ':')
            Fail("syntax error while parsing object separator - unexpected token; expected ':'");
        ++m_Position;
    }

    bool EndsObject() { return Ends('}', "syntax error while parsing object - unexpected token; expected '}'"); }

    // At the limit of 16 members the pairwise way takes at most 16 * 15 / 2 = 120 comparisons and
    // allocates nothing. Above it, views of the names are sorted, which brings equal names
    // together and leaves the members in their own order.
    static bool HasRepeatedNames(const std::vector<JsonMember>& members)
    {
        if (members.size() <= FewMembers) {
            for (std::size_t i = 1; i < members.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    if (members[i].Name == members[j].Name)
                        return true;
                }
            }
            return false;
        }
        std::vector<std::string_view> names;
        names.reserve(members.size());
        for (const JsonMember& member : members)
            names.emplace_back(member.Name);
        std::ranges::sort(names);
        return std::ranges::adjacent_find(names) != names.end();
    }

    // One pass over the members, with a map from each name to its place in the new list.
    // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}: the third member finds "a" at place 0 and only
    // replaces its value.
    static void MergeRepeatedNames(std::vector<JsonMember>& members)
    {
        std::vector<JsonMember> merged;
        // The names' views stay valid: nothing is added past the reserved size.
        merged.reserve(members.size());
        std::unordered_map<std::string_view, std::size_t> places;
        for (JsonMember& member : members) {
            if (const auto found = places.find(member.Name); found != places.end()) {
                merged[found->second].Value = std::move(member.Value);
            } else {
                merged.push_back(std::move(member));
                // The key must view the name inside merged, as the one in member has just been
                // moved from.
                places.emplace(merged.back().Name, merged.size() - 1);
            }
        }
        members = std::move(merged);
    }

    // Each digit shifts the earlier ones up by 16: "00e9" runs through 0, 0, 14 and 14 * 16 + 9 =
    // 233. At a wrong character or the end of the text the cursor stays there for the error.
    std::uint32_t Hex4()
    {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++m_Position) {
            const char c = Peek();
            const std::uint32_t digit = IsDigit(c) ? c - '0'
                : (c >= 'a' && c <= 'f')           ? c - 'a' + 10
                : (c >= 'A' && c <= 'F')           ? c - 'A' + 10
                                                   : 16;
            if (digit == 16)
                Fail("invalid string: '\\u' must be followed by 4 hex digits");
            code = code * 16 + digit;
        }
        return code;
    }

    std::uint32_t Escape()
    {
        const std::uint32_t code = Hex4();
        if (code >= 0xDC00 && code <= 0xDFFF)
            Fail("invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
        if (code < 0xD800 || code > 0xDBFF)
            return code;
        if (m_Text.substr(m_Position, 2) != "\\u")
            Fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
        m_Position += 2;
        const std::uint32_t low = Hex4();
        if (low < 0xDC00 || low > 0xDFFF)
            Fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
        // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // and the highest pair, DBFF and DFFF, gives 0x10FFFF.
        return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string Text()
    {
        std::string out;
        ReadText(&out);
        return out;
    }

    /// Reads a string from its opening quote on, into `out` unless that is null.
    void ReadText(std::string* out)
    {
        ++m_Position;
        while (true) {
            const std::size_t start = m_Position;
            // Well-formed UTF-8 is taken as it is, with the plain characters around it.
            while (m_Position < m_Text.size()) {
                m_Position = EndOfPlain(m_Text, m_Position);
                // An ASCII byte that stops the run is a quote, a backslash or a control character,
                // which are told apart after the loop.
                if (m_Position == m_Text.size() || static_cast<unsigned char>(m_Text[m_Position]) < 0x80)
                    break;
                const std::size_t length = SequenceLength(m_Text.substr(m_Position));
                if (length == 0)
                    Fail("invalid string: ill-formed UTF-8 byte");
                m_Position += length;
            }
            // Copies the whole run at once, however often it changes between ASCII and longer
            // sequences.
            if (out)
                out->append(m_Text.substr(start, m_Position - start));
            if (AtEnd())
                Fail("invalid string: missing closing quote");
            const auto c = static_cast<unsigned char>(m_Text[m_Position]);
            if (c == '"') {
                ++m_Position;
                return;
            }
            // Past this test the character can only be a backslash.
            if (c < 0x20)
                Fail("invalid string: control character must be escaped");
            ++m_Position;
            const char escaped = Peek();
            ++m_Position;
            // Without a target, escapes are still decoded, into a string that is thrown away, so a
            // check refuses the same escapes as a full read.
            std::string ignored;
            std::string& into = out ? *out : ignored;
            switch (escaped) {
            case '"':
            case '\\':
            case '/': into += escaped; break;
            case 'b': into += '\b'; break;
            case 'f': into += '\f'; break;
            case 'n': into += '\n'; break;
            case 'r': into += '\r'; break;
            case 't': into += '\t'; break;
            case 'u': AppendUtf8(into, Escape()); break;
            // The cursor has already passed the escaped character, or stands one beyond the end of
            // the text; the step back puts the error where it belongs.
            default: --m_Position; Fail("invalid string: forbidden character after backslash");
            }
        }
    }

    void Digits(std::string_view after)
    {
        if (!IsDigit(Peek()))
            Fail(Format("invalid number; expected digit after {0}", after));
        while (IsDigit(Peek()))
            ++m_Position;
    }

    Json Number()
    {
        const std::size_t start = m_Position;
        const bool isInteger = ScanNumber();
        return NumberOf(m_Text.substr(start, m_Position - start), isInteger);
    }

    void SkipNumber()
    {
        const std::size_t start = m_Position;
        const bool isInteger = ScanNumber();
        // A whole number of 18 digits at most is one that 64 bits hold: nothing more to check.
        constexpr std::size_t AlwaysHeld = 18;
        const std::string_view token = m_Text.substr(start, m_Position - start);
        // More than 18 digits is no error in itself. NumberOf is called only for the exception it
        // throws when not even a double can hold the number, and its result is dropped.
        if (!isInteger || token.size() - (token.starts_with('-') ? 1 : 0) > AlwaysHeld)
            NumberOf(token, isInteger);
    }

    /// Past a number's grammar; true where it is whole, without a fraction or an exponent.
    bool ScanNumber()
    {
        if (Peek() == '-')
            ++m_Position;
        // A leading 0 stands alone: in "01" the scan stops behind the 0, and the caller's next
        // step refuses the 1.
        if (Peek() == '0')
            ++m_Position;
        else
            Digits("'-'");
        bool isInteger = true;
        if (Peek() == '.') {
            isInteger = false;
            ++m_Position;
            Digits("'.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            isInteger = false;
            ++m_Position;
            if (Peek() == '+' || Peek() == '-')
                ++m_Position;
            Digits("exponent");
        }
        return isInteger;
    }

    Json NumberOf(std::string_view token, bool isInteger) const
    {
        const char* const first = token.data();
        const char* const last = token.data() + token.size();
        if (isInteger) {
            std::int64_t integer = 0;
            // Digits that don't fit give an error code and go on to the real number below:
            // 9223372036854775807 stays an integer, while 9223372036854775808 becomes a double.
            if (std::from_chars(first, last, integer).ec == std::errc())
                return integer;
        }
        // A whole number beyond 64 bits is read as a real one, as is any too large for a real number an error.
        double real = 0;
        const auto [end, error] = std::from_chars(first, last, real);
        // Too large and too close to zero come back as the same error with real left unchanged, so
        // the token itself must tell which it was. The second kind is read as zero with its sign
        // kept: "-1e-400" gives -0.0.
        if (error == std::errc::result_out_of_range) {
            if (IsTooLarge(token))
                Fail(Format("number overflow parsing '{0}'", token));
            return token.starts_with('-') ? -0.0 : 0.0;
        }
        if (error != std::errc() || end != last || !std::isfinite(real))
            Fail(Format("number overflow parsing '{0}'", token));
        return real;
    }

    /// Whether a number out of a real number's range lies above it rather than below.
    static bool IsTooLarge(std::string_view token)
    {
        if (token.starts_with('-'))
            token.remove_prefix(1);
        const std::size_t exponentAt = token.find_first_of("eE");
        const std::string_view mantissa = token.substr(0, exponentAt);
        long exponent = 0;
        if (exponentAt != std::string_view::npos) {
            std::string_view digits = token.substr(exponentAt + 1);
            const bool negative = digits.starts_with('-');
            if (digits.starts_with('+') || negative)
                digits.remove_prefix(1);
            // The cap keeps the product within even a 32-bit long, however many digits the
            // exponent has.
            for (const char digit : digits)
                exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000L);
            exponent = negative ? -exponent : exponent;
        }
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t firstDigit = mantissa.find_first_of("123456789");
        // A mantissa made only of zeros is zero under any exponent.
        if (firstDigit == std::string_view::npos)
            return false;
        // The power of ten of the first significant digit.
        const long magnitude =
            firstDigit < point ? static_cast<long>(point - firstDigit) - 1 : -static_cast<long>(firstDigit - point);
        // Called only for numbers outside a double's range, which lie far from a power of 0, so
        // the sign of the sum is enough: "1e400" gives 0 + 400, "0.001e-400" gives -3 - 400.
        return magnitude + exponent > 0;
    }
};

void WriteString(std::string& out, std::string_view text)
{
    // The two lists run in step: the character found at an index of Special is written as a
    // backslash and the letter at that index of Escaped. A newline is at index 4, where Escaped
    // has the n.
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escaped = "\"\\bfnrt";

    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t plain = i;
        i = EndOfPlain(text, i);
        out.append(text.substr(plain, i - plain));
        if (i == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Damaged UTF-8 is replaced: written as it is, it would make the whole document unreadable.
            const auto length = SequenceLength(text.substr(i));
            out += length ? text.substr(i, length) : "\uFFFD";
            // After a replacement only one byte is passed over, so a good sequence right behind a
            // damaged one survives. E2 82 before a quote gives two replacement characters.
            i += length ? length : 1;
            continue;
        }
        if (const auto index = Special.find(text[i]); index != std::string_view::npos)
            out += {'\\', Escaped[index]};
        else
            out += "\\u" + ToText(c, "x4");
        ++i;
    }
    out += '"';
}

// Text with neither a point nor an exponent, such as 5, gets ".0", because the reader takes bare
// digits for an integer and the value would come back as another kind. JSON has no number for
// infinity or NaN, so their text is written as a string and is read back as one.
void WriteFloat(std::string& out, double number)
{
    const std::string text = ToText(number);
    if (!std::isfinite(number))
        WriteString(out, text);
    else
        out += text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

void BreakLine(std::string& out, int depth)
{
    if (depth != Compact)
        out.append("\n").append(static_cast<std::size_t>(depth) * 2, ' ');
}

// Lists each missing element once, in the order of the first array: [1,1,2] against [2] gives [1].
// Position and number of repeats don't count, so [1,1] against [1] gives nothing. Each element is
// compared with both lists, so the cost grows with the product of the sizes.
Json ElementsMissingFrom(const Json& array, const Json& other)
{
    Json missing = Json::Array();
    for (const auto& element : array.Elements()) {
        if (!std::ranges::count(other.Elements(), element) && !std::ranges::count(missing.Elements(), element))
            missing.Add(element);
    }
    return missing;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t)
{
}
// The pointer must not be null, and the text ends at its first zero byte.
Json::Json(const char* text) : Json(std::string(text))
{
}
Json::Json(std::string text) : m_Kind(Kind::String), m_String(std::move(text))
{
}
Json::Json(std::string_view text) : Json(std::string(text))
{
}
Json::Json(double number) : m_Kind(Kind::Float), m_Float(number)
{
}
Json::Json(float number) : Json(Strings::TryParseDouble(ToText(number)).value_or(number))
{
}
// Booleans share m_Integer with whole numbers: Write and AsBool take anything but 0 as true.
Json::Json(Kind kind, std::int64_t integer) : m_Kind(kind), m_Integer(integer)
{
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

void Json::AppendString(std::string& out, std::string_view text)
{
    WriteString(out, text);
}

// Taking the value by copy serves copying and moving alike. The argument is complete before
// anything here changes, so a value may be assigned one of its own elements; the former content
// goes away with the argument.
Json& Json::operator=(Json other) noexcept
{
    m_Kind = other.m_Kind;
    m_Integer = other.m_Integer;
    m_Float = other.m_Float;
    m_String.swap(other.m_String);
    m_Elements.swap(other.m_Elements);
    m_Members.swap(other.m_Members);
    return *this;
}

Json Json::Array(std::vector<Json> elements)
{
    Json array(Kind::Array, 0);
    array.m_Elements = std::move(elements);
    return array;
}

Json Json::Object(std::vector<JsonMember> members)
{
    Json object = Object();
    object.m_Members = std::move(members);
    return object;
}

Json Json::Object()
{
    return {Kind::Object, 0};
}

// Throws JsonException at the first error. The values own their strings, so the text may be
// released afterwards.
Json Json::Parse(std::string_view text)
{
    return Reader(text).Document();
}

// Nesting beyond MaxDepth counts as malformed too, since it throws the same exception. Repeated
// names are accepted and not reported. Exceptions of other types pass through to the caller.
JsonCheck CheckJson(std::string_view text)
{
    try {
        Reader reader(text);
        reader.Check();
        return reader.IsDecorated() ? JsonCheck::Decorated : JsonCheck::Plain;
    } catch (const JsonException&) {
        return JsonCheck::Malformed;
    }
}

// An empty result means the text was refused; the text "null" gives a result that holds a null
// value.
std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

std::string Json::Dump(bool indented) const
{
    std::string out;
    Write(out, indented ? 0 : Compact);
    return out;
}

// Appends to one string through the whole recursion. The depth is that of the line this value
// starts on; its contents go one level deeper, and the closing bracket returns to it.
void Json::Write(std::string& out, int depth) const
{
    switch (m_Kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Boolean: out += m_Integer ? "true" : "false"; return;
    case Kind::Integer: out += std::to_string(m_Integer); return;
    case Kind::Float: return WriteFloat(out, m_Float);
    case Kind::String: return WriteString(out, m_String);
    case Kind::Array:
    case Kind::Object: break;
    }

    // Compact must be handed on as it is: adding 1 to it would give 0, and nested containers would
    // start to break lines.
    const int inner = depth == Compact ? Compact : depth + 1;
    out += IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < Size(); ++i) {
        if (i > 0)
            out += ',';
        BreakLine(out, inner);
        if (IsObject()) {
            WriteString(out, m_Members[i].Name);
            out += depth == Compact ? ":" : ": ";
        }
        (IsArray() ? m_Elements[i] : m_Members[i].Value).Write(out, inner);
    }
    // An empty container stays on one line, as [] or {}.
    if (Size() > 0)
        BreakLine(out, depth);
    out += IsArray() ? ']' : '}';
}

// A form for display rather than for reading back: null gives no text, strings come without quotes
// or escapes, and containers are indented.
std::string Json::ToString() const
{
    if (IsNull())
        return {};
    if (IsBool())
        return ToText(AsBool());
    return IsArray() || IsObject() ? Dump(true) : AsString();
}

void Json::Expect(Kind kind) const
{
    if (m_Kind != kind)
        throw JsonException("Expected " + EnumName(kind) + ", found " + EnumName(m_Kind));
}

// Puts a number's value into the message, but for other kinds only the kind's name. The
// conversions end in this call without a return of their own, so it must always throw.
void Json::FailToConvert(std::string_view target) const
{
    throw JsonException(Format("Can't convert {0} to {1}", IsNumber() ? Dump() : EnumName(m_Kind), target));
}

bool Json::AsBool() const
{
    if (IsBool())
        return m_Integer != 0;
    // Any number but zero is true, 0.5 and NaN included.
    if (IsNumber())
        return AsDouble() != 0;
    if (const auto parsed = Strings::TryParseBool(m_String))
        return *parsed;
    FailToConvert("a flag");
}

// Converts by way of AsLong, so floats and strings follow its rules, and then refuses what an int
// can't hold instead of cutting it off.
int Json::AsInt() const
{
    const auto value = AsLong();
    if (!std::in_range<int>(value))
        FailToConvert("a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const
{
    if (IsInteger())
        return m_Integer;
    // The bound has to be tested before the cast, which is undefined for values outside 64 bits;
    // NaN fails it as well. Only whole floats pass: 3.0 gives 3, but 2.5 isn't rounded.
    if (IsFloat() && std::abs(m_Float) < 0x1p63 && m_Float == std::trunc(m_Float))
        return static_cast<std::int64_t>(m_Float);
    if (const auto parsed = Strings::TryParseLong(m_String))
        return *parsed;
    FailToConvert("an integer");
}

double Json::AsDouble() const
{
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (IsNumber())
        return IsFloat() ? m_Float : static_cast<double>(m_Integer);
    if (const auto parsed = Strings::TryParseDouble(m_String))
        return *parsed;
    FailToConvert("a number");
}

std::string Json::AsString() const
{
    if (IsString())
        return m_String;
    if (IsFloat())
        return ToText(m_Float);
    if (IsInteger() || IsBool())
        return Dump();
    FailToConvert("a string");
}

const std::vector<Json>& Json::Elements() const
{
    Expect(Kind::Array);
    return m_Elements;
}

std::vector<Json>& Json::Elements()
{
    Expect(Kind::Array);
    return m_Elements;
}

const std::vector<JsonMember>& Json::Members() const
{
    Expect(Kind::Object);
    return m_Members;
}

std::vector<JsonMember>& Json::Members()
{
    Expect(Kind::Object);
    return m_Members;
}

// An array fills only m_Elements and an object only m_Members, so the sum is the count of
// whichever is in use. A string's size is 0, not its length.
std::size_t Json::Size() const
{
    return m_Elements.size() + m_Members.size();
}

// Searches from the front, so the time grows with the number of members. The pointer leads into
// the member list and is lost once that list grows or shrinks.
const Json* Json::Find(std::string_view name) const
{
    for (const auto& member : m_Members) {
        if (member.Name == name)
            return &member.Value;
    }
    return nullptr;
}

// An exact match wins even if it stands later: with {"A":1,"a":2}, the name "a" gives 2. Otherwise
// the first match without regard to case is taken.
const Json* Json::FindIgnoreCase(std::string_view name) const
{
    if (const Json* exact = Find(name))
        return exact;
    for (const auto& member : m_Members) {
        if (Strings::EqualsIgnoreCase(member.Name, name))
            return &member.Value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const
{
    if (const Json* value = Find(name))
        return *value;
    throw JsonException(Format("No member '{0}'", name));
}

// Adds the member with a null value if it is missing, and turns a null into an object first, so
// chained calls such as diff[name]["new"] build their levels as they go. Other kinds throw in
// Members. The reference holds only until the member list changes.
Json& Json::operator[](std::string_view name)
{
    if (IsNull())
        m_Kind = Kind::Object;
    if (const Json* value = Find(name))
        return const_cast<Json&>(*value);
    Members().push_back({std::string(name), nullptr});
    return m_Members.back().Value;
}

// Takes out every member of that name. A value that isn't an object has no members and gives
// false.
bool Json::Remove(std::string_view name)
{
    return std::erase_if(m_Members, [&](const JsonMember& member) { return member.Name == name; }) > 0;
}

// A null becomes an array with its first element; any other kind but an array throws in Elements.
void Json::Add(Json element)
{
    if (IsNull())
        m_Kind = Kind::Array;
    Elements().push_back(std::move(element));
}

// Kinds must match, so the integer 1 and the float 1.0 differ. Members are looked up by name, so
// their order makes no difference, while an array's elements must agree in order.
bool Json::operator==(const Json& other) const
{
    if (m_Kind != other.m_Kind || Size() != other.Size())
        return false;
    if (IsObject()) {
        return std::ranges::all_of(m_Members, [&](const JsonMember& member) {
            const Json* counterpart = other.Find(member.Name);
            return counterpart && *counterpart == member.Value;
        });
    }
    // NaN counts as equal to NaN, against the usual rule for floats; otherwise a value holding one
    // would differ from its own copy and FindDiff would report it as changed.
    const bool sameFloat = m_Float == other.m_Float || (std::isnan(m_Float) && std::isnan(other.m_Float));
    return sameFloat && m_Integer == other.m_Integer && m_String == other.m_String && m_Elements == other.m_Elements;
}

// Gives an empty object where nothing is to be reported. {"a":1,"b":2} against the old
// {"a":1,"b":3,"c":4} gives {"c":{"old":4},"b":{"new":2,"old":3}}: added names come first, then
// removed ones, then changed ones by recursion.
Json JsonUtils::FindDiff(const Json& newJson, const Json& oldJson)
{
    Json diff = Json::Object();
    if (newJson == oldJson)
        return diff;

    if (newJson.IsObject() && oldJson.IsObject()) {
        for (const auto& [name, value] : newJson.Members()) {
            if (!oldJson.Contains(name))
                diff[name]["new"] = value;
        }
        for (const auto& [name, value] : oldJson.Members()) {
            if (!newJson.Contains(name))
                diff[name]["old"] = value;
        }
        for (const auto& [name, value] : newJson.Members()) {
            const Json* former = oldJson.Find(name);
            // A name that the old object lacks was handled above; the empty Json has size 0, so it
            // is passed over here, as an unchanged member is.
            if (Json change = former ? FindDiff(value, *former) : Json(); change.Size() > 0)
                diff[name] = std::move(change);
        }
    } else if (newJson.IsArray() && oldJson.IsArray()) {
        // Arrays are compared as sets: [1,2] against the old [2,3] gives {"new":[1],"old":[3]}.
        // Arrays that differ only in order or repeats leave the result empty, though they aren't
        // equal.
        if (Json added = ElementsMissingFrom(newJson, oldJson); added.Size() > 0)
            diff["new"] = std::move(added);
        if (Json removed = ElementsMissingFrom(oldJson, newJson); removed.Size() > 0)
            diff["old"] = std::move(removed);
    } else {
        // Values of different kinds, or two unequal scalars, are given whole.
        diff["new"] = newJson;
        diff["old"] = oldJson;
    }
    return diff;
}

} // namespace Engine
