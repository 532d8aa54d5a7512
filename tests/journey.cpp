// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journey.h"

#include "real_desktop.h"
#include "ui/modal_message_box.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int tickMs = 15;
// Slow enough for the window manager and the sanitized build to keep up.
constexpr char keyDelayMs[] = "40";

} // namespace

Journey::Journey(int stepTimeoutMs)
    : stepTimeoutMs(stepTimeoutMs)
{
    clock.setInterval(tickMs);
    connect(&clock, &QTimer::timeout, this, &Journey::tick);
}

Journey::~Journey()
{
    toSend.clear();
    if (sending && sending->state() != QProcess::NotRunning) {
        sending->kill();
        sending->waitForFinished(patienceMs);
    }
}

Journey& Journey::step(const QString& what, Act act, Check until)
{
    steps.push_back({what, std::move(act), std::move(until)});
    return *this;
}

Journey& Journey::expect(const QString& what, Check until)
{
    return step(what, nullptr, std::move(until));
}

void Journey::keys(const QStringList& names)
{
    xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QLatin1String(keyDelayMs)} +
        names);
}

void Journey::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QLatin1String(keyDelayMs), text});
}

void Journey::click(const QWidget* control)
{
    clickAt(control, control->rect().center());
}

void Journey::clickAt(const QWidget* control, QPoint local)
{
    clickWhere([control = QPointer<const QWidget>(control), local]() -> std::optional<QPoint> {
        if (!control || !control->isVisible())
            return std::nullopt;
        return RealDesktop::onScreen(control, local);
    });
}

void Journey::clickWhere(Aim aim)
{
    send({{}, std::move(aim)});
}

void Journey::xdotool(const QStringList& arguments)
{
    send({arguments, nullptr});
}

void Journey::send(Sending next)
{
    toSend.push_back(std::move(next));
    sendNext();
}

// However long a busy machine takes to start the tool, no key overtakes
// another and none is dropped. A click waits for its windows; the clock
// looks again at every tick.
void Journey::sendNext()
{
    if (toSend.empty() || (sending && sending->state() != QProcess::NotRunning))
        return;
    QStringList arguments = toSend.front().arguments;
    if (const Aim aim = toSend.front().aim) {
        if (!everyWindowPlaced())
            return;
        const std::optional<QPoint> at = aim();
        toSend.pop_front();
        // The next click looks at the windows afresh, twice.
        lastLook.clear();
        if (!at) {
            sendNext();
            return;
        }
        arguments = {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                     QString::number(at->x()),    QString::number(at->y()),
                     QStringLiteral("click"),     QStringLiteral("1")};
    } else {
        toSend.pop_front();
    }
    if (sending)
        sending->deleteLater();
    sending = new QProcess(this);
    connect(sending, &QProcess::finished, this, &Journey::sendNext);
    connect(sending, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("xdotool did not start (install xdotool; make test does)"));
    });
    sending->start(QStringLiteral("xdotool"), arguments);
}

bool Journey::keysSent() const
{
    return toSend.empty() && (!sending || sending->state() == QProcess::NotRunning);
}

// Every window of the program that Qt shows stands where the program put it,
// as the X server shows it, and stood so at the look before: a window the
// window manager is still framing, or moving where the program asked, shows
// as a difference between the two, and a window that moves again as one
// between two looks.
bool Journey::everyWindowPlaced()
{
    QHash<QString, QString> look;
    QStringList notYet;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const RealDesktop::Placement seen = RealDesktop::placementOf(window);
        const QString name =
            window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
        const QString id = RealDesktop::idOf(window);
        const QRect put = window->frameGeometry();
        const QString where =
            QStringLiteral("%1 at %2,%3 %4x%5 framed %6,%7 %8x%9%10")
                .arg(name)
                .arg(seen.inside.x())
                .arg(seen.inside.y())
                .arg(seen.inside.width())
                .arg(seen.inside.height())
                .arg(seen.framed().x())
                .arg(seen.framed().y())
                .arg(seen.framed().width())
                .arg(seen.framed().height())
                .arg(seen.viewable ? QString() : QStringLiteral(", not viewable"));
        look.insert(id, where);
        if (!RealDesktop::standsWherePut(window, seen))
            notYet << QStringLiteral("%1, put at %2,%3 %4x%5 framed %6,%7 %8x%9")
                          .arg(where)
                          .arg(window->geometry().x())
                          .arg(window->geometry().y())
                          .arg(window->width())
                          .arg(window->height())
                          .arg(put.x())
                          .arg(put.y())
                          .arg(put.width())
                          .arg(put.height());
        else if (lastLook.value(id) != where)
            notYet << where + QStringLiteral(", just now");
    }
    lastLook = look;
    unplaced = notYet;
    return notYet.isEmpty();
}

