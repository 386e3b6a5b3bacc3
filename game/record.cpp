/*
 * Turns a game record into lines of text and back. TReader takes it line by line: step_ walks the
 * header's lines in order, then Body plays each turn on position_, so that mover, points and
 * winner must follow from the rules. TRecordSummarizer drives the same reader in light mode, which
 * checks the header but only adds up the turns. Writers and reader must agree on the order:
 * header, from, taken-back, then changes of players among the turns, then won. Replay and
 * TPositionsBefore play a record's turns again without checking them.
 */
#include "game/record.h"

#include "game/linewords.h"
#include "game/players.h"

#include <algorithm>

namespace {

constexpr std::string_view MAGIC = "kamene-record";

std::string Number(int32_t N)
{
    return std::to_string(N);
}

// The words of a line: no line but the generator's has more than a few,
// and a line of more is no line of a record.
using TWords = TLineWords<8>;
TWords Words(std::string_view Line)
{
    return LineWords<8>(Line);
}

// A whole number of at most Digits digits within [Low, High].
bool NumberIn(std::string_view Word, int32_t Low, int32_t High, int32_t& Out, size_t Digits = 9)
{
    // Out is written only on success, so a refused word leaves the field as it was. The range,
    // both ends allowed, is tested in 64 bits before the narrowing cast.
    int64_t N = 0;
    if (!WholeNumber(Word, Digits, N) || N < Low || N > High)
        return false;
    Out = int32_t(N);
    return true;
}

// Tests the shape only; whether the word names a player is KnownPlayer's question, so that each
// case gets its own message.
bool PlayerWord(std::string_view Word)
{
    return !Word.empty() && Word.size() <= 16
           && std::all_of(Word.begin(), Word.end(), [](char C) { return C >= 'a' && C <= 'z'; });
}

// What a player word that is no player's makes of the line.
std::string UnknownPlayer(std::string_view Word)
{
    return "a player '" + std::string(Word) + "' is not known";
}

// The generator's state: decimal numbers, as the standard library writes a
// Mersenne twister's: 624 words, then where it stands (0 ... 624). Why not,
// or empty.
std::string GeneratorFault(std::string_view Text)
{
    // Walks the text once: K from 0 to 623 are the words, 624 the place. Exactly one space stands
    // between two numbers, with nothing before the first or after the last.
    const char* At = Text.data();
    const char* const End = At + Text.size();
    // Cleared by the first word that counts as non-zero. The place has no say in it, so 624 zeros
    // followed by 624 are still refused.
    bool Zero = true;
    for (int K = 0; K < 625; ++K) {
        if (K > 0 && (At == End || *At++ != ' '))
            return "expected the generator's state, 624 numbers and where it stands";
        const char* const Start = At;
        uint64_t V = 0;
        // Stops after 11 digits, so V cannot overflow 64 bits; more than 10 are refused below. Ten
        // digits can still exceed 32 bits: 4294967295 is taken, 4294967296 is not.
        while (At != End && *At >= '0' && *At <= '9' && At - Start < 11)
            V = V * 10 + uint64_t(*At++ - '0');
        if (At == Start || At - Start > 10 || V > 0xFFFFFFFFull)
            return "expected the generator's state, 624 numbers and where it stands";
        // Of the first word only its top bit counts.
        Zero = Zero && (K == 0 ? (V & 0x80000000u) == 0 : K == 624 || V == 0);
        if (K == 624 && V > 624)
            return "the generator's state stands at " + std::to_string(V) + ", past its 624 numbers";
    }
    if (At != End)
        return "expected the generator's state, 624 numbers and where it stands";
    if (Zero)
        return "the generator's state is all zeros, which no generator comes to";
    return {};
}

// One reader serves one text, as line_ and step_ are not reset. It holds references to the
// caller's record and error text, so both must outlive it. After a false return the record may be
// half filled: ReadRecord empties it, and TRecordSummarizer gives no more lines.
class TReader {
public:
    // Light: the header read as always, then only the turns counted with
    // the points they say and the winner taken, nothing played.
    TReader(TRecord& R, std::string& Error, bool Light = false) : r_(R), error_(Error), light_(Light) {}

