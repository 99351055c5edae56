#include "app/NeverEndingPlanText.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "app/views/ResultText.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/PlanResults.h"
#include "core/engine/StalledDebts.h"
#include "translations/SharedTexts.h"

namespace {

// The texts' translation context; Words::tr() as in a class of the window.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(NeverEndingPlanText)
};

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

QString quoted(PayoffMethod m) { return QStringLiteral("\"%1\"").arg(translatedMethodName(m)); }

// "A", "A and B", "A, B and C".
QString joined(const QStringList &items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return Words::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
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
        return Words::tr("every method");
    if (count == kMethodCount - 1 && g.kind != PaymentKind::Shrinking)
        return Words::tr("every method but %1").arg(quoted(PayoffMethod::MinimumOnly));
    if (g.kind == PaymentKind::Consolidation && count == countOfKind(PaymentKind::Consolidation))
        return Words::tr("both debt consolidation methods");
    if (g.kind == PaymentKind::Fixed && count == countOfKind(PaymentKind::Fixed))
        return Words::tr("every method but %1 and the two debt consolidation methods")
            .arg(quoted(PayoffMethod::MinimumOnly));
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
        names << Words::tr("%1 more").arg(int(debts.size()) - kNamedDebts);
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
    // Whole sentences for one debt and for several, so that a translation
    // can put its words in its own order.
    switch (reason) {
    case StallReason::NotComputable:
        return (one ? Words::tr(
                          "Under %1, %2 cannot be worked out: a month's figures are not numbers. Please check its "
                          "values.")
                    : Words::tr("Under %1, %2 cannot be worked out: a month's figures are not numbers. Please check "
                                "their values."))
            .arg(under, who);
    case StallReason::PaymentBelowInterest:
        switch (g.kind) {
        case PaymentKind::Shrinking:
            return (one ? Words::tr("Under %1, %2 is never paid off: the minimum payment does not cover a month's "
                                    "interest. Please raise it above a month's interest.")
                        : Words::tr("Under %1, %2 are never paid off: the minimum payment does not cover a month's "
                                    "interest. Please raise them above a month's interest."))
                .arg(under, who);
        case PaymentKind::Consolidation:
            return (one ? Words::tr("Under %1, %2 is never paid off: the consolidation payment does not cover a "
                                    "month's interest at the consolidation APR. Please raise that payment above a "
                                    "month's interest.")
                        : Words::tr("Under %1, %2 are never paid off: the consolidation payment does not cover a "
                                    "month's interest at the consolidation APR. Please raise those payments above a "
                                    "month's interest."))
                .arg(under, who);
        case PaymentKind::Fixed:
            return (one ? Words::tr("Under %1, %2 is never paid off: its payment does not cover a month's interest. "
                                    "Please raise it above a month's interest.")
                        : Words::tr("Under %1, %2 are never paid off: their payments do not cover a month's interest. "
                                    "Please raise them above a month's interest."))
                .arg(under, who);
        }
        break;
    case StallReason::TooSlow:
        if (g.kind == PaymentKind::Shrinking)
            return (one ? Words::tr("Under %1, whose payment shrinks with the balance, %2 is not paid off within %3 "
                                    "years: the payment stays barely above a month's interest. A higher minimum "
                                    "payment shortens it.")
                        : Words::tr("Under %1, whose payment shrinks with the balance, %2 are not paid off within %3 "
                                    "years: the payment stays barely above a month's interest. A higher minimum "
                                    "payment shortens it."))
                .arg(under, who, years);
        return (one ? Words::tr("Under %1, %2 is not paid off within %3 years: its payment is too small. Please raise "
                                "it.")
                    : Words::tr("Under %1, %2 are not paid off within %3 years: their payments are too small. Please "
                                "raise them."))
            .arg(under, who, years);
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
        return Words::tr(
                   "No method pays off within %1 years, so the tables show no figures (%2) and the charts stay empty.")
            .arg(years, noResultText());
    if (!results.neverPaidOff(PayoffMethod::MinimumOnly).empty())
        return Words::tr("%1 does not pay off within %2 years, so no savings plan and no lost money can be worked out "
                         "(shown as %3).")
            .arg(quoted(PayoffMethod::MinimumOnly), years, noResultText());
    QStringList names;
    for (int p = 1; p <= kMethodCount; ++p)
        if (const PayoffMethod m = *methodAtPosition(p); !results.neverPaidOff(m).empty())
            names << quoted(m);
    const bool one = names.size() == 1;
    return (one ? Words::tr("%1 does not pay off within %2 years, so the tables show no figures for it and the charts "
                            "leave it out.")
                : Words::tr("%1 do not pay off within %2 years, so the tables show no figures for them and the charts "
                            "leave them out."))
        .arg(joined(names), years);
}