bool Journey::run()
{
    QEventLoop loop;
    running = &loop;
    clock.start();
    loop.exec();
    clock.stop();
    running = nullptr;
    return failed.isEmpty();
}

void Journey::tick()
{
    lookAtTheOpenBox();
    if (over) {
        // A failed journey may leave boxes open: answer them, so that the
        // loops they run return and the test can report.
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            box->done(0);
            return;
        }
        if (running)
            running->quit();
        return;
    }
    if (next == steps.size()) {
        over = true;
        return;
    }
    Step& current = steps[next];
    if (!acted) {
        acted = true;
        stepDeadline.setRemainingTime(stepTimeoutMs);
        if (current.act)
            current.act(*this);
        return;
    }
    sendNext();
    const bool sent = keysSent();
    if (sent && current.until()) {
        ++next;
        acted = false;
        return;
    }
    if (!stepDeadline.hasExpired())
        return;
    if (sent)
        fail(QStringLiteral("not on screen in time"));
    else if (!toSend.empty() && toSend.front().aim &&
             (!sending || sending->state() == QProcess::NotRunning))
        fail(QStringLiteral("a click not aimed: windows not where the program put them (%1)")
                 .arg(unplaced.join(QStringLiteral("; "))));
    else
        fail(QStringLiteral("keys not sent"));
}

void Journey::lookAtTheOpenBox()
{
    // A box is judged as the learner sees it: once the window system shows
    // it. Before that, a window manager may still be telling the toolkit of
    // sizes the window had on its way, from the moment it was made (100 px
    // wide) to the size the box asked for before it was mapped.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
        return;
    const int needed = messageBoxWidthForTitle(box->windowTitle());
    if (box->width() < needed) {
        const QString seen = QStringLiteral("\"%1\": %2 px, needs %3")
                                 .arg(box->windowTitle())
                                 .arg(box->width())
                                 .arg(needed);
        if (!narrow.contains(seen))
            narrow << seen;
    }
}

void Journey::fail(const QString& why)
{
    if (over)
        return;
    failed = QStringLiteral("step %1 \"%2\": %3 (active window \"%4\", focus on %5)")
                 .arg(next + 1)
                 .arg(next < steps.size() ? steps[next].what : QStringLiteral("the end"), why,
                      activeWindowTitle(),
                      QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QStringLiteral("nothing"));
    over = true;
}

QString activeWindowTitle()
{
    QString name = RealDesktop::tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"),
                                                                 QStringLiteral("getwindowname")});
    if (name.endsWith(u'\n'))
        name.chop(1);
    return name;
}

bool boxOnScreen(const QString& title)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->windowTitle() == title && activeWindowTitle() == title;
}

QString throughAccentKeys(const QString& text)
{
    static const QList<std::pair<QChar, QChar>> keyOf{
        {u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ó', u'\\'},
        {u'ú', u'/'},  {u'ñ', u'['}, {u'¡', u'@'}, {u'¿', u'#'},
    };
    QString typed = text;
    for (const auto& [letter, key] : keyOf)
        typed.replace(letter, key);
    return typed;
}
