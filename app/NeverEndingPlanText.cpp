#include "app/NeverEndingPlanText.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "app/views/ResultText.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"
#include "core/engine/StalledDebts.h"

namespace {

QString tr(const char *text) { return QCoreApplication::translate("NeverEndingPlanText", text); }

// What a method pays each month, which decides the words for its reason.
enum class PaymentKind {
    Fixed,          // the minimum payments, plus what the plan frees up
    Consolidation,  // the consolidation payments at the consolidation APRs
    Shrinking,      // "Minimum payments only": a share of the balance
};

PaymentKind paymentKindOf(PayoffMethod m)
{
    if (m == PayoffMethod::MinimumOnly)
        return PaymentKind::Shrinking;
    return isConsolidation(m) ? PaymentKind::Consolidation : PaymentKind::Fixed;
}

struct MethodGroup {
    PaymentKind kind;
    std::vector<StalledDebt> debts;
    std::vector<PayoffMethod> methods;
};

bool sameDebts(const std::vector<StalledDebt> &a, const std::vector<StalledDebt> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].reason != b[i].reason)
            return false;
    return true;
}

QString quoted(PayoffMethod m) { return QStringLiteral("\"%1\"").arg(QString::fromStdString(methodName(m))); }

// "A", "A and B", "A, B and C".
QString joined(const QStringList &items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

int countOfKind(PaymentKind kind)
{
    int n = 0;
    for (PayoffMethod m : kAllMethods)
        n += paymentKindOf(m) == kind ? 1 : 0;
    return n;
}

// The methods of a group as a phrase that follows "Under".
QString methodsPhrase(const MethodGroup &g)
{
    const int count = int(g.methods.size());
    if (count == kMethodCount)
        return tr("every method");
    if (count == kMethodCount - 1 && g.kind != PaymentKind::Shrinking)
        return tr("every method but %1").arg(quoted(PayoffMethod::MinimumOnly));
    if (g.kind == PaymentKind::Consolidation && count == countOfKind(PaymentKind::Consolidation))
        return tr("both debt consolidation methods");
    if (g.kind == PaymentKind::Fixed && count == countOfKind(PaymentKind::Fixed))
        return tr("every method but %1 and the two debt consolidation methods").arg(quoted(PayoffMethod::MinimumOnly));
    QStringList names;
    for (PayoffMethod m : g.methods)
        names << quoted(m);
    return joined(names);
}

// At most this many debts are named in one sentence; the rest are counted.
constexpr int kNamedDebts = 8;

QString debtsPhrase(const std::vector<const StalledDebt *> &debts)
{
    QStringList names;
    for (std::size_t i = 0; i < debts.size() && i < kNamedDebts; ++i)
        names << QString::fromStdString(debts[i]->name);
    if (int(debts.size()) > kNamedDebts)
        names << tr("%1 more").arg(int(debts.size()) - kNamedDebts);
    return joined(names);
}

// One sentence: the debts of the group that stall for `reason`, what is
// wrong and what helps.
QString reasonSentence(const MethodGroup &g, StallReason reason, const std::vector<const StalledDebt *> &debts)
{
    const bool one = debts.size() == 1;
    const QString who = debtsPhrase(debts);
    const QString under = methodsPhrase(g);
    const QString years = monthLimitYearsText();
    switch (reason) {
    case StallReason::NotComputable:
        return tr("Under %1, %2 cannot be worked out: a month's figures are not numbers. Please check %3 values.")
            .arg(under, who, one ? tr("its") : tr("their"));
    case StallReason::PaymentBelowInterest:
        switch (g.kind) {
        case PaymentKind::Shrinking:
            return tr("Under %1, %2 never paid off: the minimum payment does not cover a month's interest. "
                      "Please raise %3 above a month's interest.")
                .arg(under, one ? tr("%1 is").arg(who) : tr("%1 are").arg(who), one ? tr("it") : tr("them"));
        case PaymentKind::Consolidation:
            return tr("Under %1, %2 never paid off: the consolidation payment does not cover a month's interest at "
                      "the consolidation APR. Please raise %3 above a month's interest.")
                .arg(under, one ? tr("%1 is").arg(who) : tr("%1 are").arg(who),
                     one ? tr("that payment") : tr("those payments"));
        case PaymentKind::Fixed:
            return tr("Under %1, %2 never paid off: %3 not cover a month's interest. "
                      "Please raise %4 above a month's interest.")
                .arg(under, one ? tr("%1 is").arg(who) : tr("%1 are").arg(who),
                     one ? tr("its payment does") : tr("their payments do"), one ? tr("it") : tr("them"));
        }
        break;
    case StallReason::TooSlow:
        if (g.kind == PaymentKind::Shrinking)
            return tr("Under %1, whose payment shrinks with the balance, %2 not paid off within %3 years: "
                      "the payment stays barely above a month's interest. A higher minimum payment shortens it.")
                .arg(under, one ? tr("%1 is").arg(who) : tr("%1 are").arg(who), years);
        return tr("Under %1, %2 not paid off within %3 years: %4 too small. Please raise %5.")
            .arg(under, one ? tr("%1 is").arg(who) : tr("%1 are").arg(who), years,
                 one ? tr("its payment is") : tr("their payments are"), one ? tr("it") : tr("them"));
    }
    return {};
}

std::vector<MethodGroup> stalledGroups(const PlanResults &results)
{
    std::vector<MethodGroup> groups;
    for (int p = 1; p <= kMethodCount; ++p) {
        const PayoffMethod m = *methodAtPosition(p);
        std::vector<StalledDebt> debts = results.summary(m).stalled;
        if (debts.empty())
            continue;
        const PaymentKind kind = paymentKindOf(m);
        bool placed = false;
        for (MethodGroup &g : groups)
            if (g.kind == kind && sameDebts(g.debts, debts)) {
                g.methods.push_back(m);
                placed = true;
                break;
            }
        if (!placed)
            groups.push_back({kind, std::move(debts), {m}});
    }
    // The methods with fixed payments and the consolidation ones that leave
    // the same debts for the same reasons are told as one group.
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            MethodGroup &a = groups[i];
            const MethodGroup &b = groups[j];
            const bool fixedPair = (a.kind == PaymentKind::Fixed && b.kind == PaymentKind::Consolidation) ||
                                   (a.kind == PaymentKind::Consolidation && b.kind == PaymentKind::Fixed);
            if (fixedPair && sameDebts(a.debts, b.debts)) {
                a.kind = PaymentKind::Fixed;
                a.methods.insert(a.methods.end(), b.methods.begin(), b.methods.end());
                groups.erase(groups.begin() + std::ptrdiff_t(j));
                break;
            }
        }
    return groups;
}

}  // namespace

