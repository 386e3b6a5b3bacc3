#include "window/replaywindow.h"

#include "game/computer.h"
#include "window/reviewtext.h"
#include "window/spoken.h"
#include "window/words.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QThread>

namespace {

QString Tr(const char* Text)
{
    return QCoreApplication::translate("Replay", Text);
}

// The better-push button's caption at each step: hidden, marked at its
// slot, the board after it.
const char* const BETTER_CAPTIONS[3] = {QT_TRANSLATE_NOOP("Replay", "Ukáž lepší ťah"),
                                        QT_TRANSLATE_NOOP("Replay", "Doska po lepšom ťahu"),
                                        QT_TRANSLATE_NOOP("Replay", "Doska pred ťahom")};

// The players' colours, as their names are written.
const QColor COLOURS[2] = {QColor(220, 0, 0), QColor(0, 150, 170)};

// The replay's paces, slowest first: the game's, and a slower one.
const int32_t REPLAY_PACES[] = {800, 400, 200, 100};

const char* const RANKING_CAPTIONS[2] = {QT_TRANSLATE_NOOP("Replay", "Všetky ťahy"), QT_TRANSLATE_NOOP("Replay", "Skryť ťahy")};

} // namespace

// Every drawing of one push as the game shows it, with the stone in hand.
struct TRecordFrames : TNoShow {
    std::vector<TReplayWindow::TFrame>& Frames;
    TPosition& P;
    int32_t Slot, Kind;
    void Draw() { Frames.push_back({P, Slot, Kind}); }
    void Pause() {}
    void HideStone() { Slot = -1; }
    void StoneTo(int32_t POZ) { Slot = POZ; }
    void ShowStone(int32_t K) { Kind = K; }
    void Scored() {}
};

