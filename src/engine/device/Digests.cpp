/*
 * Computes MD5 and SHA-256 as hex text, converts to and from Base64, and draws random bytes and
 * identifiers from the kernel. Both digests share one path: the message is cut into padded blocks,
 * each block is folded into a running state through a callback, and the final state is written out
 * byte by byte as hex. SHA-256 has two interchangeable block functions, one portable and one built
 * on processor instructions, and the choice is made once per process. Apart from that remembered
 * choice the functions keep no state between calls.
 */
#include "engine/device/Digests.h"

#include "engine/core/Core.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <sys/random.h>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

// The digests and Base64 are the game's own: a cryptography library for these alone took 1.6 MB of every run's
// resident memory, its tables and relocations, and a share of the start to load.
namespace Engine {
namespace {

// Two digits per byte, the high half first, so 0x0f becomes "0f" and the text is exactly twice as
// long as the input.
std::string ToHex(std::span<const unsigned char> bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text(bytes.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0xf];
    }
    return text;
}

/// The message in blocks of 64 bytes, padded as both digests pad it: a one bit, zeros, and the length in bits in
/// the last eight bytes, in the byte order that `isBigEndian` says.
template <typename Compress>
void InBlocks(std::string_view bytes, bool isBigEndian, Compress compress)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Rounded down to full blocks, which are read in place without a copy: 130 bytes give 128, and
    // the other 2 go to the tail.
    std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64)
        compress(data + at);

    // Room for two blocks, because the one bit and the length may not fit behind the rest. The
    // zeros of the padding come from this initialization.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::copy_n(data + whole, rest, tail.begin());
    tail[rest] = 0x80;
    // The rest needs nine more bytes, 0x80 and the eight of the length. With 55 left over that
    // makes 64 and one block is enough; with 56 it makes 65 and a second block follows. An empty
    // message still yields one block.
    const std::size_t length = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int index = 0; index < 8; ++index) {
        // Big-endian starts with the top byte, a shift of 56 at index 0; little-endian starts with
        // a shift of 0.
        const int shift = isBigEndian ? 8 * (7 - index) : 8 * index;
        tail[length - 8 + static_cast<std::size_t>(index)] = static_cast<unsigned char>(bits >> shift);
    }
    for (std::size_t at = 0; at < length; at += 64)
        compress(tail.data() + at);
}

// Put together from single bytes, so the result depends neither on the host's byte order nor on
// the block's alignment. Each byte is widened to unsigned first, since shifting a promoted int of
// 0x80 or more by 24 would reach its sign bit.
std::uint32_t LittleEndianWord(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16
        | std::uint32_t{bytes[3]} << 24;
}

std::uint32_t BigEndianWord(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8
        | std::uint32_t{bytes[3]};
}

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

// RFC 1321.
std::string Md5Hex(std::string_view bytes)
{
    static constexpr std::array<std::uint32_t, 64> Sines = {0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf,
        0x4787c62a, 0xa8304613, 0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
        0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681,
        0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6,
        0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244, 0x432aff97,
        0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1, 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314,
        0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static constexpr std::array<int, 16> Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    InBlocks(bytes, false, [&](const unsigned char* block) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t index = 0; index < 16; ++index)
            words[index] = LittleEndianWord(block + 4 * index);
        // A copy, not references: the state must keep its values from before the block, to which
        // the worked words are added after the 64 steps.
        auto [a, b, c, d] = state;
        for (std::size_t step = 0; step < 64; ++step) {
            const std::size_t round = step / 16;
            std::uint32_t mixed = 0;
            std::size_t word = 0;
            if (round == 0) {
                mixed = (b & c) | (~b & d);
                word = step;
            } else if (round == 1) {
                mixed = (d & b) | (~d & c);
                // Each round visits all 16 words in an order of its own. Here step 16 takes word
                // 1, step 17 word 6, step 18 word 11.
                word = (5 * step + 1) % 16;
            } else if (round == 2) {
                mixed = b ^ c ^ d;
                word = (3 * step + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = (7 * step) % 16;
            }
            // The four words move along by one place, and the old d becomes a. The order matters:
            // b is handed to c before it changes, and a must still hold its old value when the sum
            // is rotated. The rotation repeats every four steps within a round: step 21 is round
            // 1, place 1, so it uses entry 5, which is 9.
            const std::uint32_t next = d;
            d = c;
            c = b;
            b += std::rotl(a + mixed + Sines[step] + words[word], Shifts[round * 4 + step % 4]);
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    });

    std::array<unsigned char, 16> digest{};
    // Lowest byte of each word first: a word 0x67452301 would print as "01234567".
    for (std::size_t index = 0; index < digest.size(); ++index)
        digest[index] = static_cast<unsigned char>(state[index / 4] >> (8 * (index % 4)));
    return ToHex(digest);
}

namespace {

constexpr std::array<std::uint32_t, 64> Sha256Rounds = {0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b,
    0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
    0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc,
    0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1,
    0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814,
    0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using Sha256State = std::array<std::uint32_t, 8>;

void Sha256Block(Sha256State& state, const unsigned char* block)
{
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t index = 0; index < 16; ++index)
        schedule[index] = BigEndianWord(block + 4 * index);
    // The 16 words of the block are stretched to 64, each from those 16, 15, 7 and 2 places
    // earlier, so they have to be filled in ascending order. Sums wrap at 32 bits, as the digest
    // demands.
    for (std::size_t index = 16; index < 64; ++index) {
        const std::uint32_t early = schedule[index - 15];
        const std::uint32_t late = schedule[index - 2];
        schedule[index] = schedule[index - 16] + (std::rotr(early, 7) ^ std::rotr(early, 18) ^ (early >> 3))
            + schedule[index - 7] + (std::rotr(late, 17) ^ std::rotr(late, 19) ^ (late >> 10));
    }
    auto [a, b, c, d, e, f, g, h] = state;
    // Each round names the eight words anew in place of moving them along.
    const auto round = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t& w, std::uint32_t p,
                           std::uint32_t q, std::uint32_t r, std::uint32_t& v, std::size_t index) {
        // Only w and v are references, because a round changes just two words. What v held is used
        // up in the sum, and its variable then receives the new first word, which is why the next
        // call passes it in front.
        const std::uint32_t first = v + (std::rotr(p, 6) ^ std::rotr(p, 11) ^ std::rotr(p, 25)) + ((p & q) ^ (~p & r))
            + Sha256Rounds[index] + schedule[index];
        w += first;
        v = first + (std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22)) + ((x & y) ^ (x & z) ^ (y & z));
    };
    // After eight rounds the names are back in their starting places, so the loop goes by eight. A
    // call moved or left out would mix the wrong words.
    for (std::size_t index = 0; index < 64; index += 8) {
        round(a, b, c, d, e, f, g, h, index);
        round(h, a, b, c, d, e, f, g, index + 1);
        round(g, h, a, b, c, d, e, f, index + 2);
        round(f, g, h, a, b, c, d, e, index + 3);
        round(e, f, g, h, a, b, c, d, index + 4);
        round(d, e, f, g, h, a, b, c, index + 5);
        round(c, d, e, f, g, h, a, b, index + 6);
        round(b, c, d, e, f, g, h, a, index + 7);
    }
    const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
    for (std::size_t index = 0; index < state.size(); ++index)
        state[index] += worked[index];
}