    bool Read(std::string_view Text)
    {
        // Only whole lines: the last, without its line break, was torn.
        size_t From = 0;
        while (true) {
            const size_t End = Text.find('\n', From);
            if (End == std::string_view::npos)
                break;
            if (!TakeLine(Text.substr(From, End - From)))
                return false;
            From = End + 1;
        }
        return End();
    }

    // One whole line, without its line break.
    bool TakeLine(std::string_view Whole)
    {
        ++line_;
        // A line break of another system's (CR LF) is a line break.
        if (!Whole.empty() && Whole.back() == '\r')
            Whole.remove_suffix(1);
        return Line(Whole);
    }
    // After the last whole line.
    bool End()
    {
        if (step_ < HEADER_LINES)
            return Fail(line_ + 1, step_ == 0 ? "not a game record" : "the record ends within its header");
        return true;
    }

    size_t LightTurns() const { return lightTurns_; }
    const int64_t* LightScores() const { return lightScores_; }

private:
    // The header's lines, in order.
    static constexpr int HEADER_LINES = 7;

    bool Fail(size_t Line, const std::string& What)
    {
        error_ = "line " + std::to_string(Line) + ": " + What;
        return false;
    }
    bool Fail(const std::string& What) { return Fail(line_, What); }

    // Judges a line by step_, which moves on only when the header line due was right; at 7 it
    // stays, and later lines go to Body. The version has to be read first, as it decides whether a
    // remote player and a from line are allowed.
    bool Line(std::string_view Text)
    {
        // The generator's line is long: not split into words.
        if (step_ == 6) {
            constexpr std::string_view KEY = "generator ";
            if (Text.substr(0, KEY.size()) != KEY)
                return Fail("expected the generator's state");
            if (const std::string Fault = GeneratorFault(Text.substr(KEY.size())); !Fault.empty())
                return Fail(Fault);
            r_.Generator = std::string(Text.substr(KEY.size()));
            ++step_;
            return true;
        }
        const TWords W = Words(Text);
        const std::string_view Key = W[0];
        const size_t N = W.Count;
        switch (step_) {
        case 0:
            if (Key != MAGIC)
                return Fail("not a game record");
            if (N != 2 || !NumberIn(W[1], OLDEST_RECORD_VERSION, RECORD_VERSION, r_.Version, 2))
                return Fail("a record of another version (" + std::string(N == 2 ? W[1].substr(0, 12) : "?")
                            + "), this program reads versions " + std::to_string(OLDEST_RECORD_VERSION) + " to "
                            + std::to_string(RECORD_VERSION));
            break;
        case 1:
            if (Key != "date" || !DateWord(W))
                return Fail("expected the date");
            r_.Date = std::string(W[1]);
            break;
        case 2:
        case 3: {
            const char* Name = step_ == 2 ? "player1" : "player2";
            if (Key != Name || N != 2 || !PlayerWord(W[1]))
                return Fail(std::string("expected ") + Name + " and who plays it");
            if (!KnownPlayer(W[1]))
                return Fail(UnknownPlayer(W[1]));
            r_.Players[step_ - 2] = std::string(W[1]);
            break;
        }
        case 4:
            if (Key != "board" || N != 1 + SIZE)
                return Fail("expected the board, five rows of five stones");
            for (int32_t I = 0; I < SIZE; ++I) {
                if (W[size_t(1 + I)].size() != size_t(SIZE))
                    return Fail("expected the board, five rows of five stones");
                for (int32_t J = 0; J < SIZE; ++J) {
                    const char C = W[size_t(1 + I)][size_t(J)];
                    if (C < '0' || C >= '0' + KINDS)
                        return Fail("the board holds what is no stone");
                    r_.Opening.POLE[I][J] = C - '0';
                }
            }
            if (HoldsThree(r_.Opening))
                return Fail("the board holds a run of three, which no game opens with");
            // Turns are played on this copy, so Opening stays as the game began.
            position_ = r_.Opening;
            break;
        case 5:
            if (Key != "stone" || N != 2 || !NumberIn(W[1], 0, KINDS - 1, r_.FirstStone, 1))
                return Fail("expected the first stone, a kind 0 to 6");
            stone_ = r_.FirstStone;
            break;
        default:
            return Body(W);
        }
        ++step_;
        return true;
    }

