#include "app/Start.h"

#include "platform/Forms.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
#endif

// Without a screen, Qt aborts with a hint to reinstall the program. On X11 and
// Wayland systems a missing DISPLAY and WAYLAND_DISPLAY is the usual cause,
// unless a platform plugin was named explicitly.
bool ScreenMissing(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return false;
    }
    return true;
#else
    (void)argc;
    (void)argv;
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    if (ScreenMissing(argc, argv)) {
        std::fputs("ri-razave: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt), "
                   "bitte in einer grafischen Sitzung starten. / No screen found (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set), please start it in a graphical session.\n",
                   stderr);
        return 1;
    }
    TQtApplication qt(argc, argv);
    // Ties the windows to the desktop entry (menu icon, task bar grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rirazave.RIRazave"));
    return StarteProgramm();
}
