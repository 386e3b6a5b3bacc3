// Draws every picture the game uses: the background, the two banners, the
// strip of stone tiles and the program icon. Deterministic, and free of text
// (fonts differ between machines), so that a test can redraw the committed
// files and compare them pixel for pixel. The four game pictures are drawn
// at 1x and, for high-density screens, at 2x and 3x (name@2x.png, ...),
// from the same shapes.
//
//   artwork OUTDIR
#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int CELL_W = 50, CELL_H = 59;
constexpr int BOARD_X = 193, BOARD_Y = 66;
// The background's diagonal hatching repeats every HATCH pixels (the game
// continues it beside the picture in a larger window).
constexpr int HATCH = 12;
// The banners' places: the left one, and the right one at the same phase
// of the hatching.
constexpr int BANNER_X = 8, BANNER_Y = 8, RIGHT_BANNER_X = 464;
static_assert((RIGHT_BANNER_X - BANNER_X) % HATCH == 0);
const int ICON_SIZES[] = {256, 128, 64, 48, 32, 16};
const int DENSITIES[] = {1, 2, 3};

// A picture of W x H logical pixels at Scale device pixels each, and a
// painter that draws on it in logical pixels.
QImage Canvas(int W, int H, int Scale, QImage::Format Format = QImage::Format_RGB32)
{
    return QImage(W * Scale, H * Scale, Format);
}

void ToLogical(QPainter& P, int Scale)
{
    // At 1x the painter keeps no transform at all: the 1x pictures are
    // exactly what they have always been.
    if (Scale != 1)
        P.scale(Scale, Scale);
}

QPoint SlotCorner(int Slot)
{
    if (Slot < 5)
        return {90 + 4 * Slot, 304 - 59 * Slot};
    if (Slot < 10)
        return {193 + 50 * (Slot - 5), 7};
    return {478 + 5 * (Slot - 10), 68 + 59 * (Slot - 10)};
}

// The look of one board cell; tiles carry the same, so a stone sits in its
// cell seamlessly and an empty cell is plainly empty.
void DrawCell(QPainter& P, const QRectF& R)
{
    QLinearGradient Fill(R.topLeft(), R.bottomLeft());
    Fill.setColorAt(0, QColor(22, 34, 52));
    Fill.setColorAt(1, QColor(14, 22, 36));
    P.fillRect(R, Fill);
    P.setPen(QPen(QColor(6, 10, 18), 1));
    P.drawLine(R.topLeft() + QPointF(0.5, 0.5), R.topRight() + QPointF(-0.5, 0.5));
    P.drawLine(R.topLeft() + QPointF(0.5, 0.5), R.bottomLeft() + QPointF(0.5, -0.5));
    P.setPen(QPen(QColor(44, 62, 88), 1));
    P.drawLine(R.bottomLeft() + QPointF(0.5, -0.5), R.bottomRight() + QPointF(-0.5, -0.5));
    P.drawLine(R.topRight() + QPointF(-0.5, 0.5), R.bottomRight() + QPointF(-0.5, -0.5));
}

QPolygonF Regular(QPointF Centre, double Radius, int Corners, double StartDeg)
{
    QPolygonF Poly;
    for (int K = 0; K < Corners; ++K) {
        const double A = qDegreesToRadians(StartDeg + 360.0 * K / Corners);
        Poly << Centre + QPointF(Radius * std::cos(A), Radius * std::sin(A));
    }
    return Poly;
}

QPolygonF Star(QPointF Centre, double Outer, double Inner)
{
    QPolygonF Poly;
    for (int K = 0; K < 10; ++K) {
        const double A = qDegreesToRadians(-90.0 + 36.0 * K);
        const double R = K % 2 ? Inner : Outer;
        Poly << Centre + QPointF(R * std::cos(A), R * std::sin(A));
    }
    return Poly;
}

// A shaded body: a radial light from the upper left over the base colour.
// Its shadow side stays light enough that every stone stands out from the
// dark plate by 3 : 1 or more.
QBrush Shaded(const QRectF& Box, QColor Base, double Shine)
{
    QRadialGradient G(Box.center() - QPointF(Box.width() * 0.2, Box.height() * 0.25), Box.width() * 0.75);
    G.setColorAt(0, Base.lighter(100 + int(90 * Shine)));
    G.setColorAt(0.55, Base);
    G.setColorAt(1, Base.darker(125));
    return G;
}

void Sparkle(QPainter& P, QPointF At, double Size)
{
    QPainterPath Path;
    Path.moveTo(At + QPointF(0, -Size));
    Path.quadTo(At, At + QPointF(Size, 0));
    Path.quadTo(At, At + QPointF(0, Size));
    Path.quadTo(At, At + QPointF(-Size, 0));
    Path.quadTo(At, At + QPointF(0, -Size));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 235));
    P.drawPath(Path);
}

