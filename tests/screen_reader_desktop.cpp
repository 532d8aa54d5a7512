// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_reader_desktop.h"

#include "heard_as_words.h"
#include "patience.h"
#include "real_desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

QString SpeechLog::waitFor(const std::function<bool(const QString&)>& matches, const QString& what,
                           int patience)
{
    const QDeadlineTimer deadline(patience);
    while (true) {
        readMore();
        for (qsizetype at = taken; at < heard.size(); ++at) {
            if (matches(heard[at])) {
                taken = at + 1;
                return heard[at];
            }
        }
        if (deadline.hasExpired())
            break;
        QTest::qWait(20);
    }
    failure = QStringLiteral("Orca did not say %1; it said: %2")
                  .arg(what, heard.mid(taken).join(QStringLiteral(" | ")));
    return {};
}

QStringList SpeechLog::heardWithMarks()
{
    readMore();
    QStringList withMarks;
    // A key echoed as the character it types is the learner's own.
    for (; checkedForMarks < heard.size(); ++checkedForMarks)
        if (const QString said = heard[checkedForMarks].trimmed();
            said.size() > 1 && !isSpokenAsWords(said))
            withMarks << heard[checkedForMarks];
    return withMarks;
}

QString SpeechLog::waitForExactly(const QString& utterance)
{
    return waitFor([&](const QString& said) { return said == utterance; },
                   QLatin1Char('"') + utterance + QLatin1Char('"'));
}

QString SpeechLog::waitForStart(const QString& start)
{
    return waitFor([&](const QString& said) { return said.startsWith(start); },
                   QStringLiteral("something starting \"%1\"").arg(start));
}

void SpeechLog::readMore()
{
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return;
    pending += QString::fromUtf8(file.readAll());
    // An utterance is whole once its closing quote and the voice after
    // it are there; the rest waits for more of the file.
    static const QRegularExpression utterance(
        QStringLiteral("SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)? ?\\{[^\\n]*\\n"),
        QRegularExpression::DotMatchesEverythingOption);
    qsizetype consumed = 0;
    for (const QRegularExpressionMatch& m : utterance.globalMatch(pending)) {
        heard << m.captured(1);
        consumed = m.capturedEnd();
    }
    pending.remove(0, consumed);
}

const QString mainMenuFrame =
    QStringLiteral("ZOArcicios gramaticales, Unidades 5 a 11, pronombres frame.");

