// The window tests' watch of the QML loader's thread (TypeLoadWatch): it counts the types
// resolved on the loader's thread while the interface thread goes on, and none of those
// resolved while the interface thread waits for them.

#include "TypeLoadWatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Two files in a folder of their own, the first using the second: loading the first
// resolves the second, and the folder's types, on the loader's thread.
bool writeTypes(const QTemporaryDir &dir)
{
    const auto write = [&](const char *name, const QByteArray &text) {
        QFile file(dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    return write("Outer.qml", "import QtQml\nQtObject { property QtObject inner: Inner {} }\n")
           && write("Inner.qml", "import QtQml\nQtObject {}\n");
}

} // namespace

class TestTypeLoadWatch : public QObject
{
    Q_OBJECT
private slots:
    // The watch tells an interface thread on its way to waiting from one that runs on by
    // how long it runs while the watch looks (ranOnNs), so what it reads must keep up
    // with the thread: no step of the reading may run ahead of the wall clock by that
    // much (the two drift apart a little on a busy machine, up to some 0.7 ms here). Read
    // from /proc's schedstat, it stood still and then jumped by a scheduler tick's worth
    // (4 ms), and a thread that had run before the watch looked, then waited, seemed to
    // have run on.
    void runTimeKeepsUpWithTheInterfaceThread()
    {
        QQmlEngine engine;
        const TypeLoadWatch watch(engine);
        QElapsedTimer wall;
        wall.start();
        const qint64 first = watch.interfaceThreadRanNs();
        qint64 ran = first;
        qint64 at = wall.nsecsElapsed();
        qint64 worstLead = 0;
        // This thread runs all along, until it has had 20 ms of the processor.
        while (ran - first < 20'000'000 && wall.elapsed() < 5000) {
            const qint64 nowRan = watch.interfaceThreadRanNs();
            const qint64 nowAt = wall.nsecsElapsed();
            worstLead = std::max(worstLead, (nowRan - ran) - (nowAt - at));
            ran = nowRan;
            at = nowAt;
        }
        QVERIFY2(ran - first >= 20'000'000, "the reading does not follow the thread's running");
        QVERIFY2(worstLead < TypeLoadWatch::ranOnNs, qPrintable(QStringLiteral("a step of the reading ran %1 ms ahead of the clock")
                                                     .arg(worstLead / 1e6, 0, 'f', 2)));
    }

    // A type loaded synchronously is resolved while the interface thread waits: nothing
    // is counted. One loaded asynchronously is resolved while the interface thread goes
    // on with its events: it is.
    void countsOnlyTypesLoadedBesideTheInterfaceThread()
    {
        for (const auto mode : {QQmlComponent::PreferSynchronous, QQmlComponent::Asynchronous}) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid() && writeTypes(dir));
            QQmlEngine engine;
            const TypeLoadWatch watch(engine);
            QQmlComponent component(&engine, QUrl::fromLocalFile(dir.filePath(QStringLiteral("Outer.qml"))), mode);
            QTRY_VERIFY(!component.isLoading());
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            if (mode == QQmlComponent::PreferSynchronous)
                QVERIFY2(watch.loadedBeside().isEmpty(), qPrintable(watch.loadedBeside().join(u'\n')));
            else
                QVERIFY(!watch.loadedBeside().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestTypeLoadWatch)
#include "tst_type_load_watch.moc"
