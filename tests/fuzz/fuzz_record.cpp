// libFuzzer entry for the game's record reader: any input is refused with
// the line and what is wrong, or read into a record that writes back as the
// same text it came from (less a torn last line, CR LF as LF), within
// bounded time and memory. The list of games' summary of it, read in two
// pieces, never fails where the reader reads it, and says what it says.
#include "game/record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // No kept file is larger.
    if (Size > 64 * 1024)
        return -1;
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    TRecordSummarizer Summarizer;
    Summarizer.Feed(Text.substr(0, Size / 2));
    Summarizer.Feed(Text.substr(Size / 2));
    TRecordSummary S;
    std::string Summed;
    const bool Summarized = Summarizer.Finish(S, Summed);
    if (!Summarized && Summed.rfind("line ", 0) != 0)
        std::abort();
    TRecord R;
    std::string Error;
    if (!ReadRecord(Text, R, Error)) {
        if (Error.rfind("line ", 0) != 0 || !R.Turns.empty())
            std::abort();
        return 0;
    }
    // What was read is what is written: the text up to its last line break,
    // with CR LF read as a line break.
    std::string Expected;
    const std::string_view Whole = Text.substr(0, Text.rfind('\n') + 1);
    for (size_t I = 0; I < Whole.size(); ++I)
        if (!(Whole[I] == '\r' && I + 1 < Whole.size() && Whole[I + 1] == '\n'))
            Expected += Whole[I];
    if (RecordText(R) != Expected)
        std::abort();
    if (!Summarized || S.Turns != R.Turns.size() || S.Won != R.Won)
        std::abort();
    Replay(R);
    return 0;
}