#if defined(__x86_64__)
/// The same block through the processor's SHA instructions, some ten times faster. The state is held as the
/// instructions take it, the words A, B, E, F in one register and C, D, G, H in the other.
[[gnu::target("sha,sse4.1,ssse3")]] void Sha256BlockByProcessor(Sha256State& state, const unsigned char* block)
{
    // Reverses the bytes within each 32-bit word, as the message is big-endian and the registers
    // are little-endian.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // These two shuffles and the two merges after them only regroup the eight words; the end of
    // the function undoes them, so the state in memory has the same layout for both block
    // functions.
    const __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xb1);
    const __m128i hgfe = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1b);
    __m128i abef = _mm_alignr_epi8(dcba, hgfe, 8);
    __m128i cdgh = _mm_blend_epi16(hgfe, dcba, 0xf0);
    const __m128i startAbef = abef;
    const __m128i startCdgh = cdgh;

    // The schedule four words at a time, the last four groups of it kept.
    std::array<__m128i, 4> words{};
    for (std::size_t group = 0; group < 16; ++group) {
        // The four slots form a ring, and the slot being replaced holds the words 16 places back.
        // At group 4, slot 0 turns from words 0-3 into 16-19, using words 4-7 from slot 1, words
        // 9-12 cut from slots 2 and 3, and words 12-15 from slot 3.
        __m128i& word = words[group % 4];
        if (group < 4) {
            word = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group)), byteOrder);
        } else {
            const __m128i& previous = words[(group + 3) % 4];
            word = _mm_sha256msg1_epu32(word, words[(group + 1) % 4]);
            word = _mm_add_epi32(word, _mm_alignr_epi8(previous, words[(group + 2) % 4], 4));
            word = _mm_sha256msg2_epu32(word, previous);
        }
        __m128i mixed =
            _mm_add_epi32(word, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&Sha256Rounds[4 * group])));
        // One instruction does two rounds with the lower two words of `mixed` and returns the new
        // A, B, E, F; the former A, B, E, F serve as the new C, D, G, H. The variables thus swap
        // roles here and swap back with the second call, so both names are right again after each
        // group.
        cdgh = _mm_sha256rnds2_epu32(cdgh, abef, mixed);
        // Brings the upper two words down for the next two rounds.
        mixed = _mm_shuffle_epi32(mixed, 0x0e);
        abef = _mm_sha256rnds2_epu32(abef, cdgh, mixed);
    }
    abef = _mm_add_epi32(abef, startAbef);
    cdgh = _mm_add_epi32(cdgh, startCdgh);

    const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xf0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

// Asks for every extension that the processor's block function is compiled for, not SHA alone.
// They are reported in two places, leaf 1 and leaf 7, and a processor without one of those leaves
// counts as having no support.
bool HasShaInstructions()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSSE3) || !(c & bit_SSE4_1))
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}
#else
bool HasShaInstructions()
{
    return false;
}
#endif