QString neverEndingPlanWarning(const PlanResults &results)
{
    QStringList paragraphs;
    for (const MethodGroup &g : stalledGroups(results)) {
        for (StallReason reason :
             {StallReason::PaymentBelowInterest, StallReason::TooSlow, StallReason::NotComputable}) {
            std::vector<const StalledDebt *> debts;
            for (const StalledDebt &d : g.debts)
                if (d.reason == reason)
                    debts.push_back(&d);
            if (!debts.empty())
                paragraphs << reasonSentence(g, reason, debts);
        }
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString unfinishedRunsNote(const PlanResults &results)
{
    if (results.allPaidOff())
        return {};
    const QString years = monthLimitYearsText();
    bool anyEnds = false;
    for (PayoffMethod m : kAllMethods)
        anyEnds = anyEnds || results.neverPaidOff(m).empty();
    if (!anyEnds)
        return tr("No method pays off within %1 years, so the tables show no figures (%2) and the charts stay empty.")
            .arg(years, noResultText());
    if (!results.neverPaidOff(PayoffMethod::MinimumOnly).empty())
        return tr("%1 does not pay off within %2 years, so no savings plan and no lost money can be worked out "
                  "(shown as %3).")
            .arg(quoted(PayoffMethod::MinimumOnly), years, noResultText());
    QStringList names;
    for (int p = 1; p <= kMethodCount; ++p)
        if (const PayoffMethod m = *methodAtPosition(p); !results.neverPaidOff(m).empty())
            names << quoted(m);
    const bool one = names.size() == 1;
    return tr("%1 %2 not pay off within %3 years, so the tables show no figures for %4 and the charts leave %4 out.")
        .arg(joined(names), one ? tr("does") : tr("do"), years, one ? tr("it") : tr("them"));
}
