// The game in progress kept as its record in the user's data folder
// ($XDG_DATA_HOME/kamene/current.kamene): written whole as its first turn
// ends, a line appended as each turn ends, so that a program killed or
// closed mid-game can go on with it at the next start; once won, it joins
// the latest finished games (games/, the newest MOST_GAMES kept). A record
// that cannot be kept never stops the game: it is said once, and the game
// plays. One program at a time keeps it: a second one started with the same
// home plays without keeping any record, and says so once.
#pragma once

#include "game/match.h"
#include "game/record.h"
#include "platform/keptfile.h"

#include <QString>

#include <optional>

class TRecorder {
public:
    // How many finished games are kept.
    static constexpr int MOST_GAMES = 200;
    // The largest record read or written: games of thousands of turns fit
    // many times over.
    static constexpr int64_t MOST_BYTES = 16 * 1024 * 1024;

    // The game an earlier run left unfinished, if any. A finished one found
    // there joins the finished games; a damaged or too large one is set
    // aside (current.kamene.damaged, numbered after the first) with a line
    // on standard error. Nothing
    // while another program keeps the records.
    struct TUnfinished {
        TRecord Record;
        // Where its turns have brought it.
        TReplayed Then;
    };
    std::optional<TUnfinished> Unfinished();
    // The game an earlier run left unfinished, checked by Match to be
    // playable (its stones drawn again as they came), if there is one; one
    // that is not is set aside.
    std::optional<TMatch::TGoingOn> GoingOn(const TMatch& Match);
    // Why a kept record cannot be read: what kind of fault, for the
    // player's own words; the line it names (from 1), 0 for none; and in
    // full, as the terminal says it.
    struct TUnread {
        enum class TKind { Gone, TooLarge, Damaged, Stones };
        TKind Kind = TKind::Damaged;
        size_t Line = 0;
        QString Why;
    };
    // An unfinished game that cannot be played on is set aside: beside its
    // file, numbered after any set aside before (Aside; empty when it could
    // not be moved, and is left where it is).
    struct TSetAside {
        QString Path, Aside;
        TUnread Why;
    };
    void SetAside(const TUnread& Why);
    // What was set aside in this run, if anything.
    const std::optional<TSetAside>& SetAsideNow() const { return setAside_; }

    // A new game begins; the unfinished one before it joins the kept games,
    // unfinished, so that it can still be replayed. Nothing is written
    // before the new game's first turn ends.
    void Begin(const TRecord& Opening);
    // The game goes on from R, as it is kept already.
    void GoOn(const TRecord& R)
    {
        record_ = R;
        begun_ = true;
        written_ = true;
    }
    // A turn has been played.
    void Turn(const TRecordTurn& T);
    // Who plays each side from the next turn on.
    void Players(const std::string (&Players)[2]);
    // The game is won: the record joins the finished games.
    void Won(int32_t Who);
    // The game is R from now on (a move was taken back): written whole; the
    // record before stays if it cannot be.
    void Rewrite(const TRecord& R);

    const TRecord& Record() const { return record_; }
    // What a match tells, kept here.
    TMatch::TKeeper Keeper()
    {
        return {[this](const TRecord& R) { Begin(R); }, [this](const TRecord& R) { GoOn(R); },
                [this](const TRecordTurn& T) { Turn(T); }, [this](const std::string (&P)[2]) { Players(P); },
                [this](int32_t Who) { Won(Who); }, [this](const TRecord& R) { Rewrite(R); }};
    }
    // This program keeps the records (no other with the same home does):
    // only then does a game it plays count in the results.
    bool Keeps();
    // Where the game in progress is kept; empty where nothing can be.
    static QString CurrentFile();
    static QString GamesFolder();
    // The kept games' records: the unfinished one first, then the others,
    // the latest first.
    static QStringList KeptFiles();
    // The record in the file at Path, read and checked as the game checks
    // an unfinished one (its stones drawn again by a generator of its own,
    // the game's left as it is); nothing, and Why (naming the line), for
    // one the game would refuse.
    static std::optional<TRecord> ReadFile(const QString& Path, QString& Why);
    static std::optional<TRecord> ReadFile(const QString& Path, TUnread& Why);
    // What a list of games shows of the record in the file at Path, read a
    // piece at a time (see TRecordSummary); nothing, and Why, for one whose
    // header the game would refuse.
    static std::optional<TRecordSummary> SummaryOfFile(const QString& Path, TUnread& Why);

private:
    void Write();
    void Append(const std::string& Line);
    // Puts the current record among the finished games.
    void File();
    void Failed(const QString& Path, const QString& Why);

    TRecord record_;
    // A game's record has begun (or goes on): turns and players are kept.
    bool begun_ = false;
    // Its file holds what came so far; else it is written whole next.
    bool written_ = false;
    // False once the record could not be kept: nothing more is tried.
    bool keeping_ = true;
    // Held while this program keeps the records; tried once.
    TKeptLock lock_;
    std::optional<bool> keeper_;
    std::optional<TSetAside> setAside_;
};
