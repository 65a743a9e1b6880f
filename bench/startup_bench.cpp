// Start-up time and peak memory of RI-Razave against the bare Qt program.
// Both are started in turn; a run's start-up time runs from spawning the
// process to the moment its first window has been drawn, its memory is the
// peak resident set size. Prints the medians and the ratios.
//   startup_bench <start_razave> <start_bare> [runs, default 15]
// The platform is whatever QT_QPA_PLATFORM says (offscreen, or xcb under Xvfb).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

struct Lauf {
    double ms = 0;
    double mb = 0;
    std::string ausgabe;
};

long long Jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

Lauf Starte(const std::vector<std::string>& befehl)
{
    int rohr[2];
    if (pipe(rohr) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::vector<char*> argumente;
    for (const std::string& s : befehl) argumente.push_back(const_cast<char*>(s.c_str()));
    argumente.push_back(nullptr);

    const long long start = Jetzt();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argumente[0], &aktionen, nullptr, argumente.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) throw std::runtime_error("cannot start " + befehl[0]);

    Lauf lauf;
    char puffer[4096];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) lauf.ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    wait4(pid, &status, 0, &verbrauch);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(befehl[0] + " failed");

    const auto stelle = lauf.ausgabe.find("gezeichnet ");
    if (stelle == std::string::npos) throw std::runtime_error(befehl[0] + " drew nothing");
    lauf.ms = static_cast<double>(std::atoll(lauf.ausgabe.c_str() + stelle + 11) - start) / 1e6;
    lauf.mb = static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
    return lauf;
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <start_razave> <start_bare> [runs]\n", argv[0]);
        return 2;
    }
    const int laeufe = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    try {
        // The bare program gets as many widgets per window as ours hold.
        std::vector<std::string> bare = {argv[2]};
        std::istringstream zeilen(Starte({argv[1], "--zaehle"}).ausgabe);
        std::string wort, name;
        long long gesamt = 0;
        std::printf("widgets per window:");
        while (zeilen >> wort) {
            if (wort != "fenster") continue;
            long long anzahl = 0;
            zeilen >> name >> anzahl;
            bare.push_back(std::to_string(anzahl));
            gesamt += anzahl;
            std::printf(" %s %lld", name.c_str(), anzahl);
        }
        std::printf(" (%lld in all)\n", gesamt);

        Starte({argv[1]});  // warm the file cache for both
        Starte(bare);
        std::vector<double> zeitR, zeitB, speicherR, speicherB;
        for (int i = 0; i < laeufe; ++i) {
            // Alternate the order so that a slow spell hits both alike.
            const bool razaveZuerst = i % 2 == 0;
            const Lauf a = Starte(razaveZuerst ? std::vector<std::string>{argv[1]} : bare);
            const Lauf b = Starte(razaveZuerst ? bare : std::vector<std::string>{argv[1]});
            const Lauf& r = razaveZuerst ? a : b;
            const Lauf& q = razaveZuerst ? b : a;
            zeitR.push_back(r.ms);
            speicherR.push_back(r.mb);
            zeitB.push_back(q.ms);
            speicherB.push_back(q.mb);
        }
        const double tR = Median(zeitR), tB = Median(zeitB), mR = Median(speicherR), mB = Median(speicherB);
        std::printf("platform %s, %d runs each, medians\n", plattform ? plattform : "(default)", laeufe);
        std::printf("  %-10s %10s %12s\n", "", "start ms", "peak RSS MB");
        std::printf("  %-10s %10.1f %12.1f\n", "RI-Razave", tR, mR);
        std::printf("  %-10s %10.1f %12.1f\n", "bare Qt", tB, mB);
        std::printf("  %-10s %10.2f %12.2f\n", "ratio", tR / tB, mR / mB);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