// Stone kinds by worth, cheapest first: each its own colour and its own
// shape, the dearer ones shinier.
void DrawStone(QPainter& P, int Kind, QPointF C, double R)
{
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    const QRectF Box(C.x() - R, C.y() - R, 2 * R, 2 * R);
    QPen Edge(QColor(0, 0, 0, 170), std::max(1.0, R / 12));
    Edge.setJoinStyle(Qt::RoundJoin);
    P.setPen(Edge);
    switch (Kind) {
    case 0: // grey pebble
        P.setBrush(Shaded(Box, QColor(128, 128, 124), 0.3));
        P.drawEllipse(Box.adjusted(R * 0.08, R * 0.18, -R * 0.08, -R * 0.1));
        break;
    case 1: { // green triangle
        P.setBrush(Shaded(Box, QColor(46, 160, 64), 0.5));
        P.drawPolygon(Regular(C + QPointF(0, R * 0.15), R * 1.05, 3, -90));
        break;
    }
    case 2: // blue square
        P.setBrush(Shaded(Box, QColor(60, 124, 238), 0.6));
        P.drawRoundedRect(Box.adjusted(R * 0.18, R * 0.18, -R * 0.18, -R * 0.18), R * 0.15, R * 0.15);
        break;
    case 3: // amber hexagon
        P.setBrush(Shaded(Box, QColor(236, 132, 24), 0.7));
        P.drawPolygon(Regular(C, R * 0.92, 6, 0));
        break;
    case 4: { // violet diamond
        QPolygonF D;
        D << C + QPointF(0, -R) << C + QPointF(R * 0.78, 0) << C + QPointF(0, R) << C + QPointF(-R * 0.78, 0);
        P.setBrush(Shaded(Box, QColor(170, 92, 226), 0.8));
        P.drawPolygon(D);
        P.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, R / 16)));
        P.drawLine(C + QPointF(-R * 0.78, 0), C + QPointF(R * 0.78, 0));
        Sparkle(P, C + QPointF(-R * 0.25, -R * 0.4), R * 0.2);
        break;
    }
    case 5: // ruby star
        P.setBrush(Shaded(Box, QColor(246, 78, 96), 0.9));
        P.drawPolygon(Star(C + QPointF(0, R * 0.05), R * 1.05, R * 0.45));
        Sparkle(P, C + QPointF(-R * 0.2, -R * 0.3), R * 0.28);
        break;
    default: { // gold-set brilliant: the dearest stone
        const QPolygonF Outer = Regular(C, R * 1.0, 8, 22.5);
        const QPolygonF Table = Regular(C, R * 0.5, 8, 22.5);
        P.setBrush(Shaded(Box, QColor(240, 196, 40), 1.0));
        P.setPen(QPen(QColor(120, 80, 0), std::max(1.0, R / 10)));
        P.drawPolygon(Outer);
        P.setPen(QPen(QColor(255, 246, 200, 200), std::max(1.0, R / 20)));
        for (int K = 0; K < 8; ++K)
            P.drawLine(Outer[K], Table[K]);
        P.setBrush(Shaded(Table.boundingRect(), QColor(255, 236, 150), 1.0));
        P.drawPolygon(Table);
        Sparkle(P, C + QPointF(-R * 0.3, -R * 0.35), R * 0.32);
        Sparkle(P, C + QPointF(R * 0.45, R * 0.3), R * 0.18);
        break;
    }
    }
    P.restore();
}