    // A date is one word of 1 to 40 bytes; its form is left open.
    static bool DateWord(const TWords& W) { return W.Count == 2 && !W[1].empty() && W[1].size() <= 40; }

    // The optional "from" line, right after the header, in a record of the
    // version that has it.
    bool From(const TWords& W)
    {
        if (r_.Version < 2)
            return Fail("'from' belongs to records of version 2 on");
        // Shown in the list of games: no byte that is not a letter, digit
        // or sign.
        if (!DateWord(W) || !std::all_of(W[1].begin(), W[1].end(), [](char C) { return C > ' ' && C < 127; }))
            return Fail("expected from and the date of the game played on from");
        // The light reader puts nothing in r_.Turns, so lightTurns_ is asked as well; without it a
        // from after a turn would pass there.
        if (!r_.From.empty() || r_.TakenBack || !r_.Turns.empty() || !r_.Changes.empty() || lightTurns_)
            return Fail("from belongs right after the header");
        r_.From = std::string(W[1]);
        return true;
    }

    // A player this record's version knows: version 1 has no network games.
    bool KnownPlayer(std::string_view Word) const
    {
        return PlayerOfWord(Word) && (r_.Version >= 2 || Word != WordOf(TPlayer::Remote));
    }

    // Takes what a summary needs and passes over other lines, even ones Body would refuse; only a
    // first from that is malformed or misplaced fails. Points are summed as the lines state them:
    // "turn 2 3 7 4" adds 4 to lightScores_[1].
    bool LightBody(const TWords& W)
    {
        int32_t Who = 0, Points = 0;
        if (W[0] == "from" && r_.From.empty()) {
            if (!From(W))
                return false;
        } else if (W[0] == "turn" && W.Count == 5 && NumberIn(W[1], 1, 2, Who, 1)
                   && NumberIn(W[4], 0, 999999, Points, 6)) {
            ++lightTurns_;
            lightScores_[Who - 1] += Points;
        } else if (W[0] == "won" && W.Count == 2 && NumberIn(W[1], 1, 2, Who, 1)) {
            r_.Won = Who;
        }
        return true;
    }

