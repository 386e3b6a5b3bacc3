/*
 * Joins received pieces into lines and queues them for Next, holding each line to MAX_LINE bytes
 * and their rate to an allowance that refills with time. The first broken limit ends it: Fail
 * drops the queued lines too, and Feed refuses from then on.
 */
#include "game/netframe.h"

#include <algorithm>

bool TNetFrame::Fail(const std::string& Error)
{
    error_ = Error;
    partial_.clear();
    lines_.clear();
    return false;
}

bool TNetFrame::Feed(std::string_view Bytes, uint64_t NowMs)
{
    if (!error_.empty())
        return false;
    // Half a second refills 15 messages, up to 60 in all. A clock reading earlier than the last
    // one refills nothing.
    if (started_)
        allowance_ = std::min(
            double(MESSAGES_AT_ONCE), allowance_ + double(NowMs - std::min(NowMs, last_)) * MESSAGES_A_SECOND / 1000.0);
    started_ = true;
    last_ = NowMs;
    while (!Bytes.empty()) {
        const size_t End = Bytes.find('\n');
        const std::string_view Piece = Bytes.substr(0, End);
        // Never more of a line kept than a line may hold.
        if (partial_.size() + Piece.size() > MAX_LINE)
            return Fail("a line longer than " + std::to_string(MAX_LINE) + " bytes: '"
                        + Quoted(partial_ + std::string(Piece.substr(0, 40))) + "'");
        partial_ += Piece;
        if (End == std::string_view::npos)
            break;
        if (allowance_ < 1)
            return Fail("more than " + std::to_string(MESSAGES_A_SECOND) + " messages a second");
        allowance_ -= 1;
        lines_.push_back(std::move(partial_));
        partial_.clear();
        Bytes.remove_prefix(End + 1);
    }
    return true;
}

bool TNetFrame::Next(std::string& Line)
{
    if (lines_.empty())
        return false;
    Line = std::move(lines_.front());
    lines_.pop_front();
    return true;
}
