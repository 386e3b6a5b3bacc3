/*
 * Hashes bytes with SHA-256, builds a keyed HMAC from two such hashes, and turns bytes into
 * lower-case hex and back. Sha256 feeds its input 64 bytes at a time through Block, which carries
 * eight words of state from one block to the next, so the blocks must go in order. Nothing is kept
 * between calls, and the whole message has to be in memory.
 */
#include "game/sha256.h"

#include <cstring>

namespace {

constexpr uint32_t K[64] = {0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
    0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152,
    0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138,
    0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70,
    0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5,
    0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa,
    0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// N must be 1 ... 31: with 0 the left shift would be by 32, which is undefined for a 32-bit value.
// The callers here pass 2 ... 25.
uint32_t Rotate(uint32_t X, int N)
{
    return (X >> N) | (X << (32 - N));
}

// Mixes the 64 bytes at P into the state H, in place; P must have all 64 to read.
void Block(uint32_t (&H)[8], const uint8_t* P)
{
    uint32_t W[64];
    // Bytes are joined high one first whatever the machine's own order: 61 62 63 80 gives
    // 0x61626380.
    for (int I = 0; I < 16; ++I)
        W[I] = uint32_t(P[4 * I]) << 24 | uint32_t(P[4 * I + 1]) << 16 | uint32_t(P[4 * I + 2]) << 8 | P[4 * I + 3];
    // The sums here and below are meant to wrap at 32 bits, which unsigned arithmetic guarantees.
    for (int I = 16; I < 64; ++I) {
        const uint32_t S0 = Rotate(W[I - 15], 7) ^ Rotate(W[I - 15], 18) ^ (W[I - 15] >> 3);
        const uint32_t S1 = Rotate(W[I - 2], 17) ^ Rotate(W[I - 2], 19) ^ (W[I - 2] >> 10);
        W[I] = W[I - 16] + S0 + W[I - 7] + S1;
    }
    uint32_t A = H[0], B = H[1], C = H[2], D = H[3], E = H[4], F = H[5], G = H[6], X = H[7];
    for (int I = 0; I < 64; ++I) {
        const uint32_t T1 = X + (Rotate(E, 6) ^ Rotate(E, 11) ^ Rotate(E, 25)) + ((E & F) ^ (~E & G)) + K[I] + W[I];
        const uint32_t T2 = (Rotate(A, 2) ^ Rotate(A, 13) ^ Rotate(A, 22)) + ((A & B) ^ (A & C) ^ (B & C));
        X = G;
        G = F;
        F = E;
        E = D + T1;
        D = C;
        C = B;
        B = A;
        A = T1 + T2;
    }
    // The block's result is added to the state it began with, not put in its place; the next block
    // starts from the sum.
    H[0] += A;
    H[1] += B;
    H[2] += C;
    H[3] += D;
    H[4] += E;
    H[5] += F;
    H[6] += G;
    H[7] += X;
}

} // namespace

TDigest Sha256(std::string_view Bytes)
{
    uint32_t H[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* P = reinterpret_cast<const uint8_t*>(Bytes.data());
    size_t Left = Bytes.size();
    for (; Left >= 64; Left -= 64, P += 64)
        Block(H, P);
    // The rest, a one bit, zeros, and the length in bits: one block or two.
    uint8_t Tail[128] = {};
    // Left is 0 ... 63 here, so the one-bit byte after the rest always fits.
    std::memcpy(Tail, P, Left);
    Tail[Left] = 0x80;
    // The 9 is the 0x80 byte and eight bytes of length: a rest of 55 just fits one block, a rest
    // of 56 needs two.
    const size_t Blocks = Left + 9 > 64 ? 2 : 1;
    const uint64_t Bits = uint64_t(Bytes.size()) * 8;
    // The length goes in from the last byte backwards, high byte first: a message of 3 bytes ends
    // in 0x18, for 24 bits.
    for (int I = 0; I < 8; ++I)
        Tail[Blocks * 64 - 1 - size_t(I)] = uint8_t(Bits >> (8 * I));
    for (size_t I = 0; I < Blocks; ++I)
        Block(H, Tail + 64 * I);
    TDigest Out;
    // Each word gives four bytes, high one first: byte 5 is H[1] >> 16.
    for (int I = 0; I < 32; ++I)
        Out[size_t(I)] = uint8_t(H[I / 4] >> (24 - 8 * (I % 4)));
    return Out;
}

TDigest HmacSha256(std::string_view Key, std::string_view Message)
{
    std::string Block(64, '\0');
    // A key over one block is replaced by its digest; a shorter one keeps the zeros Block was
    // filled with as its padding.
    if (Key.size() > 64) {
        const TDigest Short = Sha256(Key);
        std::memcpy(Block.data(), Short.data(), Short.size());
    } else {
        std::memcpy(Block.data(), Key.data(), Key.size());
    }
    std::string Inner = Block, Outer = Block;
    for (size_t I = 0; I < 64; ++I) {
        Inner[I] = char(Inner[I] ^ 0x36);
        Outer[I] = char(Outer[I] ^ 0x5c);
    }
    const TDigest In = Sha256(Inner + std::string(Message));
    return Sha256(Outer + std::string(reinterpret_cast<const char*>(In.data()), In.size()));
}

std::string Hex(std::string_view Bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string Out;
    Out.reserve(Bytes.size() * 2);
    for (const char C : Bytes) {
        // Without the cast a char above 0x7f could be negative and index before DIGITS.
        Out += DIGITS[uint8_t(C) >> 4];
        Out += DIGITS[uint8_t(C) & 15];
    }
    return Out;
}

std::string BytesOf(const TDigest& Digest)
{
    return std::string(reinterpret_cast<const char*>(Digest.data()), Digest.size());
}

std::string Hex(const TDigest& Digest)
{
    return Hex(BytesOf(Digest));
}

// Bytes is written only on success, so a caller keeps its old value after false. An empty Text
// succeeds and gives no bytes.
bool FromHex(std::string_view Text, std::string& Bytes)
{
    if (Text.size() % 2)
        return false;
    const auto Digit = [](char C) { return C >= '0' && C <= '9' ? C - '0' : C >= 'a' && C <= 'f' ? C - 'a' + 10 : -1; };
    std::string Out;
    Out.reserve(Text.size() / 2);
    for (size_t I = 0; I < Text.size(); I += 2) {
        const int High = Digit(Text[I]), Low = Digit(Text[I + 1]);
        if (High < 0 || Low < 0)
            return false;
        Out += char(High << 4 | Low);
    }
    Bytes = std::move(Out);
    return true;
}

bool SameBytes(std::string_view A, std::string_view B)
{
    // Unequal lengths are told at once; only the contents are compared in full, with no early way
    // out of the loop.
    if (A.size() != B.size())
        return false;
    uint8_t Differ = 0;
    for (size_t I = 0; I < A.size(); ++I)
        Differ |= uint8_t(A[I] ^ B[I]);
    return Differ == 0;
}