TReplayWindow::TReplayWindow(QWidget* Owner, const THra& Game, std::function<void(const TRecord&, size_t)> PlayFrom)
    : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Replay", "Prehľad hry"))), game_(Game), playFrom_(std::move(PlayFrom))
{
    heading_ = AddText(QString());
    board_ = new TBoardView();
    board_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Doska")));
    ShowAsTable(board_, BoardCells([this] { return board_->Shown(); }));
    // Each turn's line said as the turn changes.
    news_ = new TNews(this);
    news_->setObjectName(QStringLiteral("News"));
    // Maximised, the board and the chart take the room: the board most.
    AddControl(board_, 3);
    scores_ = AddText(QString());
    move_ = AddText(QString());
    chart_ = new TChart();
    chart_->setObjectName(QStringLiteral("Chart"));
    chart_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Vedenie a šanca hráča 1 na výhru")));
    chart_->SetOnPick([this](size_t T) { GoTo(T); });
    // Both lines are player 1's, whoever moves: said over the chart and on
    // hovering a turn.
    chart_->SetLegend(Tr(QT_TRANSLATE_NOOP("Replay", "vedenie Hráča1 (body)")), Tr(QT_TRANSLATE_NOOP("Replay", "šanca Hráča1 na výhru")));
    chart_->SetDescribe([this](size_t K) { return ChartText(K); });
    AddControl(chart_, 1);
    ranking_ = new QListWidget();
    ranking_->setObjectName(QStringLiteral("Ranking"));
    ranking_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Všetky ťahy podľa šance")));
    ranking_->hide();
    QObject::connect(ranking_, &QListWidget::currentRowChanged, this, [this] { Show(); });
    AddControl(ranking_);
    figures_ = AddLinks(QString(), [this](const QString& Target) { GoTo(Target.toULongLong()); });
    AddButton(QStringLiteral("|◀"), [this](QObject*) { GoTo(0); })->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Na začiatok")));
    AddButton(QStringLiteral("◀"), [this](QObject*) { GoTo(turn_ ? turn_ - 1 : 0); })->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Ťah späť")));
    AddButton(QStringLiteral("▶"), [this](QObject*) { GoTo(turn_ + 1); })->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Ťah vpred")));
    AddButton(QStringLiteral("▶|"), [this](QObject*) { GoTo(record_.Turns.size()); })->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Replay", "Na koniec")));
    // Whose mistakes the two buttons look for: both players', or one's.
    side_ = AddButton(QString(), [this](QObject*) {
        mistakesOf_ = (mistakesOf_ + 1) % 3;
        ShowSide();
    });
    ShowSide();
    AddButton(Tr(QT_TRANSLATE_NOOP("Replay", "Predošlá chyba")), [this](QObject*) { PreviousMistake(); });
    AddButton(Tr(QT_TRANSLATE_NOOP("Replay", "Ďalšia chyba")), [this](QObject*) { NextMistake(); });
    play_ = AddButton(Tr(QT_TRANSLATE_NOOP("Replay", "Prehrať")), [this](QObject*) { Play(); });
    // How fast it plays: slower than the game to follow a push, or faster.
    speed_ = AddButton(QString(), [this](QObject*) {
        const size_t At = size_t(std::find(std::begin(REPLAY_PACES), std::end(REPLAY_PACES), pace_) - std::begin(REPLAY_PACES));
        SetPace(REPLAY_PACES[(At + 1) % std::size(REPLAY_PACES)]);
    });
    betterButton_ = AddButton(QString(), [this](QObject*) { ShowBetter(); });
    // As wide as the longest of its three captions, which it shows in turn.
    int32_t Widest = 0;
    for (const char* Caption : BETTER_CAPTIONS) {
        betterButton_->setText(Tr(Caption));
        Widest = std::max(Widest, int32_t(betterButton_->sizeHint().width()));
    }
    betterButton_->setMinimumWidth(Widest);
    betterButton_->setText(Tr(BETTER_CAPTIONS[0]));
    rankingButton_ = AddButton(Tr(RANKING_CAPTIONS[0]), [this](QObject*) { ShowRanking(); });
    AddButton(Tr(QT_TRANSLATE_NOOP("Replay", "Hrať odtiaľto")), [this](QObject*) {
        if (playFrom_)
            playFrom_(record_, turn_);
        close();
    });
    AddCloseButton(Tr(QT_TRANSLATE_NOOP("Replay", "Zavrieť")));
    SetOnKeyDown([this](QObject*, int K, Qt::KeyboardModifiers) { Key(K); });
    // The keys that step, whatever has the focus (a button takes the arrows
    // for itself otherwise).
    for (const Qt::Key K : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        QObject::connect(new QShortcut(QKeySequence(K), this), &QShortcut::activated, this, [this, K] { Key(K); });
    // The review ends with the window, and what it held goes: nothing of
    // it runs on unseen.
    SetOnClose([this](QObject*) {
        StopPlaying();
        reviewer_.reset();
        record_ = TRecord();
        before_ = TPositionsBefore();
        std::vector<TJudged>().swap(judged_);
        summaries_ = TSummaries();
        std::vector<TFrame>().swap(frames_);
        reviewed_ = 0;
        chart_->Clear();
    });
    player_ = new TTimer(this);
    player_->SetEnabled(false);
    player_->SetOnTimer([this](QObject*) { PlayStep(); });
    SetPace(game_.Pace());
}

TReplayWindow::~TReplayWindow() = default;

void TReplayWindow::Open(const TRecord& R, size_t Turn)
{
    const bool Same = reviewer_ && SameRecord(R, record_);
    record_ = R;
    if (!Same) {
        reviewer_.reset();
        std::vector<int32_t> Lead;
        Lead.reserve(R.Turns.size() + 1);
        before_ = TPositionsBefore(R, [&Lead](const TPosition& P) { Lead.push_back(P.BODY1 - P.BODY2); });
        judged_.assign(R.Turns.size(), TJudged());
        summaries_ = TSummaries();
        reviewed_ = 0;
        chart_->SetPoints(std::move(Lead));
        heading_->setText(QCoreApplication::translate("Review", "%1 proti %2; %3.").arg(SideText(R, 0), SideText(R, 1), OutcomeText(R) + PlayedOnText(R.From)));
        // The results come back to this window's own thread.
        reviewer_ = std::make_unique<TReview>(R, TReview::Workers(unsigned(QThread::idealThreadCount())), [this](const TTurnReview& T) {
            QMetaObject::invokeMethod(this, [this, T] { Found(T); }, Qt::QueuedConnection);
        });
    }
    GoTo(Turn);
    ShowFigures();
    ShowOver();
}

TTurnReview TReplayWindow::Judgement(size_t K) const
{
    TTurnReview T;
    T.Turn = K;
    T.Player = record_.Turns[K].Who;
    T.Before = before_.At(record_, K);
    T.Kind = record_.Turns[K].Kind;
    T.Slot = record_.Turns[K].Slot;
    T.Best = judged_[K].Best;
    T.Chance = judged_[K].Chance;
    T.BestChance = judged_[K].BestChance;
    T.Luck = judged_[K].Luck;
    return T;
}

void TReplayWindow::Found(const TTurnReview& T)
{
    if (T.Turn >= judged_.size() || Judged(T.Turn))
        return;
    judged_[T.Turn] = {T.Chance, T.BestChance, float(T.Luck), T.Best};
    ++reviewed_;
    summaries_.Add(T);
    // Gathered again in the turns' order once all is judged, so that of two
    // pushes as costly the same comes first as in the terminal's review.
    if (reviewed_ == judged_.size()) {
        summaries_ = TSummaries();
        for (size_t K = 0; K < judged_.size(); ++K)
            summaries_.Add(Judgement(K));
    }
    // Player 1's chance after the push made.
    chart_->SetPercent(T.Turn + 1, 100 * (T.Player == 1 ? T.Chance : 1 - T.Chance));
    if (T.Mark() != TTurnReview::TMark::None)
        chart_->Mark(T.Turn + 1, COLOURS[T.Player - 1]);
    if (T.Turn == turn_) {
        Show();
        // Its review was awaited.
        if (frames_.empty())
            news_->Say(move_->text());
    }
    // The figures once all is known, or now and then meanwhile.
    if (reviewed_ == judged_.size() || reviewed_ % 16 == 0)
        ShowFigures();
}

void TReplayWindow::GoTo(size_t Turn)
{
    turn_ = std::min(Turn, record_.Turns.size());
    betterStep_ = 0;
    betterButton_->setText(Tr(BETTER_CAPTIONS[0]));
    frames_.clear();
    if (reviewer_)
        reviewer_->Prefer(turn_);
    Rank();
    Show();
    Say();
}

QString TReplayWindow::ChartText(size_t K) const
{
    if (K > record_.Turns.size())
        return QString();
    const TPosition P = before_.At(record_, K);
    const QString Lead = Tr(QT_TRANSLATE_NOOP("Replay", "Po ťahu %1 z %2 — vedenie Hráča1: %3"))
                             .arg(K)
                             .arg(record_.Turns.size())
                             .arg(P.BODY1 - P.BODY2);
    if (K == 0 || !Judged(K - 1))
        return Lead;
    const TJudged& J = judged_[K - 1];
    const double One = record_.Turns[K - 1].Who == 1 ? J.Chance : 1 - J.Chance;
    return Lead + Tr(QT_TRANSLATE_NOOP("Replay", ", jeho šanca na výhru: %1 %")).arg(qRound(100 * One));
}

void TReplayWindow::Say()
{
    news_->Say(scores_->text() + QStringLiteral(". ") + move_->text());
}

void TReplayWindow::Show()
{
    const size_t N = record_.Turns.size();
    const TPosition P = before_.At(record_, turn_);
    if (frames_.empty()) {
        const TRecordTurn* Turn = turn_ < N ? &record_.Turns[turn_] : nullptr;
        // The expert's push, when asked for and better: marked at its slot
        // beside the one played, or the board after it.
        int32_t Framed = Turn && betterStep_ > 0 && Judged(turn_) && judged_[turn_].Best != Turn->Slot ? judged_[turn_].Best : -1;
        // Else the push chosen in the ranking, where it is another.
        const int32_t Row = ranking_->isHidden() ? -1 : ranking_->currentRow();
        if (Turn && Framed < 0 && betterStep_ == 0 && Row >= 0 && size_t(Row) < rankedSlots_.size()
            && rankedSlots_[size_t(Row)] != Turn->Slot)
            Framed = rankedSlots_[size_t(Row)];
        if (Framed >= 0 && betterStep_ == 2) {
            TPosition After = P;
            TNoShow Nothing;
            PushAndResolve(After, Framed, Turn->Kind, Nothing);
            board_->Show(game_, After, -1, 0);
        } else {
            board_->Show(game_, P, Turn ? Turn->Kind : -1, Turn ? Turn->Slot : 0);
            if (Framed >= 0)
                board_->Mark(game_, Turn->Kind, Framed);
        }
        BoardChanged(board_);
    }
    chart_->SetCurrent(turn_);
    const QString One = QCoreApplication::translate("Players", "Hráč%1").arg(1),
                  Two = QCoreApplication::translate("Players", "Hráč%1").arg(2);
    // The position after the last push is no turn of its own.
    scores_->setText(turn_ < N ? Tr(QT_TRANSLATE_NOOP("Replay", "Ťah %1 z %2 — %3: %4, %5: %6"))
                                     .arg(turn_ + 1)
                                     .arg(N)
                                     .arg(One)
                                     .arg(P.BODY1)
                                     .arg(Two)
                                     .arg(P.BODY2)
                               : Tr(QT_TRANSLATE_NOOP("Replay", "Po poslednom ťahu — %1: %2, %3: %4"))
                                     .arg(One)
                                     .arg(P.BODY1)
                                     .arg(Two)
                                     .arg(P.BODY2));
    if (turn_ >= N) {
        move_->setText(OutcomeText(record_));
        return;
    }
    if (!Judged(turn_)) {
        move_->setText(Tr(QT_TRANSLATE_NOOP("Replay", "%1 %2; posudzuje sa…"))
                           .arg(StoneName(record_.Turns[turn_].Kind), PushName(record_.Turns[turn_].Slot)));
        return;
    }
    const TTurnReview T = Judgement(turn_);
    move_->setText(MoveText(T, betterStep_ > 0) + QStringLiteral(" — ") + ClassText(T) + QStringLiteral("; ") + LuckText(T));
}

void TReplayWindow::ShowFigures()
{
    // Only what has been judged counts, while the review runs.
    QString Html;
    for (int32_t Player = 1; Player <= 2; ++Player) {
        const TPlayerReview& S = summaries_.Of(Player);
        Html += QStringLiteral("<p><b>%1</b>: %2").arg(SideText(record_, Player - 1).toHtmlEscaped(), FiguresText(S).toHtmlEscaped());
        if (reviewed_ == judged_.size() && S.Costliest.empty())
            Html += QStringLiteral("<br>") + NoMistakeText().toHtmlEscaped();
        for (const size_t K : S.Costliest)
            Html += QStringLiteral("<br><a href=\"%1\">%2</a>").arg(K).arg(MoveText(summaries_.Costly(K), false).toHtmlEscaped());
        Html += QStringLiteral("</p>");
    }
    if (reviewed_ < judged_.size())
        Html += QStringLiteral("<p>") + Tr(QT_TRANSLATE_NOOP("Replay", "Posúdené ťahy: %1 z %2")).arg(reviewed_).arg(judged_.size()) + QStringLiteral("</p>");
    else if (!judged_.empty())
        Html += QStringLiteral("<p>") + DecidedText(summaries_.Of(1), summaries_.Of(2), SideText(record_, 0), SideText(record_, 1)).toHtmlEscaped() + QStringLiteral("</p>");
    figures_->setText(Html);
}

bool TReplayWindow::Marked(size_t K) const
{
    TTurnReview T;
    T.Chance = judged_[K].Chance;
    T.BestChance = judged_[K].BestChance;
    return Judged(K) && T.Mark() != TTurnReview::TMark::None && (mistakesOf_ == 0 || record_.Turns[K].Who == mistakesOf_);
}

void TReplayWindow::MistakesOf(int32_t Player)
{
    mistakesOf_ = std::clamp(Player, 0, 2);
    ShowSide();
}

void TReplayWindow::ShowSide()
{
    side_->setText(mistakesOf_ == 0 ? Tr(QT_TRANSLATE_NOOP("Replay", "Chyby: obaja"))
                                    : Tr(QT_TRANSLATE_NOOP("Replay", "Chyby: %1"))
                                          .arg(QCoreApplication::translate("Players", "Hráč%1").arg(mistakesOf_)));
}

void TReplayWindow::NextMistake()
{
    for (size_t K = turn_ + 1; K < judged_.size(); ++K)
        if (Marked(K))
            return GoTo(K);
    // Said, not silence: none after this turn, or none found yet.
    move_->setText(reviewed_ < judged_.size() ? Tr(QT_TRANSLATE_NOOP("Replay", "Ďalšia chyba sa zatiaľ nenašla"))
                                               : Tr(QT_TRANSLATE_NOOP("Replay", "Žiadna ďalšia chyba")));
    news_->Say(move_->text());
}

void TReplayWindow::PreviousMistake()
{
    for (size_t K = std::min(turn_, judged_.size()); K-- > 0;)
        if (Marked(K))
            return GoTo(K);
    move_->setText(reviewed_ < judged_.size() ? Tr(QT_TRANSLATE_NOOP("Replay", "Predošlá chyba sa zatiaľ nenašla"))
                                               : Tr(QT_TRANSLATE_NOOP("Replay", "Žiadna predošlá chyba")));
    news_->Say(move_->text());
}

void TReplayWindow::ShowBetter()
{
    // Each press a step further: the better push marked, the board after
    // it, the turn's own board again (marked).
    betterStep_ = betterStep_ == 1 ? 2 : 1;
    betterButton_->setText(Tr(BETTER_CAPTIONS[betterStep_]));
    Show();
    // The board after the better push is said as such; the cells tell it.
    news_->Say(betterStep_ == 2 ? Tr(BETTER_CAPTIONS[1]) : move_->text());
}

void TReplayWindow::ShowRanking()
{
    ranking_->setHidden(!ranking_->isHidden());
    rankingButton_->setText(Tr(RANKING_CAPTIONS[ranking_->isHidden() ? 0 : 1]));
    Rank();
    Show();
    if (!ranking_->isHidden())
        ranking_->setFocus();
}

void TReplayWindow::Rank()
{
    const QSignalBlocker Quiet(ranking_);
    ranking_->clear();
    rankedSlots_.clear();
    if (ranking_->isHidden() || turn_ >= record_.Turns.size())
        return;
    // Fifteen searches of the position on view: a few tens of milliseconds.
    const TRecordTurn& Turn = record_.Turns[turn_];
    const TPosition Before = before_.At(record_, turn_);
    const std::array<double, SLOTS> Worths = ExpertRanking(Before, Turn.Kind);
    for (int32_t Slot = 0; Slot < SLOTS; ++Slot)
        rankedSlots_.push_back(Slot);
    std::stable_sort(rankedSlots_.begin(), rankedSlots_.end(),
                     [&](int32_t A, int32_t B) { return Worths[size_t(A)] > Worths[size_t(B)]; });
    const double Top = Worths[size_t(rankedSlots_.front())];
    int32_t Played = 0;
    for (size_t K = 0; K < rankedSlots_.size(); ++K) {
        const int32_t Slot = rankedSlots_[K];
        const double W = Worths[size_t(Slot)];
        ranking_->addItem(RankedText(int32_t(K + 1), Slot, ChanceOf(W), Slot == Turn.Slot, W >= Top - 1e-9));
        if (Slot == Turn.Slot)
            Played = int32_t(K);
    }
    // The push played chosen: the board as it was, nothing marked.
    ranking_->setCurrentRow(Played);
}

void TReplayWindow::Play()
{
    if (player_->Enabled()) {
        StopPlaying();
        frames_.clear();
        return Show();
    }
    player_->SetEnabled(true);
    play_->setText(Tr(QT_TRANSLATE_NOOP("Replay", "Zastaviť")));
}

void TReplayWindow::SetPace(int32_t Milliseconds)
{
    pace_ = Milliseconds;
    speed_->setText(Tr(QT_TRANSLATE_NOOP("Replay", "Rýchlosť: %1")).arg(PaceName(pace_)));
    player_->SetInterval(pace_);
}

void TReplayWindow::StopPlaying()
{
    player_->SetEnabled(false);
    play_->setText(Tr(QT_TRANSLATE_NOOP("Replay", "Prehrať")));
}

void TReplayWindow::PlayStep()
{
    if (turn_ >= record_.Turns.size()) {
        StopPlaying();
        return;
    }
    if (frames_.empty()) {
        // The push's drawings, each shown for a step, then the next turn.
        TPosition P = before_.At(record_, turn_);
        const TRecordTurn& T = record_.Turns[turn_];
        TRecordFrames Show{{}, frames_, P, T.Slot, T.Kind};
        PushAndResolve(P, T.Slot, T.Kind, Show);
        frame_ = 0;
    }
    if (frame_ < frames_.size()) {
        const TFrame& F = frames_[frame_++];
        board_->Show(game_, F.Board, F.Slot < 0 ? -1 : F.Kind, std::max(F.Slot, 0));
        BoardChanged(board_);
        return;
    }
    frames_.clear();
    GoTo(turn_ + 1);
}

void TReplayWindow::Key(int K)
{
    switch (K) {
    case Qt::Key_Home: GoTo(0); break;
    case Qt::Key_End: GoTo(record_.Turns.size()); break;
    case Qt::Key_Left: GoTo(turn_ ? turn_ - 1 : 0); break;
    case Qt::Key_Right: GoTo(turn_ + 1); break;
    default: break;
    }
}
