// The words of a line of text as the record and the network's messages
// write them: split at single spaces, and whole numbers written without a
// sign or a leading zero. Both readers take only what their writers write.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The words of a line, at most Most of them; Count is Most + 1 for a line
// of more (an empty word for each space too many).
template <size_t Most> struct TLineWords {
    std::string_view Word[Most + 1];
    size_t Count = 0;
    std::string_view operator[](size_t K) const { return Word[K]; }
};
template <size_t Most> TLineWords<Most> LineWords(std::string_view Line)
{
    TLineWords<Most> Out;
    for (size_t From = 0; From <= Line.size() && Out.Count <= Most;) {
        const size_t To = std::min(Line.find(' ', From), Line.size());
        Out.Word[Out.Count++] = Line.substr(From, To - From);
        From = To + 1;
    }
    return Out;
}

// A whole number of at most Digits digits (Digits at most 18), written as
// the writers write it.
inline bool WholeNumber(std::string_view Word, size_t Digits, int64_t& Out)
{
    if (Word.empty() || Word.size() > Digits || (Word.size() > 1 && Word[0] == '0')
        || !std::all_of(Word.begin(), Word.end(), [](char C) { return C >= '0' && C <= '9'; }))
        return false;
    std::from_chars(Word.data(), Word.data() + Word.size(), Out);
    return true;
}