    bool Body(const TWords& W)
    {
        if (light_)
            return LightBody(W);
        const std::string_view Key = W[0];
        const size_t N = W.Count;
        if (r_.Won)
            return Fail("a line after the game was won");
        if (Key == "from")
            return From(W);
        if (Key == "taken-back" && N == 1) {
            if (!r_.Turns.empty() || !r_.Changes.empty() || r_.TakenBack)
                return Fail("taken-back belongs right after the header");
            r_.TakenBack = true;
            return true;
        }
        if (Key == "players") {
            if (N != 3 || !PlayerWord(W[1]) || !PlayerWord(W[2]))
                return Fail("expected players and who plays each side");
            for (const std::string_view Word : {W[1], W[2]})
                if (!KnownPlayer(Word))
                    return Fail(UnknownPlayer(Word));
            // The first field is the number of turns read so far: a change after 4 turns gets 4
            // and holds from the turn at index 4.
            r_.Changes.push_back({r_.Turns.size(), {std::string(W[1]), std::string(W[2])}});
            return true;
        }
        if (Key == "won") {
            int32_t Who = 0;
            if (N != 2 || !NumberIn(W[1], 1, 2, Who, 1))
                return Fail("expected won and the winner, 1 or 2");
            if (!WinningLead(position_) || Who != (position_.BODY1 > position_.BODY2 ? 1 : 2))
                return Fail("the record says player " + std::to_string(Who) + " won, which the turns do not");
            r_.Won = Who;
            return true;
        }
        if (Key != "turn")
            return Fail("'" + std::string(Key.substr(0, 20)) + "' is not understood");
        TRecordTurn T;
        if (N != 5 || !NumberIn(W[1], 1, 2, T.Who, 1) || !NumberIn(W[2], 0, KINDS - 1, T.Kind, 1)
            || !NumberIn(W[3], 0, SLOTS - 1, T.Slot, 2) || !NumberIn(W[4], 0, 999999, T.Points, 6))
            return Fail("expected turn, who (1 or 2), the stone (0 to 6), the slot (0 to 14) and the points");
        // A winning lead ends the game even where no won line follows it.
        if (WinningLead(position_))
            return Fail("a turn after the game was won");
        if (T.Who != (position_.PRVY ? 1 : 2))
            return Fail("player " + std::to_string(T.Who) + " is not on the move");
        if (r_.Turns.empty() && T.Kind != stone_)
            return Fail("the first turn's stone is not the first stone in hand");
        // Both readings of MoverScore must be the same player's, so PassTurn waits until they are
        // compared. If the score goes from 12 to 15, the line has to say 3.
        const int32_t Before = position_.MoverScore();
        TNoShow Nothing;
        PushAndResolve(position_, T.Slot, T.Kind, Nothing);
        if (position_.MoverScore() - Before != T.Points)
            return Fail("the push scores " + std::to_string(position_.MoverScore() - Before) + ", not "
                        + std::to_string(T.Points));
        PassTurn(position_);
        r_.Turns.push_back(T);
        return true;
    }

    TRecord& r_;
    std::string& error_;
    const bool light_;
    size_t lightTurns_ = 0;
    int64_t lightScores_[2] = {0, 0};
    size_t line_ = 0;
    int step_ = 0;
    TPosition position_;
    int32_t stone_ = 0;
};

} // namespace

std::string HeaderText(const TRecord& R)
{
    std::string Board;
    for (int32_t I = 0; I < SIZE; ++I) {
        Board += ' ';
        for (int32_t J = 0; J < SIZE; ++J)
            Board += char('0' + R.Opening.POLE[I][J]);
    }
    // Version 2 only for what version 1 cannot say.
    bool Remote = false;
    for (const std::string& P : R.Players)
        Remote = Remote || P == WordOf(TPlayer::Remote);
    // The changes are not written here, but a remote player in one of them still decides the
    // version, since that line comes first.
    for (const TRecordPlayers& C : R.Changes)
        for (const std::string& P : C.Players)
            Remote = Remote || P == WordOf(TPlayer::Remote);
    // The maximum keeps a version from being lowered: a record read as version 2 stays so even if
    // nothing in it needs that.
    const int32_t Version = std::max(R.Version, R.From.empty() && !Remote ? OLDEST_RECORD_VERSION : 2);
    std::string Text = std::string(MAGIC) + " " + Number(Version) + "\n" + "date " + R.Date + "\n" + "player1 "
                       + R.Players[0] + "\n" + "player2 " + R.Players[1] + "\n" + "board" + Board + "\n" + "stone "
                       + Number(R.FirstStone) + "\n" + "generator " + R.Generator + "\n";
    // from goes before taken-back, as the reader refuses it afterwards.
    if (!R.From.empty())
        Text += "from " + R.From + "\n";
    if (R.TakenBack)
        Text += "taken-back\n";
    return Text;
}

std::string TurnLine(const TRecordTurn& T)
{
    return "turn " + Number(T.Who) + " " + Number(T.Kind) + " " + Number(T.Slot) + " " + Number(T.Points) + "\n";
}

