#include "app/WindowSettings.h"

#include <QFile>
#include <QSettings>
#include <type_traits>
#include <variant>

#include "app/AppResources.h"

namespace {

constexpr const char *kGroup = "MainWindow";

using Field =
    std::variant<bool WindowSettings::*, int WindowSettings::*, double WindowSettings::*, QString WindowSettings::*,
                 QRect WindowSettings::*, QList<int> WindowSettings::*, QStringList WindowSettings::*>;
struct StoredField {
    const char *key;  // the field's name
    Field field;
};

const StoredField kFields[] = {
    {"chart3dLook", &WindowSettings::chart3dLook},
    {"startMonth", &WindowSettings::startMonth},
    {"startYear", &WindowSettings::startYear},
    {"comparisonWidth", &WindowSettings::comparisonWidth},
    {"aprDaily", &WindowSettings::aprDaily},
    {"fundYearlyRate", &WindowSettings::fundYearlyRate},
    {"graphs3dLook", &WindowSettings::graphs3dLook},
    {"scheduleMethod", &WindowSettings::scheduleMethod},
    {"lastOpenedFile", &WindowSettings::lastOpenedFile},
    {"overviewBandHeight", &WindowSettings::overviewBandHeight},
    {"normalGeometry", &WindowSettings::normalGeometry},
    {"maximized", &WindowSettings::maximized},
    {"extraPaymentOn", &WindowSettings::extraPaymentOn},
    {"extraPayment", &WindowSettings::extraPayment},
    {"creditorsColumnWidths", &WindowSettings::creditorsColumnWidths},
    {"creditorsSortColumn", &WindowSettings::creditorsSortColumn},
    {"creditorsSortDescending", &WindowSettings::creditorsSortDescending},
    {"recentFiles", &WindowSettings::recentFiles},
};

QString key(const char *field) { return QString::fromLatin1(kGroup) + '/' + QLatin1String(field); }

// Earlier versions kept these settings under the names of the boxes that
// showed them; the list of those keys is a resource, former-settings-keys.txt.
// Each value found there moves to its key once.
void carryOverFormerKeys(QSettings &store)
{
    loadAppResources();
    QFile list(QStringLiteral(":/former-settings-keys.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (line.startsWith(QLatin1Char('#')) || parts.size() != 2)
            continue;
        const QString now = QString::fromLatin1(kGroup) + '/' + parts[0];
        const QString former = parts[1];
        if (!store.contains(former))
            continue;
        if (!store.contains(now))
            store.setValue(now, store.value(former));
        store.remove(former);
    }
}

}  // namespace

WindowSettings WindowSettings::read(QSettings &store)
{
    carryOverFormerKeys(store);
    WindowSettings s;
    for (const StoredField &f : kFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(s.*member)>;
                s.*member = store.value(key(f.key), QVariant::fromValue(s.*member)).template value<T>();
            },
            f.field);
    }
    return s;
}

void WindowSettings::write(QSettings &store) const
{
    for (const StoredField &f : kFields)
        std::visit([&](auto member) { store.setValue(key(f.key), QVariant::fromValue(this->*member)); }, f.field);
    store.sync();
}
