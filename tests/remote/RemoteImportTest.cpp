// The week taken from calendars on servers, through the entry window, against
// Radicale and small web servers on 127.0.0.1 (servers.py). Runs inside
// sandbox.sh; the tests share one keyring and one settings folder and run in
// the order written: the sign-in test leaves its password in the keyring for
// the one after it.
#include "entry/EntryWindow.h"

#include "ScriptedPlatform.h"
#include "entry/ChooseCalendarDialog.h"
#include "entry/ImportWeekDialog.h"
#include "entry/OpenAddressDialog.h"
#include "entry/SignInDialog.h"
#include "entry/TransferProgressDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sched.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <stdexcept>

using namespace entry;

namespace {

const QString RightPassword = QStringLiteral("right horse");

// Acts on the dialogs an import opens, in order, each found by its title once
// it is the active modal window. A dialog nobody expected is recorded and
// cancelled; the progress dialog may come and go unexpected.
class DialogScript : public QObject {
public:
    DialogScript()
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogScript::poll);
        m_poll.start(10);
    }
    void then(const QString& title, std::function<void(QDialog*)> act) { m_steps.push_back({title, std::move(act)}); }
    bool finished() const { return m_steps.empty(); }
    QStringList unexpected;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!m_steps.empty() && dialog->windowTitle() == m_steps.front().first) {
            const auto act = std::move(m_steps.front().second);
            m_steps.pop_front();
            act(dialog);
        } else if (dialog->windowTitle() != QLatin1String("Downloading Calendar")) {
            unexpected << dialog->windowTitle();
            dialog->reject();
        }
    }

    std::deque<std::pair<QString, std::function<void(QDialog*)>>> m_steps;
    QTimer m_poll;
};

void signIn(QDialog* dialog, const QString& password, bool remember = false)
{
    auto* signIn = static_cast<SignInDialog*>(dialog);
    signIn->userEdit->setText(QStringLiteral("alice"));
    signIn->passwordEdit->setText(password);
    signIn->rememberBox->setChecked(remember);
    QTest::keyClick(signIn->passwordEdit, Qt::Key_Return);
}

void takeWeek(QDialog* dialog) { QTest::keyClick(static_cast<ImportWeekDialog*>(dialog)->dateEdit, Qt::Key_Return); }

// The rows of the hostile servers' table: what the import does.
enum HostileKind { Fails, Imports, LongRealm, NoSessionBus };

// Records `dialog`'s title when it, or one of its buttons, reaches past the
// screen's available area.
void checkOnScreen(QDialog* dialog, QStringList& offscreen)
{
    const QRect area = dialog->screen()->availableGeometry();
    bool inside = area.contains(dialog->frameGeometry());
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        inside = inside && area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    if (!inside)
        offscreen << QStringLiteral("%1 %2x%3").arg(dialog->windowTitle()).arg(dialog->width()).arg(dialog->height());
}

// What this test program's environment carries, and so every process it
// starts, however far down: tells a bus this program started from those of
// other tests running beside it.
const QByteArray DaemonMark = "DORVANE_STARTED_BY=remote_import_tests-" + QByteArray::number(QCoreApplication::applicationPid());

// The processes of D-Bus buses and keyring daemons running now that this
// program started, by id.
QSet<qint64> busAndKeyringDaemons()
{
    QSet<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        QFile name(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!number || !name.open(QIODevice::ReadOnly))
            continue;
        const QByteArray command = name.readAll().trimmed();
        if (command != "dbus-daemon" && command != "dbus-launch" && !command.startsWith("gnome-keyring"))
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(DaemonMark))
            found.insert(id);
    }
    return found;
}

}  // namespace

class RemoteImportTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QProcess m_servers;
    QJsonObject m_ports;
    ScriptedMessageBoxes* m_boxes = nullptr;
    EntryWindow* m_form = nullptr;

    QString address(const char* server, const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(QLatin1String(server) == QLatin1String("http") || QLatin1String(server) == QLatin1String("caldav")
                     ? "http"
                     : "https")
            .arg(m_ports.value(QLatin1String(server)).toInt())
            .arg(path);
    }

    QStringList weekLines() const
    {
        QStringList lines{m_form->weekTitle()};
        for (int page = 0; page < week::DayPageCount; ++page)
            for (int row = 0; row < week::RowCount; ++row)
                lines << (m_form->dayStore(page) ? m_form->dayStore(page)->entryLine(row) : QString());
        return lines;
    }

    // What the import left in the week, beside its messages.
    void expectUntouched()
    {
        QCOMPARE(m_form->weekTitle(), QString("My week"));
        QCOMPARE(m_form->dayStore(0)->name(1), QString());
        QVERIFY(!m_form->busy());
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DORVANE_TEST_PKI"))
            QSKIP("runs only inside sandbox.sh");
        const QList<QByteArray> mark = DaemonMark.split('=');
        qputenv(mark[0].constData(), mark[1]);
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_servers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_servers.start(QStringLiteral("python3"), {SERVERS_SCRIPT, m_work.path(), CALENDAR_DATA});
        QVERIFY(m_servers.waitForReadyRead(30'000));
        m_ports = QJsonDocument::fromJson(m_servers.readLine()).object();
        QVERIFY(m_ports.contains("caldav"));
    }

    void cleanupTestCase()
    {
        m_servers.closeWriteChannel();
        m_servers.waitForFinished(10'000);
    }

    void init()
    {
        m_boxes = new ScriptedMessageBoxes;
        m_form = new EntryWindow;
        m_form->today = [] { return QDate(2026, 12, 9); };
        m_form->remoteTimeouts = {2'000, 1'000};
        m_form->saveDayPage();
        m_form->titleEdit->setText("My week");
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }

    void cleanup()
    {
        delete m_form;
        delete m_boxes;
    }

    // First, while the keyring is empty: the address's user name is the one
    // Sign In suggests.
    void theAddressesUserNameIsSuggestedAtSignIn()
    {
        DialogScript script;
        QString suggested;
        script.then("Sign In", [&](QDialog* dialog) {
            auto* signIn = static_cast<SignInDialog*>(dialog);
            suggested = signIn->userEdit->text();
            signIn->buttons->button(QDialogButtonBox::Cancel)->click();
        });
        m_form->importCalendarAddress(QStringLiteral("http://alice@127.0.0.1:%1/alice/work/").arg(m_ports["caldav"].toInt()));
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(suggested, QString("alice"));
        QCOMPARE(m_boxes->texts(), QStringList());
        expectUntouched();
    }

    void aWrongPasswordIsAskedAgainAndThenRefused()
    {
        const QString collection = address("caldav", "/alice/work/");
        DialogScript script;
        script.then("Sign In", [&](QDialog* dialog) {
            auto* first = static_cast<SignInDialog*>(dialog);
            QVERIFY(first->serverLabel->text().contains(QStringLiteral("127.0.0.1:%1").arg(m_ports["caldav"].toInt())));
            QVERIFY(first->serverLabel->text().contains("Dorvane test calendars"));  // the realm
            QVERIFY(first->warningLabel->isVisibleTo(first));                        // plain http
            QVERIFY(!first->refusalLabel->isVisibleTo(first));
            signIn(dialog, "wrong horse");
        });
        script.then("Sign In", [](QDialog* dialog) {
            auto* again = static_cast<SignInDialog*>(dialog);
            QVERIFY(again->refusalLabel->isVisibleTo(again));
            QVERIFY(again->refusalLabel->text().contains("401"));
            QCOMPARE(again->userEdit->text(), QString("alice"));
            again->buttons->button(QDialogButtonBox::Cancel)->click();
        });
        m_form->importCalendarAddress(collection);
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(m_boxes->texts().size(), 1);
        QVERIFY2(m_boxes->texts()[0].startsWith(QStringLiteral("The calendar at %1 cannot be opened.\n\n").arg(collection)),
                 qPrintable(m_boxes->texts()[0]));
        QVERIFY(m_boxes->texts()[0].contains("did not accept the user name and password (401"));
        expectUntouched();
    }

    void theServerAddressFindsBothCalendarsAndFillsTheChosenWeek()
    {
        const QString root = address("caldav", "/");
        DialogScript script;
        script.then("Open Calendar Address", [&](QDialog* dialog) {
            auto* open = static_cast<OpenAddressDialog*>(dialog);
            open->addressBox->lineEdit()->setText(root);
            QTest::keyClick(open->addressBox, Qt::Key_Return);
        });
        script.then("Sign In", [](QDialog* dialog) { signIn(dialog, "wrong horse"); });
        script.then("Sign In", [](QDialog* dialog) { signIn(dialog, RightPassword, true); });
        QStringList offered;
        script.then("Choose Calendar", [&](QDialog* dialog) {
            auto* choose = static_cast<ChooseCalendarDialog*>(dialog);
            for (int row = 0; row < choose->list->count(); ++row)
                offered << choose->list->item(row)->text();
            choose->list->setCurrentRow(offered.indexOf("Work"));
            QTest::keyClick(choose->list, Qt::Key_Return);
        });
        script.then("Import Week", takeWeek);
        m_boxes->answer(platform::Answer::Yes);  // the typed title is replaced
        QTest::keyClick(m_form->nameBoxes[2], Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);

        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());
        offered.sort();
        QCOMPARE(offered, QStringList({"Family", "Work"}));
        // Placed as the same calendar's file is (see the entry window's import tests).
        QCOMPARE(m_form->weekTitle(), QString("December 7, 2026"));
        QCOMPARE(m_form->dayStore(1)->entryLine(4), QString("12,1, 2,Lunch with Ana; Call the bank"));
        QCOMPARE(m_form->dayStore(5)->entryLine(2), QString("10,1,Sat Farmers market"));
        QVERIFY2(m_boxes->texts().last().startsWith("Imported 6 appointments."), qPrintable(m_boxes->texts().join('|')));
        QCOMPARE(OpenAddressDialog::recentAddresses().value(0), root);

        // The password went to the keyring and nowhere else in the home folder.
        QDirIterator files(qEnvironmentVariable("DORVANE_TEST_HOME"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(RightPassword.toUtf8()), qPrintable(file.fileName()));
            ++read;
        }
        QVERIFY(read > 0);
    }

    // Five weeks from the server, as from the file the calendar was filled
    // with: the server is asked for all five, and the fifth holds the
    // monthly invoices of 8 January.
    void theRememberedPasswordOpensTheCollectionWithoutAsking()
    {
        auto takeFiveWeeks = [](QDialog* dialog) {
            static_cast<ImportWeekDialog*>(dialog)->weeksBox->setValue(5);
            takeWeek(dialog);
        };
        auto followingLines = [this] {
            QStringList lines;
            for (const week::Week& following : m_form->followingWeeks()) {
                lines << following.title;
                for (const auto& store : following.stores)
                    lines += store->entryLines();
            }
            return lines;
        };
        DialogScript script;
        script.then("Import Week", takeFiveWeeks);
        m_boxes->answer(platform::Answer::Yes);
        m_form->importCalendarFile(CALENDAR_DATA "/outlook.ics");
        const QStringList fromFile = weekLines() + followingLines();
        QCOMPARE(m_form->followingWeeks().size(), 4u);
        QCOMPARE(m_form->followingWeeks()[3].stores[4]->name(0), QString("Invoices"));

        m_form->titleEdit->setText("My week");
        QDate offered;
        script.then("Import Week", [&](QDialog* dialog) {
            offered = static_cast<ImportWeekDialog*>(dialog)->dateEdit->date();
            takeFiveWeeks(dialog);
        });
        m_boxes->answer(platform::Answer::Yes);
        m_form->openCalendar(address("caldav", "/alice/family/"));  // as the command line does
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());  // no "Sign In"
        QCOMPARE(offered, QDate(2026, 12, 9));
        QCOMPARE(weekLines() + followingLines(), fromFile);
        // Thursday's meeting, moved to the afternoon by an override: the
        // rule and its exceptions are worked out here, not by the server.
        QCOMPARE(m_form->dayStore(3)->name(8), QString("Weekly planning"));
    }

    void aWebCalendarIsDownloadedOverTrustedHttps()
    {
        DialogScript script;
        script.then("Import Week", takeWeek);
        m_boxes->answer(platform::Answer::Yes);
        m_form->openCalendar(QStringLiteral("webcal://127.0.0.1:%1/week.ics").arg(m_ports["https"].toInt()));
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(m_form->dayStore(1)->entryLine(4), QString("12,1, 2,Lunch with Ana; Call the bank"));
    }

    void failuresNameTheAddressAndTheReason_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 closedPort = closed.serverPort();
        closed.close();
        QTest::newRow("untrusted") << address("untrusted", "/week.ics") << "is not from an authority this computer trusts";
        QTest::newRow("expired") << address("expired", "/week.ics") << "has expired";
        QTest::newRow("name mismatch") << address("mismatch", "/week.ics") << "was made out for another name";
        QTest::newRow("redirect loop") << address("https", "/loop") << "more than 5 times";
        QTest::newRow("https to http") << address("https", "/down") << "from a secure (https) address to an insecure (http) one";
        QTest::newRow("CalDAV https to http") << address("https", "/davdown/")
                                              << "from a secure (https) address to an insecure (http) one, http://localhost:";
        QTest::newRow("25 MB") << address("https", "/huge.ics") << "is larger than 20 MB";
        QTest::newRow("connect timeout") << address("silent", "/") << "did not answer within 2 seconds";
        QTest::newRow("stall") << address("https", "/stall.ics") << "stopped sending for 1 seconds";
        QTest::newRow("cut short") << address("http", "/cut.ics") << "broke off its answer before the end";
        QTest::newRow("403") << address("http", "/forbidden.ics") << "does not allow access to this address (403 Forbidden)";
        QTest::newRow("404") << address("http", "/missing.ics") << "(404 Not Found)";
        QTest::newRow("500") << address("http", "/broken.ics") << "failed to answer (500 Internal Server Error)";
        QTest::newRow("not a calendar") << address("http", "/page.html") << "is not a calendar: the server sent text/html";
        QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:%1/").arg(closedPort) << "refused the connection";
        QTest::newRow("unknown name") << QStringLiteral("https://calendar.invalid/") << "calendar.invalid was not found";
    }

    void failuresNameTheAddressAndTheReason()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        DialogScript script;  // a dialog no failure should bring is cancelled, never waited for
        m_form->importCalendarAddress(where);
        QCOMPARE(m_boxes->texts().size(), 1);
        const QString message = m_boxes->texts()[0];
        QVERIFY2(message.startsWith(QStringLiteral("The calendar at %1 cannot be opened.\n\n").arg(where)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        expectUntouched();
    }

    // Hostile servers and addresses, one row each: what the user is told,
    // that every dialog stays on the screen, and that no password (the one
    // in the address, whether or not it can be read, nor the one typed at
    // Sign In) reaches a message, the title, the settings or the recent list.
    void hostileServersAreToldApartAndNoPasswordShows_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("shown");   // the address as messages name it
        QTest::addColumn<QString>("reason");  // in the one message; empty: no message
        QTest::addColumn<int>("kind");
        const int https = m_ports["https"].toInt();
        const int http = m_ports["http"].toInt();
        QTest::newRow("no such port") << "https://alice:topsecret@127.0.0.1:99999/cal.ics"
                                      << "https://127.0.0.1:99999/cal.ics" << "" << int(Fails);
        QTest::newRow("%zz in it") << QStringLiteral("https://alice:top%zzsecret@127.0.0.1:%1/week.ics").arg(https)
                                   << QStringLiteral("https://127.0.0.1:%1/week.ics").arg(https) << "" << int(Fails);
        QTest::newRow("@ in it") << QStringLiteral("http://alice:top@secret@127.0.0.1:%1/missing.ics").arg(http)
                                 << QStringLiteral("http://127.0.0.1:%1/missing.ics").arg(http) << "" << int(Fails);
        QTest::newRow("imported") << QStringLiteral("https://alice:topsecret@127.0.0.1:%1/week.ics").arg(https)
                                  << QStringLiteral("https://127.0.0.1:%1/week.ics").arg(https) << "" << int(Imports);
        QTest::newRow("3,000-character realm")
            << QStringLiteral("http://alice:topsecret@127.0.0.1:%1/realm.ics").arg(http)
            << QStringLiteral("http://127.0.0.1:%1/realm.ics").arg(http) << "" << int(LongRealm);
        QTest::newRow("gzip bomb") << QStringLiteral("https://alice:topsecret@127.0.0.1:%1/bomb.ics").arg(https)
                                   << QStringLiteral("https://127.0.0.1:%1/bomb.ics").arg(https)
                                   << "cannot be unpacked: unpacked, it is larger than 20 MB" << int(Fails);
        QTest::newRow("a byte every 0.4 s") << QStringLiteral("https://alice:topsecret@127.0.0.1:%1/drip.ics").arg(https)
                                            << QStringLiteral("https://127.0.0.1:%1/drip.ics").arg(https)
                                            << "sent too slowly: the answer did not come within 3 seconds" << int(Fails);
        QTest::newRow("never answered") << QStringLiteral("http://alice:topsecret@127.0.0.1:%1/").arg(m_ports["silent"].toInt())
                                        << QStringLiteral("http://127.0.0.1:%1/").arg(m_ports["silent"].toInt())
                                        << "did not answer within 1 seconds" << int(Fails);
        QTest::newRow("no session bus") << QStringLiteral("http://alice:topsecret@127.0.0.1:%1/alice/work/").arg(m_ports["caldav"].toInt())
                                        << QStringLiteral("http://127.0.0.1:%1/alice/work/").arg(m_ports["caldav"].toInt())
                                        << "The password could not be remembered: no keyring can be reached, as this "
                                           "session has no desktop bus (D-Bus)."
                                        << int(NoSessionBus);
    }

    void hostileServersAreToldApartAndNoPasswordShows()
    {
        QFETCH(QString, where);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        QFETCH(int, kind);
        m_form->remoteTimeouts = {2'000, 1'000, 3'000};
        DialogScript script;
        QStringList offscreen;  // dialogs that did not fit on the screen
        QString realmShown;
        const QSet<qint64> daemons = busAndKeyringDaemons();
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (kind == NoSessionBus) {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            script.then("Sign In", [&](QDialog* dialog) {
                checkOnScreen(dialog, offscreen);
                signIn(dialog, RightPassword, true);
            });
        }
        if (kind == LongRealm) {
            script.then("Sign In", [&](QDialog* dialog) {
                auto* signIn = static_cast<SignInDialog*>(dialog);
                checkOnScreen(dialog, offscreen);
                realmShown = signIn->serverLabel->text();
                signIn->buttons->button(QDialogButtonBox::Cancel)->click();
            });
        }
        if (kind == Imports || kind == NoSessionBus) {
            script.then("Import Week", takeWeek);
            m_boxes->answer(platform::Answer::Yes);
        }
        m_form->importCalendarAddress(where);
        if (kind == NoSessionBus)
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(offscreen, QStringList());
        // No bus was started for the keyring, nor a keyring daemon on one.
        QCOMPARE(busAndKeyringDaemons() - daemons, QSet<qint64>());

        QStringList seen = m_boxes->texts();
        seen << m_form->weekTitle() << m_form->windowTitle() << OpenAddressDialog::recentAddresses();
        QSettings settings;
        settings.sync();
        QFile stored(settings.fileName());
        if (stored.open(QIODevice::ReadOnly))
            seen << QString::fromUtf8(stored.readAll());
        for (const QString& text : seen) {
            QVERIFY2(!text.contains("secret"), qPrintable(text));
            QVERIFY2(!text.contains(RightPassword), qPrintable(text));
        }
        switch (kind) {
        case Imports:
            QVERIFY2(OpenAddressDialog::recentAddresses().contains(shown),
                     qPrintable(OpenAddressDialog::recentAddresses().join(' ')));
            break;
        case LongRealm:
            // Cut in the middle, the realm's two ends still shown.
            QVERIFY2(realmShown.contains(QRegularExpression(QStringLiteral("\"r{3,60}\u2026r{3,60}\""))),
                     qPrintable(realmShown.left(200)));
            QCOMPARE(m_boxes->texts(), QStringList());
            break;
        case NoSessionBus:
            QCOMPARE(m_boxes->texts().filter("could not be remembered").size(), 1);
            QVERIFY2(m_boxes->texts().contains(reason), qPrintable(m_boxes->texts().join('|')));
            QVERIFY2(m_boxes->texts().last().startsWith("Imported "), qPrintable(m_boxes->texts().join('|')));
            break;
        case Fails:
            QCOMPARE(m_boxes->texts().size(), 1);
            QVERIFY2(m_boxes->texts()[0].startsWith(QStringLiteral("The calendar at %1 cannot be opened.").arg(shown)),
                     qPrintable(m_boxes->texts()[0]));
            QVERIFY2(m_boxes->texts()[0].contains(reason), qPrintable(m_boxes->texts()[0]));
            QVERIFY2(!m_boxes->texts()[0].contains("stopped sending"), qPrintable(m_boxes->texts()[0]));
            break;
        }
    }

    void cancelStopsATrickleAndChangesNothing()
    {
        DialogScript script;
        QString shown;
        script.then("Downloading Calendar", [&](QDialog* dialog) {
            auto* progress = static_cast<TransferProgressDialog*>(dialog);
            shown = progress->bytesLabel->text();
            progress->cancelButton->click();
        });
        m_form->importCalendarAddress(address("https", "/trickle.ics"));
        QVERIFY(script.finished());
        QVERIFY2(shown.endsWith(" received"), qPrintable(shown));
        QCOMPARE(m_boxes->texts(), QStringList());
        expectUntouched();
    }

    // A failure the import does not expect (here the clock) is reported, and
    // the window is left usable: not busy, the arrow back, the next import taken.
    void anUnexpectedFailureLeavesTheWindowUsable()
    {
        m_form->today = []() -> QDate { throw std::logic_error("the clock stopped"); };
        m_form->importCalendarAddress(address("http", "/week.ics"));
        QCOMPARE(m_boxes->errorReports().size(), 1);
        QVERIFY2(m_boxes->errorReports()[0].contains("the clock stopped"), qPrintable(m_boxes->errorReports()[0]));
        expectUntouched();
        QCOMPARE(m_form->pointer().shape(), desktop::WindowPointer::Shape::Arrow);

        m_form->today = [] { return QDate(2026, 12, 9); };
        DialogScript script;
        script.then("Import Week", takeWeek);
        m_boxes->answer(platform::Answer::Yes);
        m_form->importCalendarAddress(address("http", "/week.ics"));
        QVERIFY(script.finished());
        QCOMPARE(m_form->dayStore(1)->entryLine(4), QString("12,1, 2,Lunch with Ana; Call the bank"));
    }

    // Last: it leaves this process without any network.
    void withoutANetworkTheMessageSaysSo()
    {
        if (unshare(CLONE_NEWNET) != 0)
            QSKIP("no network namespace to be had here");
        const QString server = address("http", "/week.ics");
        m_form->importCalendarAddress(server);
        QCOMPARE(m_boxes->texts().size(), 1);
        QVERIFY2(m_boxes->texts()[0].contains("this computer may not be connected to a network"), qPrintable(m_boxes->texts()[0]));
        expectUntouched();
    }
};

QTEST_MAIN(RemoteImportTest)
#include "RemoteImportTest.moc"
