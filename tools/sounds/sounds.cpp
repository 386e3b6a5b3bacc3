// Makes the game's sounds, as 16-bit PCM WAV files, mono, 48 kHz:
//     sounds FOLDER
// vlozenie.wav  the stone pushed in: a short wooden knock;
// rada1.wav ... rada5.wav  a run removed: a bell, a step higher for each
//               run that follows in the same turn;
// vyhra.wav     the win: a rising arpeggio that rings out.
// Every sound fades in and out (no click), is as loud as the others, and
// peaks below -3 dBFS. The same program makes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 48000;
constexpr double PI = 3.14159265358979323846;
// The loudness every sound is brought to (RMS over its first 150 ms), and
// the peak none may pass.
constexpr double LOUDNESS = 0.12;
constexpr double PEAK = 0.6;

using TWave = std::vector<double>;

// Its own noise, the same everywhere.
struct TNoise {
    uint32_t State = 12345;
    double Next()
    {
        State = State * 1664525u + 1013904223u;
        return double(State >> 8) / double(1u << 24) * 2 - 1;
    }
};

// A tone of Frequency that dies away over Decay seconds, from At on.
void Ring(TWave& W, double At, double Frequency, double Amplitude, double Decay)
{
    for (size_t I = size_t(At * RATE); I < W.size(); ++I) {
        const double T = double(I) / RATE - At;
        W[I] += Amplitude * std::exp(-T / Decay) * std::sin(2 * PI * Frequency * T);
    }
}

// A bell: a tone and its partials, the higher ones dying faster.
void Bell(TWave& W, double At, double Frequency, double Amplitude, double Decay)
{
    Ring(W, At, Frequency, Amplitude, Decay);
    Ring(W, At, 2 * Frequency, Amplitude * 0.45, Decay * 0.6);
    Ring(W, At, 3 * Frequency, Amplitude * 0.2, Decay * 0.4);
    Ring(W, At, 4.2 * Frequency, Amplitude * 0.08, Decay * 0.25);
}

// Raised-cosine fades at both ends.
void Fade(TWave& W, double In, double Out)
{
    const size_t N = W.size(), I = size_t(In * RATE), O = size_t(Out * RATE);
    for (size_t K = 0; K < I && K < N; ++K)
        W[K] *= 0.5 - 0.5 * std::cos(PI * double(K) / double(I));
    for (size_t K = 0; K < O && K < N; ++K)
        W[N - 1 - K] *= 0.5 - 0.5 * std::cos(PI * double(K) / double(O));
}

// All at one loudness, none too loud.
void Level(TWave& W)
{
    const size_t N = std::min(W.size(), size_t(0.15 * RATE));
    double Sum = 0, Peak = 0;
    for (size_t K = 0; K < N; ++K)
        Sum += W[K] * W[K];
    double Gain = LOUDNESS / std::sqrt(Sum / double(N));
    for (const double X : W)
        Peak = std::max(Peak, std::abs(X));
    Gain = std::min(Gain, PEAK / Peak);
    for (double& X : W)
        X *= Gain;
}

TWave Push()
{
    TWave W(size_t(0.16 * RATE));
    // A knock: a low tone that falls in pitch, and a short burst of noise.
    double Phase = 0;
    TNoise Noise;
    double Smooth = 0;
    for (size_t I = 0; I < W.size(); ++I) {
        const double T = double(I) / RATE;
        Phase += 2 * PI * (110 + 90 * std::exp(-T / 0.02)) / RATE;
        Smooth += 0.25 * (Noise.Next() - Smooth);
        W[I] = std::exp(-T / 0.035) * std::sin(Phase) + 0.5 * std::exp(-T / 0.006) * Smooth;
    }
    Fade(W, 0.002, 0.03);
    Level(W);
    return W;
}

TWave Run(int Step)
{
    TWave W(size_t(0.55 * RATE));
    // From C6 up by fourths, so that a cascade climbs.
    const double Frequency = 1046.5 * std::pow(2.0, (Step - 1) * 5 / 12.0);
    Bell(W, 0, Frequency, 1, 0.16);
    Bell(W, 0.06, Frequency * 1.5, 0.5, 0.12);
    Fade(W, 0.003, 0.08);
    Level(W);
    return W;
}

TWave Win()
{
    TWave W(size_t(1.8 * RATE));
    const double Notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int K = 0; K < 4; ++K)
        Bell(W, 0.14 * K, Notes[K], 1, K == 3 ? 0.45 : 0.3);
    Bell(W, 0.56, 1318.5, 0.35, 0.4);
    Fade(W, 0.003, 0.3);
    Level(W);
    return W;
}

void Put16(std::string& Out, uint32_t V)
{
    Out += char(V & 0xff);
    Out += char(V >> 8 & 0xff);
}
void Put32(std::string& Out, uint32_t V)
{
    Put16(Out, V & 0xffff);
    Put16(Out, V >> 16);
}

bool Write(const std::string& Path, const TWave& W)
{
    std::string Data;
    for (const double X : W) {
        const long S = std::lround(std::clamp(X, -1.0, 1.0) * 32767);
        Put16(Data, uint32_t(uint16_t(int16_t(S))));
    }
    std::string File = "RIFF";
    Put32(File, uint32_t(36 + Data.size()));
    File += "WAVEfmt ";
    Put32(File, 16);
    Put16(File, 1); // PCM
    Put16(File, 1); // mono
    Put32(File, RATE);
    Put32(File, RATE * 2);
    Put16(File, 2);
    Put16(File, 16);
    File += "data";
    Put32(File, uint32_t(Data.size()));
    File += Data;
    std::FILE* F = std::fopen(Path.c_str(), "wb");
    if (!F)
        return false;
    const bool Ok = std::fwrite(File.data(), 1, File.size(), F) == File.size();
    return std::fclose(F) == 0 && Ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sounds FOLDER\n");
        return 2;
    }
    const std::string Folder = argv[1];
    bool Ok = Write(Folder + "/vlozenie.wav", Push()) && Write(Folder + "/vyhra.wav", Win());
    for (int Step = 1; Step <= 5; ++Step)
        Ok = Ok && Write(Folder + "/rada" + std::to_string(Step) + ".wav", Run(Step));
    if (!Ok)
        std::fprintf(stderr, "sounds: cannot write into %s\n", Folder.c_str());
    return Ok ? 0 : 1;
}