std::string PlayersLine(const std::string (&Players)[2])
{
    return "players " + Players[0] + " " + Players[1] + "\n";
}

std::string WonLine(int32_t Who)
{
    return "won " + Number(Who) + "\n";
}

std::string RecordText(const TRecord& R)
{
    std::string Text = HeaderText(R);
    size_t Change = 0;
    // One round more than there are turns, for changes made after the last. Changes must be in
    // rising order of Before, as the reader builds them: one lying behind K would not match again,
    // and it and those after it would be left out.
    for (size_t K = 0; K <= R.Turns.size(); ++K) {
        for (; Change < R.Changes.size() && R.Changes[Change].Before == K; ++Change)
            Text += PlayersLine(R.Changes[Change].Players);
        if (K < R.Turns.size())
            Text += TurnLine(R.Turns[K]);
    }
    if (R.Won)
        Text += WonLine(R.Won);
    return Text;
}

// R is emptied at the start and again on failure, so the caller does not get half a record. Error
// then holds the line and the reason; on success it is empty.
bool ReadRecord(std::string_view Text, TRecord& R, std::string& Error)
{
    R = TRecord();
    Error.clear();
    if (TReader(R, Error).Read(Text))
        return true;
    R = TRecord();
    return false;
}

size_t LineOfTurn(const TRecord& R, size_t K)
{
    // The header, then the changes of players before it, then the turns.
    size_t Changes = 0;
    while (Changes < R.Changes.size() && R.Changes[Changes].Before <= K)
        ++Changes;
    return 7 + (R.From.empty() ? 0 : 1) + (R.TakenBack ? 1 : 0) + Changes + K + 1;
}

TReplayed Replay(const TRecord& R, size_t Count)
{
    TReplayed Out{R.Opening, TQuietSpell()};
    // A Count past the end plays the whole record, and 0 gives the opening. Quiet is told of the
    // position after each turn, in order.
    for (size_t K = 0; K < std::min(Count, R.Turns.size()); ++K) {
        PlayTurn(Out.Position, R.Turns[K].Slot, R.Turns[K].Kind);
        Out.Quiet.TurnPlayed(Out.Position);
    }
    return Out;
}

int32_t RemoteSide(const TRecord& R)
{
    const bool First = R.Players[0] == WordOf(TPlayer::Remote), Second = R.Players[1] == WordOf(TPlayer::Remote);
    // Equal means that neither side or both are remote, so no single side can be named.
    return First == Second ? -1 : First ? 0 : 1;
}

// Version is not compared, so a record rewritten under a higher one still counts as the same.
// std::equal with both ends given compares lengths too: a record that is only the beginning of
// another differs from it.
bool SameRecord(const TRecord& A, const TRecord& B)
{
    const auto SameTurn = [](const TRecordTurn& X, const TRecordTurn& Y) {
        return X.Who == Y.Who && X.Kind == Y.Kind && X.Slot == Y.Slot && X.Points == Y.Points;
    };
    const auto SameChange = [](const TRecordPlayers& X, const TRecordPlayers& Y) {
        return X.Before == Y.Before && X.Players[0] == Y.Players[0] && X.Players[1] == Y.Players[1];
    };
    return A.Date == B.Date && A.Players[0] == B.Players[0] && A.Players[1] == B.Players[1] && A.Opening == B.Opening
           && A.FirstStone == B.FirstStone && A.Generator == B.Generator && A.From == B.From
           && A.TakenBack == B.TakenBack && A.Won == B.Won
           && std::equal(A.Turns.begin(), A.Turns.end(), B.Turns.begin(), B.Turns.end(), SameTurn)
           && std::equal(A.Changes.begin(), A.Changes.end(), B.Changes.begin(), B.Changes.end(), SameChange);
}

