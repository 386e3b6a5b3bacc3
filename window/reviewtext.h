// The review of a game in words, in the player's language: who played, each
// player's figures, their costliest moves; and on the terminal, for a
// player or (as tab-separated lines) for scripts.
#pragma once

#include "game/review.h"
#include "window/recorder.h"
#include "window/players.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// "Ťah 45: rubínová hviezda zhora do stĺpca 4 — šanca 29 %, po najlepšom
// 56 %" (the best's only where it was better), and with Better
// " (lepšie: sprava do riadku 5)".
QString MoveText(const TTurnReview& T, bool Better);
// "dobrý ťah": the class of T's push, in the player's language; and its
// word for scripts ("good").
QString ClassText(const TTurnReview& T);
QString ClassWord(const TTurnReview& T);
// "Hráč1 (Človek)": who played side Side (0 or 1) of R at its start.
QString SideText(const TRecord& R, int Side);
QString SideText(const std::string (&Players)[2], int Side);
// One player's figures: moves as good as the best, mistakes, blunders.
QString FiguresText(const TPlayerReview& S);
// What a player whose pushes never gave away much is told.
QString StonesDecidedText();
// "Vyhral Hráč1" or "nedohraná", and the turns.
QString OutcomeText(const TRecord& R);
// A kept game as the list of them shows it: when it began, who played, how
// it ended, the score and the turns.
QString SummaryText(const TRecordSummary& S);
// Why a kept record cannot be read, in short ("záznam je poškodený (riadok 8)").
QString UnreadText(const TRecorder::TUnread& Why);
// When the game kept in File was played: from its name, else the file's time.
QString KeptWhen(const QString& File);
// A date as the desktop writes dates, in local time.
QString DateText(const QDateTime& At);

// Reads the record in File, refuses one the game would refuse (a line on
// standard error naming the file and the line: 2), reviews every turn on
// worker threads and prints the review (as TSV, one line a turn); 0.
int PrintReview(const QString& File, bool Tsv);
// As the program's main: the review that Settings asks for (--review FILE),
// in the desktop's language, on a terminal with no display needed.
int ReviewOnTerminal(int& Argc, char** Argv, const TGameSettings& Settings);
