#include "reports/layer/PaperSize.h"

#include <QLocale>
#include <QtGlobal>
#include <algorithm>
#include <array>

namespace {

// The countries where Letter is the usual paper, as CLDR lists them (its
// measurement data, "US-Letter"); every other country prints on A4.
// QLocale's measurementSystem() is no guide: Canada, Mexico and the
// Philippines measure in metric units and still print on Letter.
constexpr std::array kLetterTerritories = {
    QLocale::Belize,     QLocale::Canada,     QLocale::Chile,        QLocale::Colombia,  QLocale::CostaRica,
    QLocale::Guatemala,  QLocale::Mexico,     QLocale::Nicaragua,    QLocale::Panama,    QLocale::Philippines,
    QLocale::PuertoRico, QLocale::ElSalvador, QLocale::UnitedStates, QLocale::Venezuela,
};

}  // namespace

QPageSize paperSizeForLocale(const QString &localeName)
{
    // "en_US.UTF-8@euro": the language and country are what comes before the
    // character set and the modifier.
    const QString name = localeName.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QPageSize(QPageSize::A4);
    // QLocale knows every country from its own data, whether or not the
    // system has the locale installed, and gives a name without a country
    // ("en") its most likely one.
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return QPageSize(QPageSize::A4);
    const bool letter =
        std::find(kLetterTerritories.begin(), kLetterTerritories.end(), locale.territory()) != kLetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QString paperLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QPageSize localePaperSize() { return paperSizeForLocale(paperLocaleName()); }

std::optional<QPageSize> paperSizeNamed(const QString &name)
{
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::A4);
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::Letter);
    return std::nullopt;
}
