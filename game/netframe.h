// A network game's bytes as they come, cut into lines: what a side takes
// in before any of it is read as a message. Its memory is bounded however
// the bytes come (a line with no end, a flood of lines, a byte a second),
// and a side that sends faster than a person and a heartbeat can is cut
// off; the caller's clock says when.
#pragma once

#include "game/netmessage.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// A side sends a heartbeat this often, and a link silent for SILENT_MS is
// taken for lost.
constexpr uint64_t PING_EVERY_MS = 1000;
constexpr uint64_t SILENT_MS = 4000;
// Messages a second a side may send, and as many at once.
constexpr int32_t MESSAGES_A_SECOND = 30;
constexpr int32_t MESSAGES_AT_ONCE = 60;

class TNetFrame {
public:
    // Bytes received at NowMs (milliseconds of any steady clock). False once
    // they break a limit: Error says which, and nothing more is taken.
    bool Feed(std::string_view Bytes, uint64_t NowMs);
    // The next whole line, without its line break, or false for none yet.
    bool Next(std::string& Line);
    // Whether nothing has come for SILENT_MS by NowMs.
    bool Silent(uint64_t NowMs) const { return NowMs >= last_ + SILENT_MS; }
    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& Error);

    std::string partial_;
    std::deque<std::string> lines_;
    std::string error_;
    uint64_t last_ = 0;
    bool started_ = false;
    // Messages that may still come now: refilled at MESSAGES_A_SECOND.
    double allowance_ = MESSAGES_AT_ONCE;
};
