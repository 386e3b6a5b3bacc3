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
// "Hráč1", "Počítač – ťažký": who played side Side (0 or 1) of R at its start.
QString SideText(const TRecord& R, int Side);
QString SideText(const std::string (&Players)[2], int Side);
// A row of the ranking of a turn's pushes: its place (from 1), the push,
// the mover's chance after it, and whether it is the one played, the best.
QString RankedText(int32_t Place, int32_t Slot, double Chance, bool Played, bool Best);
// What the stone drawn did to the mover's chance.
QString LuckText(const TTurnReview& T);
// One player's figures: accuracy, the pushes by class, luck with the stones.
QString FiguresText(const TPlayerReview& S);
// What a player whose pushes never gave away much is told.
QString NoMistakeText();
// What decided the game between players One and Two, named so: how much of
// the chance each gained on the other by the pushes and by the stones.
QString DecidedText(const TPlayerReview& One, const TPlayerReview& Two, const QString& Name1, const QString& Name2);
// "Vyhral Hráč1" or "nedohraná", and the turns.
QString OutcomeText(const TRecord& R);
// "; pokračuje v hre z …" for a game played on from the one begun at
// From, which is kept as the record keeps dates; nothing for none.
QString PlayedOnText(const std::string& From);
// A kept game as the list of them shows it: when it began, who played, how
// it ended, the score, the turns and the game it was played on from.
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
