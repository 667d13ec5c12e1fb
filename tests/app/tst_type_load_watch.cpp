// The window tests' watch of the QML loader's thread (TypeLoadWatch) tells an interface
// thread on its way to waiting for the loader from one that runs on by how long it runs
// while the watch looks: what it reads must keep up with the thread. Read from /proc's
// schedstat it stood still, then jumped by a scheduler tick (4 ms), and a thread that had
// run before the watch looked, then waited, seemed to have run on.

#include "TypeLoadWatch.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QtTest>

class TestTypeLoadWatch : public QObject
{
    Q_OBJECT
private slots:
    void runTimeKeepsUpWithTheInterfaceThread()
    {
        QQmlEngine engine;
        const TypeLoadWatch watch(engine);
        QElapsedTimer wall;
        wall.start();
        const qint64 first = watch.interfaceThreadRanNs();
        qint64 ran = first, at = 0, worstLead = 0;
        // This thread runs all along, until it has had 20 ms of the processor; no step
        // of the reading may run ahead of the wall clock by the watch's rule.
        while (ran - first < 20'000'000 && wall.elapsed() < 5000) {
            const qint64 nowRan = watch.interfaceThreadRanNs();
            const qint64 nowAt = wall.nsecsElapsed();
            worstLead = std::max(worstLead, (nowRan - ran) - (nowAt - at));
            ran = nowRan;
            at = nowAt;
        }
        QVERIFY(ran - first >= 20'000'000);
        QVERIFY2(worstLead < TypeLoadWatch::ranOnNs, qPrintable(QString::number(worstLead / 1e6) + QStringLiteral(" ms ahead")));
    }
};

QTEST_GUILESS_MAIN(TestTypeLoadWatch)
#include "tst_type_load_watch.moc"