// Plays the record once and keeps the position before each EVERY-th turn, so that At has few to
// replay. Each, if given, sees the position before each turn and then the final one, Turns.size()
// + 1 calls in all.
TPositionsBefore::TPositionsBefore(const TRecord& R, const std::function<void(const TPosition&)>& Each)
{
    kept_.reserve(R.Turns.size() / EVERY + 1);
    TPosition P = R.Opening;
    for (size_t K = 0; K < R.Turns.size(); ++K) {
        if (K % EVERY == 0)
            kept_.push_back(P);
        if (Each)
            Each(P);
        PlayTurn(P, R.Turns[K].Slot, R.Turns[K].Kind);
    }
    // The final position needs an entry of its own when its index is a multiple of EVERY;
    // otherwise At would find none for K == Turns.size(). A record without turns keeps its opening
    // this way.
    if (R.Turns.size() % EVERY == 0)
        kept_.push_back(P);
    if (Each)
        Each(P);
}

// R must be the record this was built from, as the turns between two kept positions come from it.
// Were EVERY 10, K = 23 would start from kept_[2] and play turns 20, 21 and 22. A K past the end
// gives the final position.
TPosition TPositionsBefore::At(const TRecord& R, size_t K) const
{
    K = std::min(K, R.Turns.size());
    TPosition P = kept_.at(K / EVERY);
    for (size_t T = K - K % EVERY; T < K; ++T)
        PlayTurn(P, R.Turns[T].Slot, R.Turns[T].Kind);
    return P;
}

// Record and Error stand before Reader, which holds references to them. For the same reason a
// TState must not be copied or moved; state_ keeps it in one place.
struct TRecordSummarizer::TState {
    TRecord Record;
    std::string Error;
    TReader Reader{Record, Error, true};
    // The line begun in the last piece.
    std::string Partial;
    bool Failed = false;
};

TRecordSummarizer::TRecordSummarizer() : state_(std::make_unique<TState>()) {}

// Defined here because unique_ptr needs TState complete to delete it.
TRecordSummarizer::~TRecordSummarizer() = default;

// Pieces may be cut anywhere: a line begun in one waits in Partial for its line break. "turn 1 3"
// and then " 7 4" with a line break reach the reader as one line. After a failure the rest is
// ignored.
void TRecordSummarizer::Feed(std::string_view Piece)
{
    TState& S = *state_;
    while (!S.Failed && !Piece.empty()) {
        const size_t End = Piece.find('\n');
        if (End == std::string_view::npos) {
            // A line longer than any a record holds is cut short: what it
            // says is only looked at as far as a summary needs.
            S.Partial.append(Piece.substr(0, LONGEST_LINE - std::min(LONGEST_LINE, S.Partial.size())));
            return;
        }
        if (S.Partial.empty()) {
            S.Failed = !S.Reader.TakeLine(Piece.substr(0, End));
        } else {
            // With Partial full the room left is 0 and nothing is added; the reader then gets the
            // line as cut.
            S.Partial.append(Piece.substr(0, std::min(End, LONGEST_LINE - std::min(LONGEST_LINE, S.Partial.size()))));
            S.Failed = !S.Reader.TakeLine(S.Partial);
            S.Partial.clear();
        }
        Piece.remove_prefix(End + 1);
    }
}

bool TRecordSummarizer::Finish(TRecordSummary& Summary, std::string& Error)
{
    TState& S = *state_;
    // Failed is asked first, as End could replace the first error with its own. A line still in
    // Partial never got its line break and is dropped, as in Read. On failure Summary is left
    // untouched.
    if (S.Failed || !S.Reader.End()) {
        Error = S.Error;
        return false;
    }
    Summary = TRecordSummary();
    Summary.Date = S.Record.Date;
    Summary.From = S.Record.From;
    Summary.Players[0] = S.Record.Players[0];
    Summary.Players[1] = S.Record.Players[1];
    Summary.Turns = S.Reader.LightTurns();
    Summary.Score[0] = S.Reader.LightScores()[0];
    Summary.Score[1] = S.Reader.LightScores()[1];
    Summary.Won = S.Record.Won;
    return true;
}