QImage Background(int Scale)
{
    QImage Img = Canvas(640, 480, Scale);
    QPainter P(&Img);
    ToLogical(P, Scale);
    QLinearGradient Sky(0, 0, 0, 480);
    Sky.setColorAt(0, QColor(28, 44, 70));
    Sky.setColorAt(1, QColor(10, 16, 30));
    P.fillRect(QRect(0, 0, 640, 480), Sky);
    // A faint diagonal weave keeps the large areas from looking flat.
    P.setPen(QPen(QColor(255, 255, 255, 8), 1));
    for (int D = -480; D < 640; D += HATCH)
        P.drawLine(D, 0, D + 480, 480);

    P.setRenderHint(QPainter::Antialiasing);
    // The well that holds the board.
    const QRectF Well(BOARD_X - 8, BOARD_Y - 8, 5 * CELL_W + 16, 5 * CELL_H + 16);
    P.setPen(QPen(QColor(90, 110, 140), 2));
    P.setBrush(QColor(8, 12, 22));
    P.drawRoundedRect(Well, 10, 10);
    P.setRenderHint(QPainter::Antialiasing, false);
    for (int I = 0; I < 5; ++I)
        for (int J = 0; J < 5; ++J)
            DrawCell(P, QRectF(BOARD_X + CELL_W * J, BOARD_Y + CELL_H * I, CELL_W, CELL_H));

    // The fifteen places the stone in hand can stand, each with an arrow
    // toward the board.
    P.setRenderHint(QPainter::Antialiasing);
    for (int Slot = 0; Slot < 15; ++Slot) {
        const QPointF Corner = SlotCorner(Slot);
        const QRectF Place(Corner, QSizeF(CELL_W, CELL_H));
        P.setPen(QPen(QColor(120, 150, 190, 110), 1.5, Qt::DashLine));
        P.setBrush(QColor(255, 255, 255, 10));
        P.drawRoundedRect(Place.adjusted(3, 3, -3, -3), 8, 8);
        QPolygonF Arrow;
        const QPointF M = Place.center();
        if (Slot < 5)
            Arrow << M + QPointF(30, -6) << M + QPointF(38, 0) << M + QPointF(30, 6);
        else if (Slot < 10)
            Arrow << M + QPointF(-6, 19) << M + QPointF(0, 25) << M + QPointF(6, 19);
        else
            Arrow << M + QPointF(-30, -6) << M + QPointF(-38, 0) << M + QPointF(-30, 6);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(150, 180, 220, 120));
        P.drawPolygon(Arrow);
    }
    return Img;
}

// The 256 commonest colours, every other pixel turned to the nearest of
// them: the rare ones are edge blends. A palette picture decodes about three
// times faster than a true-colour one, which the game's start-up feels.
QImage WithPalette(const QImage& Img)
{
    std::map<QRgb, int> Count;
    for (int Y = 0; Y < Img.height(); ++Y)
        for (int X = 0; X < Img.width(); ++X)
            ++Count[Img.pixel(X, Y) | 0xff000000u];
    std::vector<std::pair<int, QRgb>> ByUse;
    for (const auto& [Colour, N] : Count)
        ByUse.push_back({-N, Colour});
    std::sort(ByUse.begin(), ByUse.end());
    QList<QRgb> Palette;
    for (size_t K = 0; K < ByUse.size() && K < 256; ++K)
        Palette << ByUse[K].second;
    std::map<QRgb, int> Index;
    for (const auto& [Colour, N] : Count) {
        int Best = 0, BestDistance = INT_MAX;
        for (int K = 0; K < Palette.size(); ++K) {
            const int R = qRed(Colour) - qRed(Palette[K]), G = qGreen(Colour) - qGreen(Palette[K]),
                      B = qBlue(Colour) - qBlue(Palette[K]);
            if (R * R + G * G + B * B < BestDistance) {
                BestDistance = R * R + G * G + B * B;
                Best = K;
            }
        }
        Index[Colour] = Best;
    }
    QImage Out(Img.size(), QImage::Format_Indexed8);
    Out.setColorTable(Palette);
    for (int Y = 0; Y < Img.height(); ++Y)
        for (int X = 0; X < Img.width(); ++X)
            Out.scanLine(Y)[X] = uchar(Index[Img.pixel(X, Y) | 0xff000000u]);
    return Out;
}

// The banner on Beneath, the background at the banner's scale: its rounded
// corners show the background, whichever of its two places it stands at
// (the background's hatching and shade are the same at both).
QImage Banner(int Width, bool Lit, int Scale, const QImage& Beneath)
{
    QImage Img = Beneath.convertToFormat(QImage::Format_RGB32).copy(BANNER_X * Scale, BANNER_Y * Scale, Width * Scale, 29 * Scale);
    QPainter P(&Img);
    ToLogical(P, Scale);
    P.setRenderHint(QPainter::Antialiasing);
    const QRectF Frame = QRectF(0, 0, Width, 29).adjusted(1, 1, -1, -1);
    QLinearGradient Fill(0, 0, 0, 29);
    // Dark behind the names and scores, so that red, aqua and silver text
    // all stand out at least 4.5 : 1; the frame and the gems say whose turn.
    if (Lit) {
        Fill.setColorAt(0, QColor(24, 19, 7));
        Fill.setColorAt(0.5, QColor(16, 13, 8));
        Fill.setColorAt(1, QColor(22, 17, 6));
        P.setPen(QPen(QColor(246, 200, 70), 2));
    } else {
        Fill.setColorAt(0, QColor(18, 20, 25));
        Fill.setColorAt(1, QColor(13, 14, 18));
        P.setPen(QPen(QColor(84, 90, 102), 1.5));
    }
    P.setBrush(Fill);
    P.drawRoundedRect(Frame, 7, 7);
    if (Lit) {
        // Small gems at both ends say "your move".
        DrawStone(P, 6, QPointF(8.5, 14.5), 4.5);
        DrawStone(P, 6, QPointF(Width - 9.5, 14.5), 4.5);
    }
    return Img;
}

