// Start-up time and peak memory of RI-Razave against two bare Qt programs,
// on the offscreen platform and on X11, side by side in one run. A run's
// start-up time runs from spawning the process to the moment its first
// window has been drawn, its memory is the peak resident set size. The CPU
// time (user and system) of the same runs is printed too: on a busy machine
// it varies far less than the wall-clock time.
//   startup_bench <start_razave> <start_bare> [runs, default 15]
// The two references are start_bare with as many plain labels per window as
// our windows hold widgets (labels only), and start_bare with the same
// numbers of the same kinds of plain Qt controls (controls). X11 needs a
// display (DISPLAY, e.g. under xvfb-run); without one only offscreen runs.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The limits the program is held to, against the labels-only reference.
constexpr double ZeitGrenze = 1.25;
constexpr double SpeicherGrenze = 1.15;

struct Lauf {
    double ms = 0;
    double cpu = 0;
    double mb = 0;
    std::string ausgabe;
};

long long Jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The environment with QT_QPA_PLATFORM set to `plattform`.
std::vector<std::string> Umgebung(const std::string& plattform)
{
    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) umgebung.emplace_back(*e);
    umgebung.push_back("QT_QPA_PLATFORM=" + plattform);
    return umgebung;
}

Lauf Starte(const std::vector<std::string>& befehl, const std::vector<std::string>& umgebung)
{
    int rohr[2];
    if (pipe(rohr) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::vector<char*> argumente, env;
    for (const std::string& s : befehl) argumente.push_back(const_cast<char*>(s.c_str()));
    argumente.push_back(nullptr);
    for (const std::string& s : umgebung) env.push_back(const_cast<char*>(s.c_str()));
    env.push_back(nullptr);

    const long long start = Jetzt();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argumente[0], &aktionen, nullptr, argumente.data(), env.data());
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        throw std::runtime_error("cannot start " + befehl[0]);
    }

    Lauf lauf;
    char puffer[4096];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        lauf.ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    wait4(pid, &status, 0, &verbrauch);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(befehl[0] + " failed");

    const auto stelle = lauf.ausgabe.find("gezeichnet ");
    if (stelle == std::string::npos) throw std::runtime_error(befehl[0] + " drew nothing");
    lauf.ms = static_cast<double>(std::atoll(lauf.ausgabe.c_str() + stelle + 11) - start) / 1e6;
    lauf.mb = static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
    const auto millis = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    lauf.cpu = millis(verbrauch.ru_utime) + millis(verbrauch.ru_stime);
    return lauf;
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

constexpr std::size_t Programme = 3;  // RI-Razave, labels only, controls
const char* const Namen[Programme] = {"RI-Razave", "bare Qt, labels", "bare Qt, controls"};

struct Messung {
    std::string plattform;
    std::array<std::vector<double>, Programme> zeit, cpu, speicher;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <start_razave> <start_bare> [runs]\n", argv[0]);
        return 2;
    }
    const int laeufe = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::vector<Messung> messungen{{"offscreen", {}, {}, {}}};
    if (const char* anzeige = std::getenv("DISPLAY"); anzeige != nullptr && *anzeige != '\0') {
        messungen.push_back({"xcb", {}, {}, {}});
    } else {
        std::printf("no DISPLAY: X11 (xcb) left out; run under xvfb-run for both platforms\n");
    }
    try {
        // What our windows hold, for the two references.
        std::array<std::vector<std::string>, Programme> befehle = {
            std::vector<std::string>{argv[1]}, std::vector<std::string>{argv[2]}, std::vector<std::string>{argv[2]}};
        std::istringstream zeilen(Starte({argv[1], "--zaehle"}, Umgebung("offscreen")).ausgabe);
        std::string wort, name, arten;
        long long gesamt = 0;
        std::printf("widgets per window:");
        while (zeilen >> wort) {
            if (wort != "fenster") continue;
            long long anzahl = 0;
            zeilen >> name >> anzahl >> arten;
            befehle[1].push_back(std::to_string(anzahl));
            befehle[2].push_back(arten);
            gesamt += anzahl;
            std::printf(" %s %lld", name.c_str(), anzahl);
        }
        std::printf(" (%lld in all)\n", gesamt);

        for (Messung& m : messungen) {
            const auto umgebung = Umgebung(m.plattform);
            for (const auto& befehl : befehle) Starte(befehl, umgebung);  // warm the file cache
        }
        for (int i = 0; i < laeufe; ++i) {
            // Rotate the order so that a slow spell hits all alike.
            for (Messung& m : messungen) {
                const auto umgebung = Umgebung(m.plattform);
                for (std::size_t j = 0; j < Programme; ++j) {
                    const std::size_t p = (j + static_cast<std::size_t>(i)) % Programme;
                    const Lauf lauf = Starte(befehle[p], umgebung);
                    m.zeit[p].push_back(lauf.ms);
                    m.cpu[p].push_back(lauf.cpu);
                    m.speicher[p].push_back(lauf.mb);
                }
            }
        }

        std::printf("\n%d runs each, medians\n", laeufe);
        std::printf("  %-10s %-20s %10s %10s %12s\n", "platform", "", "start ms", "CPU ms", "peak RSS MB");
        bool innerhalb = true;
        for (const Messung& m : messungen) {
            double t[Programme], c[Programme], s[Programme];
            for (std::size_t p = 0; p < Programme; ++p) {
                t[p] = Median(m.zeit[p]);
                c[p] = Median(m.cpu[p]);
                s[p] = Median(m.speicher[p]);
                std::printf("  %-10s %-20s %10.1f %10.1f %12.1f\n", p == 0 ? m.plattform.c_str() : "", Namen[p], t[p],
                            c[p], s[p]);
            }
            std::printf("  %-10s %-20s %10.2f %10.2f %12.2f\n", "", "ratio to labels", t[0] / t[1], c[0] / c[1],
                        s[0] / s[1]);
            std::printf("  %-10s %-20s %10.2f %10.2f %12.2f\n", "", "ratio to controls", t[0] / t[2], c[0] / c[2],
                        s[0] / s[2]);
            innerhalb = innerhalb && t[0] / t[1] <= ZeitGrenze && s[0] / s[1] <= SpeicherGrenze;
        }
        std::printf("limits against the labels-only program: start %.2fx, memory %.2fx: %s\n", ZeitGrenze,
                    SpeicherGrenze, innerhalb ? "within" : "over");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
