// SHA-256 (FIPS 180-4) and HMAC-SHA-256 (RFC 2104): what two players apart
// commit to and prove with, in plain C++ beside the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using TDigest = std::array<uint8_t, 32>;

TDigest Sha256(std::string_view Bytes);
TDigest HmacSha256(std::string_view Key, std::string_view Message);

// The digest's bytes as a string of them.
std::string BytesOf(const TDigest& Digest);
// Lower-case hex, two digits a byte.
std::string Hex(std::string_view Bytes);
std::string Hex(const TDigest& Digest);
// The bytes of Text, which must be lower-case hex of even length: false for
// anything else.
bool FromHex(std::string_view Text, std::string& Bytes);
// Whether A and B are equal, in a time that does not depend on where they
// differ (a proof compared so gives away nothing of the right one).
bool SameBytes(std::string_view A, std::string_view B);
