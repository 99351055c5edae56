#include "app/dialogs/DebtTermsSection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/LocaleText.h"
#include "app/widgets/MonthYearEdit.h"
#include "app/widgets/PickOnlyCombo.h"
#include "core/engine/TermsChecks.h"
#include "translations/TranslatedText.h"

namespace {

// The words of the debt's other boxes (DebtChecks).
QString mustFillText() { return translatedText(UserText(PQ_TEXT("DebtChecks", "You must fill in this field."))); }
QString badValueText() { return translatedText(UserText(PQ_TEXT("DebtChecks", "Please enter a valid value."))); }

// The items of the payment kind, in the order of DebtKind.
constexpr DebtKind kKinds[] = {DebtKind::Card, DebtKind::Installment};

}  // namespace

DebtTermsSection::DebtTermsSection(QWidget *dialog) : QObject(dialog)
{
    m_paymentKindCombo = new PickOnlyCombo(dialog);
    m_paymentKindCombo->setObjectName("paymentKindCombo");
    m_paymentKindCombo->addItem(tr("Card"));
    m_paymentKindCombo->setItemData(0, tr("Under \"Minimum payments only\" the payment shrinks with the balance."),
                                    Qt::ToolTipRole);
    m_paymentKindCombo->addItem(tr("Installment"));
    m_paymentKindCombo->setItemData(
        1, tr("The payment stays the minimum payment until the debt is paid off (a car, student or home loan)."),
        Qt::ToolTipRole);
    m_introRateCheck = new QCheckBox(tr("Introductory rate"), dialog);
    m_introRateCheck->setObjectName("introRateCheck");
    m_introRateCheck->setToolTip(tr("An APR that applies up to a month; after it the debt's own APR applies."));
    m_introAprEdit = new QLineEdit(dialog);
    m_introAprEdit->setObjectName("introAprEdit");
    m_introLastMonthEdit = new MonthYearEdit(QStringLiteral("introLast"), dialog);
    m_introLastMonthEdit->setObjectName("introLastMonthEdit");
    m_deferredInterestCheck = new QCheckBox(tr("Deferred interest"), dialog);
    m_deferredInterestCheck->setObjectName("deferredInterestCheck");
    m_deferredInterestCheck->setToolTip(
        tr("When the balance is not paid off by the end of the introductory rate, the interest the debt's own "
           "APR would have charged since the plan's start is added in the month after it."));
    m_feeEdit = new QLineEdit(QStringLiteral("0"), dialog);
    m_feeEdit->setObjectName("feeEdit");
    m_feeEdit->setToolTip(tr("In percent of the balance, added in the first month (a balance transfer)."));
    connect(m_introRateCheck, &QCheckBox::toggled, this, &DebtTermsSection::followIntroCheck);
    followIntroCheck();
}

int DebtTermsSection::addRowsTo(QGridLayout *grid, int row)
{
    QWidget *dialog = grid->parentWidget();
    const auto label = [&](const QString &text, QWidget *buddy) {
        auto *caption = new QLabel(text, dialog);
        caption->setBuddy(buddy);
        m_widgets << caption;
        grid->addWidget(caption, row, 0);
        return caption;
    };
    const auto percent = [&](const char *name) {
        auto *unit = new QLabel(QStringLiteral("%"), dialog);
        unit->setObjectName(name);
        m_widgets << unit;
        grid->addWidget(unit, row, 3);
        return unit;
    };
    label(tr("Payment kind:"), m_paymentKindCombo);
    grid->addWidget(m_paymentKindCombo, row++, 2);
    grid->addWidget(m_introRateCheck, row++, 2);
    m_introLabels << label(tr("Introductory APR:"), m_introAprEdit);
    grid->addWidget(m_introAprEdit, row, 2);
    m_introLabels << percent("introAprEditUnit");
    ++row;
    m_introLabels << label(tr("Applies through:"), m_introLastMonthEdit->monthCombo());
    grid->addWidget(m_introLastMonthEdit, row++, 2);
    grid->addWidget(m_deferredInterestCheck, row++, 2);
    label(tr("One-time fee:"), m_feeEdit);
    grid->addWidget(m_feeEdit, row, 2);
    percent("feeEditUnit");
    ++row;
    m_widgets << m_paymentKindCombo << m_introRateCheck << m_introAprEdit << m_introLastMonthEdit
              << m_deferredInterestCheck << m_feeEdit;
    return row;
}

