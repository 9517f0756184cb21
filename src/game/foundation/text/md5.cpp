/*
 * Computes the MD5 of a text as 32 lowercase hex digits. The text is padded to whole blocks, and
 * each block is mixed into a four-word state that starts from fixed values. The blocks must go in
 * order, as each builds on the state left by the last.
 */
#include "game/foundation/qv_utility.h"

#include <array>
#include <bit>

// The MD5 digest of RFC 1321.
namespace tobbin {
namespace {

using State = std::array<std::uint32_t, 4>;
constexpr std::size_t BlockSize = 64;

// Three bytes grow to 56 with the marker and zeros, then to 64 with the length. A text of 56 bytes
// has no room left for the length and takes two blocks.
std::string Padded(std::string_view text) {
    std::string bytes = std::string(text) + '\x80';
    while (bytes.size() % BlockSize != BlockSize - 8) bytes += '\0';
    const std::uint64_t bitCount = text.size() * std::uint64_t{8};
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(bitCount >> shift);
    return bytes;
}

std::uint32_t WordAt(std::string_view block, int index) {
    std::uint32_t word = 0;
    // Reads the lowest byte first on any machine. Without the cast, a negative char would
    // overwrite the higher bits.
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(block[index * 4 + byte]);
    return word;
}

void Absorb(State& state, std::string_view block) {
    constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const State mixes{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::array words{step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The step's constant is the whole part of 2^32 times |sin(step + 1)|, computed here
        // instead of read from a table.
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + WordAt(block, words[round] % 16);
        // The order matters: each word takes its neighbour's old value, so b changes last.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, Rotations[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

std::string QVUtility::Md5Sum(std::string_view text) {
    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::string bytes = Padded(text);
    for (std::size_t at = 0; at < bytes.size(); at += BlockSize) Absorb(state, std::string_view(bytes).substr(at));

    std::string digest;
    for (const std::uint32_t word : state) {
        // Lowest byte first, so a word of 0x67452301 prints as "01234567".
        for (int shift = 0; shift < 32; shift += 8) digest += fmt::format("{:02x}", word >> shift & 255);
    }
    return digest;
}

} // namespace tobbin
