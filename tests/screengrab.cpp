// Saves part of the X screen as a PNG, as a separate client of the server:
//   screengrab OUT.png X Y W H
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    if (argc != 6)
        return 2;
    const QPixmap Shot = QGuiApplication::primaryScreen()->grabWindow(
        0, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    return Shot.save(QString::fromLocal8Bit(argv[1]), "png") ? 0 : 1;
}