void DebtTermsSection::setVisible(bool visible)
{
    for (QWidget *w : m_widgets)
        w->setVisible(visible);
}

QWidgetList DebtTermsSection::tabOrder() const
{
    return {m_paymentKindCombo,
            m_introRateCheck,
            m_introAprEdit,
            m_introLastMonthEdit->monthCombo(),
            m_introLastMonthEdit->yearEdit(),
            m_deferredInterestCheck,
            m_feeEdit};
}

// The rate's boxes are there to be filled only while it is ticked; the
// first tick offers a last month a year into the plan.
void DebtTermsSection::followIntroCheck()
{
    const bool on = m_introRateCheck->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_introAprEdit), static_cast<QWidget *>(m_introLastMonthEdit),
                       static_cast<QWidget *>(m_deferredInterestCheck)})
        w->setEnabled(on);
    for (QLabel *l : m_introLabels)
        l->setEnabled(on);
    if (on && m_introLastMonthEdit->yearEdit()->text().isEmpty() && m_suggestedIntroEnd.year > 0)
        m_introLastMonthEdit->setMonth(m_suggestedIntroEnd);
}

void DebtTermsSection::setTerms(const DebtTerms &terms)
{
    m_paymentKindCombo->setCurrentIndex(terms.kind == DebtKind::Installment ? 1 : 0);
    m_introRateCheck->setChecked(terms.hasIntro);
    if (terms.hasIntro) {
        m_introAprEdit->setText(formatMaskText(terms.intro.apr, "#0.##"));
        m_introLastMonthEdit->setMonth(terms.intro.lastMonth);
    }
    m_deferredInterestCheck->setChecked(terms.hasIntro && terms.intro.deferredInterest);
    m_feeEdit->setText(formatMaskText(terms.feePercent, "#0.##"));
    followIntroCheck();
}

DebtTermsSection::Reading DebtTermsSection::problemAt(QWidget *box, const QString &problem) const
{
    Reading reading;
    reading.problem = problem;
    reading.box = box;
    return reading;
}

DebtTermsSection::Reading DebtTermsSection::read() const
{
    const auto number = [](const QLineEdit *edit) { return parseLocaleDouble(edit->text().trimmed()); };
    DebtTerms terms;
    terms.kind = kKinds[m_paymentKindCombo->currentIndex() == 1 ? 1 : 0];
    terms.hasIntro = m_introRateCheck->isChecked();
    QLineEdit *yearEdit = m_introLastMonthEdit->yearEdit();
    if (terms.hasIntro) {
        for (QLineEdit *edit : {m_introAprEdit, yearEdit})
            if (edit->text().trimmed().isEmpty())
                return problemAt(edit, mustFillText());
        const std::optional<double> apr = number(m_introAprEdit);
        if (!apr)
            return problemAt(m_introAprEdit, badValueText());
        const std::optional<PlanMonth> last = m_introLastMonthEdit->month();
        if (!last)
            return problemAt(yearEdit, badValueText());
        terms.intro = IntroRate{*apr, *last, m_deferredInterestCheck->isChecked()};
    }
    if (!m_feeEdit->text().trimmed().isEmpty()) {
        const std::optional<double> fee = number(m_feeEdit);
        if (!fee)
            return problemAt(m_feeEdit, badValueText());
        terms.feePercent = *fee;
    }
    // The shared checks look at the rate, its month and the fee in this
    // order; asked with one more of them at a time, the first that fails
    // names the box the message is about.
    DebtTerms upTo = terms;
    upTo.feePercent = 0;
    if (terms.hasIntro) {
        upTo.intro.lastMonth = PlanMonth{kFirstPlanYear, 1};
        if (const auto problem = debtTermsProblemText(upTo))
            return problemAt(m_introAprEdit, translatedText(*problem));
        upTo.intro.lastMonth = terms.intro.lastMonth;
        if (const auto problem = debtTermsProblemText(upTo))
            return problemAt(yearEdit, translatedText(*problem));
    }
    if (const auto problem = debtTermsProblemText(terms))
        return problemAt(m_feeEdit, translatedText(*problem));
    Reading reading;
    reading.terms = terms;
    return reading;
}