QImage StoneStrip(int Scale)
{
    QImage Img = Canvas(7 * CELL_W, CELL_H, Scale);
    QPainter P(&Img);
    ToLogical(P, Scale);
    for (int Kind = 0; Kind < 7; ++Kind) {
        const QRectF Cell(Kind * CELL_W, 0, CELL_W, CELL_H);
        DrawCell(P, Cell);
        DrawStone(P, Kind, Cell.center(), 19);
    }
    return Img.convertToFormat(QImage::Format_RGB888);
}

QImage Icon(int Size)
{
    QImage Img(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Img.fill(Qt::transparent);
    QPainter P(&Img);
    P.setRenderHint(QPainter::Antialiasing);
    const double S = Size / 16.0;
    P.setPen(Qt::NoPen);
    QLinearGradient Fill(0, 0, 0, Size);
    Fill.setColorAt(0, QColor(34, 54, 86));
    Fill.setColorAt(1, QColor(10, 16, 30));
    P.setBrush(Fill);
    P.drawRoundedRect(QRectF(0.5 * S, 0.5 * S, 15 * S, 15 * S), 3 * S, 3 * S);
    // A run of three gold stones across a board of others.
    const int Kinds[3][3] = {{2, 5, 1}, {6, 6, 6}, {3, 1, 4}};
    for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) {
            const QPointF C((3.5 + 4.5 * J) * S, (3.5 + 4.5 * I) * S);
            if (Size <= 16) {
                static const QColor Flat[7] = {{128, 128, 124}, {46, 160, 64}, {40, 96, 214}, {236, 132, 24},
                                               {150, 60, 200}, {214, 24, 48}, {240, 196, 40}};
                P.setBrush(Flat[Kinds[I][J]]);
                P.drawEllipse(C, 1.7 * S, 1.7 * S);
            } else {
                DrawStone(P, Kinds[I][J], C, 2.1 * S);
            }
        }
    return Img;
}

// An .ico with one PNG entry per size, largest first.
QByteArray IcoFile()
{
    QByteArray Head, Body;
    auto Put16 = [](QByteArray& B, int V) { B.append(char(V & 0xff)).append(char(V >> 8 & 0xff)); };
    auto Put32 = [&](QByteArray& B, qint64 V) { Put16(B, int(V & 0xffff)); Put16(B, int(V >> 16 & 0xffff)); };
    const int Count = int(std::size(ICON_SIZES));
    Put16(Head, 0);
    Put16(Head, 1);
    Put16(Head, Count);
    const int DataStart = 6 + 16 * Count;
    for (int Size : ICON_SIZES) {
        QByteArray Png;
        QBuffer Buffer(&Png);
        Buffer.open(QIODevice::WriteOnly);
        Icon(Size).save(&Buffer, "png");
        Head.append(char(Size >= 256 ? 0 : Size)).append(char(Size >= 256 ? 0 : Size));
        Head.append(char(0)).append(char(0));
        Put16(Head, 1);
        Put16(Head, 32);
        Put32(Head, Png.size());
        Put32(Head, DataStart + Body.size());
        Body.append(Png);
    }
    return Head + Body;
}

bool Save(const QImage& Img, const QString& Path, const char* Format)
{
    if (Img.save(Path, Format))
        return true;
    std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(Path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork OUTDIR\n");
        return 2;
    }
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(Out.path())) {
        std::fprintf(stderr, "artwork: cannot make %s\n", argv[1]);
        return 1;
    }
    bool Ok = true;
    for (int Scale : DENSITIES) {
        const QString At = Scale == 1 ? QString() : QStringLiteral("@%1x").arg(Scale);
        const QImage Sky = WithPalette(Background(Scale));
        Ok = Ok && Save(Sky, Out.filePath("pozadie" + At + ".png"), "png")
             && Save(Banner(170, true, Scale, Sky), Out.filePath("hracnarade" + At + ".png"), "png")
             && Save(Banner(171, false, Scale, Sky), Out.filePath("hraccakajuci" + At + ".png"), "png")
             && Save(StoneStrip(Scale), Out.filePath("kamene" + At + ".bmp"), "bmp");
    }
    for (int Size : ICON_SIZES)
        Ok = Ok && Save(Icon(Size), Out.filePath(QStringLiteral("icon-%1.png").arg(Size)), "png");
    QFile Ico(Out.filePath("icon.ico"));
    Ok = Ok && Ico.open(QIODevice::WriteOnly) && Ico.write(IcoFile()) > 0;
    return Ok ? 0 : 1;
}
