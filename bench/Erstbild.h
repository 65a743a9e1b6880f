#pragma once

// Ends a start-up probe at the moment its first window has been drawn: the
// first paint event of that window schedules a zero timer, which runs once the
// paint has been flushed to the screen (or the offscreen buffer). The timer
// prints the CLOCK_MONOTONIC time in nanoseconds and leaves at once, without
// tearing anything down, so only the start sequence is measured. With
// RAZAVE_SMAPS=<file> set it first copies /proc/self/smaps into that file,
// to see where the resident memory lies (bench/speicher.py sums it up).

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

class Erstbild : public QObject {
public:
    // `fenster` names the window to wait for (it may not exist yet when the
    // filter is installed); `vorEnde` may print more before leaving.
    Erstbild(std::function<QWidget*()> fenster, std::function<void()> vorEnde = {})
        : fenster_(std::move(fenster)), vorEnde_(std::move(vorEnde))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || gesehen_ || !objekt->isWidgetType()) return false;
        QWidget* ziel = fenster_();
        if (ziel == nullptr || static_cast<QWidget*>(objekt)->window() != ziel) return false;
        gesehen_ = true;
        QTimer::singleShot(0, [this] {
            timespec jetzt{};
            clock_gettime(CLOCK_MONOTONIC, &jetzt);
            std::printf("gezeichnet %lld\n", static_cast<long long>(jetzt.tv_sec) * 1000000000LL + jetzt.tv_nsec);
            if (vorEnde_) vorEnde_();
            if (const QByteArray ziel = qgetenv("RAZAVE_SMAPS"); !ziel.isEmpty()) {
                QFile quelle(QStringLiteral("/proc/self/smaps"));
                QFile datei(QString::fromLocal8Bit(ziel));
                if (quelle.open(QIODevice::ReadOnly) && datei.open(QIODevice::WriteOnly)) datei.write(quelle.readAll());
            }
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

private:
    std::function<QWidget*()> fenster_;
    std::function<void()> vorEnde_;
    bool gesehen_ = false;
};