namespace {

// The listener's own folders, so that nothing of the machine's user is read
// or written, and this process pointed at them; the error is empty when all
// are there.
QString makeFolders(const QDir& root)
{
    for (const char* folder : {"home", "run", "config/speech-dispatcher", "data", "cache"})
        root.mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    // Speech needs a sound device to play to, or the speech server never
    // answers the screen reader: a null device in a private configuration.
    QFile sound(root.filePath(QStringLiteral("home/.asoundrc")));
    if (!sound.open(QIODevice::WriteOnly) || sound.write("pcm.!default { type null }\n") < 0)
        return QStringLiteral("cannot write the sound configuration");
    QFile speechServer(root.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
    if (!speechServer.open(QIODevice::WriteOnly) ||
        speechServer.write("AudioOutputMethod \"alsa\"\n"
                           "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                           "DefaultModule espeak-ng\n") < 0)
        return QStringLiteral("cannot write the speech server's configuration");
    return {};
}

// The ways of making a PID namespace with its own /proc, tried in turn: for
// root, the namespace alone; for another user, inside a user namespace of
// their own too, as the same user where util-linux maps one so (from 2.38),
// else as its root. The namespace's first process ends when unshare is killed.
const QStringList namespaceWays[] = {
    {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
     QStringLiteral("--kill-child")},
    {QStringLiteral("--user"), QStringLiteral("--map-current-user"), QStringLiteral("--pid"),
     QStringLiteral("--fork"), QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")},
    {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--pid"),
     QStringLiteral("--fork"), QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")},
};

// The first way that makes a namespace here; none, and in *why what unshare
// said, where none does.
QStringList namespaceWay(QString* why)
{
    QStringList refusals;
    for (const QStringList& way : namespaceWays) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral("unshare"), way + QStringList{QStringLiteral("true")});
        if (!probe.waitForStarted(patienceMs)) {
            *why = QStringLiteral("unshare was not found: install util-linux");
            return {};
        }
        if (probe.waitForFinished(patienceMs) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return way;
        refusals << QString::fromLocal8Bit(probe.readAll()).trimmed();
    }
    refusals.removeDuplicates();
    *why = refusals.join(QStringLiteral("; "));
    return {};
}

// What the suite cannot do without a namespace, naming the Orca that runs for
// this user, as Orca itself finds it, if one does.
QString noNamespace(const QString& why)
{
    const QString help =
        QStringLiteral("Run the tests as root, or as a user who may create user namespaces "
                       "(on Debian: sysctl kernel.unprivileged_userns_clone=1). unshare said: ") +
        why;
    const QStringList orcas =
        RealDesktop::tool(QStringLiteral("pgrep"), {QStringLiteral("-u"), QString::number(getuid()),
                                                    QStringLiteral("-x"), QStringLiteral("orca")})
            .split(u'\n', Qt::SkipEmptyParts);
    if (!orcas.isEmpty())
        return QStringLiteral("Orca (pid %1) is running for this user, and Orca allows one per "
                              "user: the suite's own Orca runs beside it only in a PID namespace "
                              "of its own, which this machine does not give the suite. ")
                   .arg(orcas.join(QStringLiteral(", "))) +
               help;
    return QStringLiteral("The suite runs its own Orca in a PID namespace of its own, so that it "
                          "never meets a user's Orca, and this machine does not give it one. ") +
           help;
}

} // namespace

ScreenReaderDesktop::ScreenReaderDesktop() = default;

ScreenReaderDesktop::~ScreenReaderDesktop()
{
    stop();
}

QString ScreenReaderDesktop::start(SpeechLog& speech, const QString& program)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/orca")))
        return QStringLiteral("Orca is not installed: install orca, speech-dispatcher and "
                              "speech-dispatcher-espeak-ng (make test does)");
    QString why;
    const QStringList way = namespaceWay(&why);
    if (way.isEmpty())
        return noNamespace(why);
    if (!scratch.isValid())
        return QStringLiteral("no scratch folder");
    if (const QString error = makeFolders(QDir(scratch.path())); !error.isEmpty())
        return error;
    if (const QString error = RealDesktop::start(); !error.isEmpty())
        return error;

    const QString log = scratch.filePath(QStringLiteral("orca.log"));
    QStringList arguments = way;
    arguments << QStringLiteral("/bin/sh")
              << QStringLiteral(ZOA_TESTS_DIR "/screen_reader_session.sh") << log;
    if (!program.isEmpty())
        arguments << program;
    session = std::make_unique<QProcess>();
    // What Orca, its servers and the program print goes to a file of the
    // desktop: read only when Orca does not come up, and never a pipe that
    // fills while the test is not reading it.
    const QString output = scratch.filePath(QStringLiteral("session.log"));
    session->setProcessChannelMode(QProcess::MergedChannels);
    session->setStandardOutputFile(output);
    // unshare leads a process group of its own, which the processes of the
    // namespace keep unless they leave it. It dies with the test, and the
    // namespace's first process with it (--kill-child): by SIGKILL, as it
    // ignores SIGTERM while it waits for that process.
    session->setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    session->start(QStringLiteral("unshare"), arguments);
    speech.open(log);
    if (!session->waitForStarted(patienceMs) ||
        speech.waitForExactly(QStringLiteral("Screen reader on.")).isEmpty()) {
        QFile printed(output);
        printed.open(QIODevice::ReadOnly);
        return QStringLiteral("Orca did not start in its namespace: ") + speech.failure +
               QStringLiteral("; it printed: ") + QString::fromLocal8Bit(printed.readAll());
    }
    if (!program.isEmpty() &&
        (session->write("start\n") < 0 || !session->waitForBytesWritten(patienceMs)))
        return QStringLiteral("could not tell the namespace to start the program");
    return {};
}

QString ScreenReaderDesktop::startOrca(SpeechLog& speech)
{
    return start(speech, {});
}

QString ScreenReaderDesktop::startWithTheProgram(SpeechLog& speech)
{
    if (const QString error =
            start(speech, QCoreApplication::applicationDirPath() + QStringLiteral("/zoa"));
        !error.isEmpty())
        return error;
    if (speech.waitForExactly(mainMenuFrame).isEmpty())
        return QStringLiteral("the main menu was not read: ") + speech.failure;
    return {};
}

bool ScreenReaderDesktop::isRunning()
{
    return session && !session->waitForFinished(0) && session->state() == QProcess::Running;
}

void ScreenReaderDesktop::stop()
{
    if (session && session->state() != QProcess::NotRunning) {
        // With a program, the namespace's first process ends at the end of its
        // input; with Orca alone, once Orca has quit, which SIGTERM asks of it.
        session->closeWriteChannel();
        ::kill(-pid_t(session->processId()), SIGTERM);
        if (!session->waitForFinished(5000)) {
            session->kill();
            session->waitForFinished(patienceMs);
        }
    }
    session.reset();
    RealDesktop::stop();
}
