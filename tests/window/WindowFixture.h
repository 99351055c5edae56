// Shared set-up of the window tests: a message log that answers every modal
// question, and helpers that write data files. The tests start from the
// shared Qt Test main (tests/support/QtTestMain.h) with Qt's test-mode paths,
// so settings and data never touch the user's.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "app/SaveFileSeam.h"
#include "app/Seams.h"
#include "core/engine/Plan.h"
#include "core/engine/PlanResults.h"
#include "core/storage/DataFile.h"
#include "tests/support/QtTestMain.h"

// Records every message the program shows and answers it: OK boxes with Ok,
// questions with `answer`.
struct MessageLog {
    QList<MessageRequest> messages;
    MessageAnswer answer = MessageAnswer::No;

    void install()
    {
        messages.clear();
        Seams::setMessageResponder([this](const MessageRequest &m) {
            messages << m;
            return m.buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
        });
    }
    QStringList texts() const
    {
        QStringList texts;
        for (const MessageRequest &m : messages)
            texts << m.text;
        return texts;
    }
};

struct SampleDebt {
    const char *name;
    double balance, minPayment, consolidationPayment, apr, consolidationApr;
    int order, payDay;
};

inline void addDebts(Plan &plan, std::initializer_list<SampleDebt> debts)
{
    for (const SampleDebt &d : debts)
        plan.addDebt(
            {d.name, d.balance, d.minPayment, d.consolidationPayment, d.apr, d.consolidationApr, d.order, d.payDay});
}

inline UserInfoRecord sampleUserInfo(const char *firstName)
{
    UserInfoRecord info;
    info.firstName = firstName;
    info.lastName = "Doe";
    info.address = "12 Elm Street";
    info.city = "Springfield";
    info.state = "Illinois";
    info.zip = "62701-    ";
    info.phone = "(217)555-0134";
    info.fax = "(   )   -    ";
    info.email = "jane@example.com";
    return info;
}

inline void writeDataFile(const QString &path, std::initializer_list<SampleDebt> debts, const UserInfoRecord &info)
{
    Plan plan;
    addDebts(plan, debts);
    const DataFileResult r = saveDataFile(path.toStdString(), plan, info);
    QVERIFY2(r.ok, r.message.c_str());
}

// The names of the debts in `debts`, sorted.
inline QStringList debtNames(const Plan &debts)
{
    QStringList names;
    for (int i = 0; i < debts.debtCount(); ++i)
        names << QString::fromStdString(debts.debtAt(i)->name);
    names.sort();
    return names;
}

// The document tests' folder: the document at "data/debt.pqd" and other
// files beside "data", emptied with the settings before each test, and the
// message log answering every question.
class DocumentFolder {
protected:
    QTemporaryDir m_dir;
    MessageLog m_log;
    QString documentPath() const { return m_dir.filePath("data/debt.pqd"); }
    QString otherPath(const char *name) const { return m_dir.filePath(name); }

    void startInEmptyFolder()
    {
        QSettings().clear();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.filePath("data"));
        m_log = MessageLog{};
        m_log.install();
    }
    // Every seam back to the real windows.
    static void restoreSeams()
    {
        Seams::setMessageResponder({});
        Seams::setFileResponder({});
        Seams::setSaveFileResponder({});
        Seams::setDialogResponder({});
    }
};

// Types `text` into `widget` key by key, also characters QTest::keyClicks
// cannot type (it knows the keys of ASCII only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The widget (or action) named `name` inside `parent`. Every widget a test
// drives is found by its object name; a name that is not there stops the test
// program with the name.
template<typename T> T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), name);
    return found;
}

inline std::unique_ptr<MainWindow> showWindow(const QString &documentFile)
{
    auto window = std::make_unique<MainWindow>(documentFile);
    window->show();
    return window;
}