// `byProcessor` may be true only where `HasShaInstructions` said so: elsewhere the block function
// would stop the process with an illegal instruction. On other architectures it has no effect.
std::string Sha256Digest(std::string_view bytes, bool byProcessor)
{
    Sha256State state = {
        0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    InBlocks(bytes, true, [&](const unsigned char* block) {
#if defined(__x86_64__)
        if (byProcessor)
            return Sha256BlockByProcessor(state, block);
#endif
        Sha256Block(state, block);
    });

    std::array<unsigned char, 32> digest{};
    // Highest byte of each word first, the reverse of MD5: 0x6a09e667 would print as "6a09e667".
    for (std::size_t index = 0; index < digest.size(); ++index)
        digest[index] = static_cast<unsigned char>(state[index / 4] >> (8 * (3 - index % 4)));
    return ToHex(digest);
}

} // namespace

// FIPS 180-4.
std::string Sha256Hex(std::string_view bytes)
{
    // Asked at the first call only; the initialization of a local static is guarded by the
    // language, so threads may arrive together.
    static const bool byProcessor = HasShaInstructions();
    return Sha256Digest(bytes, byProcessor);
}

std::string Sha256HexInPortableCode(std::string_view bytes)
{
    return Sha256Digest(bytes, false);
}

std::string ToBase64(std::string_view bytes)
{
    // Four letters for each three bytes begun, all set to '=' beforehand: the padding is what the
    // code below leaves unwritten.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3, out += 4) {
        const std::uint32_t group = std::uint32_t{in[at]} << 16 | std::uint32_t{in[at + 1]} << 8 | in[at + 2];
        out[0] = Base64Alphabet[group >> 18];
        out[1] = Base64Alphabet[(group >> 12) & 0x3f];
        out[2] = Base64Alphabet[(group >> 6) & 0x3f];
        out[3] = Base64Alphabet[group & 0x3f];
    }
    // One or two bytes are left, and the missing ones count as zero. The single byte "M", 0x4d,
    // makes the group 0x4d0000, whose first two letters are values 19 and 16, and the result is
    // "TQ==".
    if (const std::size_t rest = bytes.size() - at; rest > 0) {
        const std::uint32_t group = std::uint32_t{in[at]} << 16 | (rest > 1 ? std::uint32_t{in[at + 1]} << 8 : 0u);
        out[0] = Base64Alphabet[group >> 18];
        out[1] = Base64Alphabet[(group >> 12) & 0x3f];
        if (rest > 1)
            out[2] = Base64Alphabet[(group >> 6) & 0x3f];
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // Each letter's value, and 64 for what is none; padding stands for zero bits.
    static constexpr auto Values = [] {
        std::array<unsigned char, 256> values{};
        // Letters have values 0 to 63, so 64 is a bit none of them has, and one test of the four
        // values combined finds a foreign character.
        values.fill(64);
        for (std::size_t index = 0; index < Base64Alphabet.size(); ++index)
            values[static_cast<unsigned char>(Base64Alphabet[index])] = static_cast<unsigned char>(index);
        values['='] = 0;
        return values;
    }();
    // Padding only at the end.
    const auto padding = text.substr(std::min(text.find('='), text.size()));
    if (text.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "=="))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size(); at += 4, out += 3) {
        const unsigned first = Values[in[at]];
        const unsigned second = Values[in[at + 1]];
        const unsigned third = Values[in[at + 2]];
        const unsigned fourth = Values[in[at + 3]];
        if ((first | second | third | fourth) & 64)
            return std::nullopt;
        const std::uint32_t group = first << 18 | second << 12 | third << 6 | fourth;
        out[0] = static_cast<char>(group >> 16);
        out[1] = static_cast<char>((group >> 8) & 0xff);
        out[2] = static_cast<char>(group & 0xff);
    }
    // Each '=' stood for one byte that was not in the message: "TQ==" decodes to three bytes, of
    // which one stays.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

void FillRandom(std::span<unsigned char> bytes)
{
    // The kernel may give fewer bytes than asked for, or be interrupted by a signal before it
    // gives any, so the loop goes on from where it got to. An empty span makes no call.
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t read = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (read < 0 && errno == EINTR)
            continue;
        // Zero is treated as a failure too, since the loop would make no progress on it.
        if (read <= 0)
            throw InvalidOperationException("The system has no source of randomness");
        filled += static_cast<std::size_t>(read);
    }
}

std::string NewGuid()
{
    std::array<unsigned char, 16> bytes{};
    FillRandom(bytes);
    // Six of the 128 random bits are overwritten by these two lines. The third group of the text
    // thereby begins with 4, and the fourth with 8, 9, a or b.
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // the standard variant

    std::string guid = ToHex(bytes);
    // Positions count the dashes already inserted, so they must go in ascending order: 13 is
    // twelve digits and one dash. The 32 digits become 36 characters.
    for (const std::size_t position : {8, 13, 18, 23})
        guid.insert(position, 1, '-');
    return guid;
}

} // namespace Engine
