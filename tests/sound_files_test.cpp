// The committed sounds are exactly what the project's own tool makes, and
// they are fit for play: 16-bit PCM, short, faded in and out, below -3 dBFS,
// at one loudness.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const QString Assets = QStringLiteral(ASSETS_DIR);
const QStringList Files{"vlozenie.wav", "rada1.wav", "rada2.wav", "rada3.wav", "rada4.wav", "rada5.wav", "vyhra.wav"};

// A file that cannot be opened reads as empty, which the size check in eachSoundIsFitForPlay then
// catches.
QByteArray Read(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

} // namespace

class SoundFilesTest : public QObject {
    Q_OBJECT

private slots:
    void theToolMakesTheCommittedSounds()
    {
        QTemporaryDir Made;
        // execute gives a negative number when the tool cannot be started or crashes, so this
        // catches those as well as a failing exit code.
        QCOMPARE(QProcess::execute(SOUNDS_PROGRAM, {Made.path()}), 0);
        QCOMPARE(QDir(Made.path()).entryList(QDir::Files).size(), Files.size());
        for (const QString& Name : Files)
            QVERIFY2(Read(Made.filePath(Name)) == Read(Assets + "/" + Name),
                     qPrintable(Name + " differs from what tools/sounds makes: run build/tools/sounds/sounds assets"));
    }

    void eachSoundIsFitForPlay_data()
    {
        QTest::addColumn<QString>("Name");
        for (const QString& Name : Files)
            QTest::newRow(qPrintable(Name)) << Name;
    }
    void eachSoundIsFitForPlay()
    {
        QFETCH(QString, Name);
        const QByteArray D = Read(Assets + "/" + Name);
        QVERIFY(D.size() > 44);
        // WAV numbers have the low byte first. uchar keeps a byte of 128 or more from turning
        // negative: 0x44 0xAC gives 0xAC44, which is 44100.
        auto U16 = [&](int At) { return int(uchar(D[At]) | uchar(D[At + 1]) << 8); };
        auto U32 = [&](int At) { return qint64(U16(At)) | qint64(U16(At + 2)) << 16; };
        QCOMPARE(D.left(4), QByteArray("RIFF"));
        QCOMPARE(D.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(U16(20), 1);  // PCM
        QCOMPARE(U16(34), 16); // bits
        const int Rate = int(U32(24)), Channels = U16(22);
        QCOMPARE(D.mid(36, 4), QByteArray("data"));
        const qint64 Samples = U32(40) / 2 / Channels;
        const double Seconds = double(Samples) / Rate;
        QVERIFY2(Seconds <= (Name == "vyhra.wav" ? 2.0 : 0.6), qPrintable(QString::number(Seconds)));
        const auto* S = reinterpret_cast<const int16_t*>(D.constData() + 44);
        double Peak = 0, Sum = 0;
        // Loudness is taken over the first 0.15 s, 6615 samples at a rate of 44100, or over the
        // whole sound if it is shorter, so a long fading tail does not lower the figure.
        const qint64 Loudness = std::min<qint64>(Samples, Rate * 15 / 100);
        for (qint64 K = 0; K < Samples; ++K) {
            Peak = std::max(Peak, std::abs(S[K]) / 32768.0);
            if (K < Loudness)
                Sum += (S[K] / 32768.0) * (S[K] / 32768.0);
        }
        // -3 dBFS is a peak of about 0.708 of full scale, a sample of about 23200.
        QVERIFY2(20 * std::log10(Peak) <= -3, qPrintable(QString("peak %1 dBFS").arg(20 * std::log10(Peak))));
        // One loudness: within a decibel of the others'.
        const double Rms = 20 * std::log10(std::sqrt(Sum / double(Loudness)));
        // Passes between -19.4 and -17.4 dBFS, both ends excluded.
        QVERIFY2(std::abs(Rms + 18.4) < 1, qPrintable(QString("loudness %1 dBFS").arg(Rms)));
        // Faded in and out: no click at either end.
        QVERIFY(std::abs(S[0]) < 100 && std::abs(S[Samples - 1]) < 100);
        // The second sample from each end may be larger but is still bounded, so the sound has to
        // rise and fall gradually.
        QVERIFY(std::abs(S[1]) < 400 && std::abs(S[Samples - 2]) < 400);
    }
};

QTEST_MAIN(SoundFilesTest)
#include "sound_files_test.moc"
