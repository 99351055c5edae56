#include "app/WhatIfFlow.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <exception>

#include "app/Seams.h"
#include "app/dialogs/WhatIfAnswerDialog.h"
#include "app/dialogs/WhatIfDialog.h"
#include "core/engine/MethodCatalogue.h"
#include "core/engine/Plan.h"
#include "core/engine/WhatIfSolver.h"
#include "translations/SharedTexts.h"
#include "translations/TranslatedText.h"

namespace {

int planSolver(const Plan &plan, PayoffMethod m, int years, int months)
{
    return WhatIfSolver(plan).extraForTerm(m, years, months);
}

// The wait cursor for as long as the solver runs, also when it throws.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

WhatIfFlow::WhatIfFlow(const Plan &plan, QWidget *window)
    : QObject(window), m_plan(plan), m_window(window), m_solver(planSolver)
{}

void WhatIfFlow::prepare(const QStringList &methodNames)
{
    if (!m_dialog)
        m_dialog = new WhatIfDialog(m_window);
    m_dialog->setMethodNames(methodNames);
}

void WhatIfFlow::setSolver(Solver solver) { m_solver = solver ? std::move(solver) : Solver(planSolver); }

std::optional<WhatIfFlow::PlanToUse> WhatIfFlow::run()
{
    // A click that reached the window while the solver ran must not start a
    // second question on top of the first.
    if (m_running || !m_dialog)
        return std::nullopt;
    m_running = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_running};

    m_dialog->setTotalBalance(m_plan.totalBalance());
    m_dialog->ask();
    if (m_dialog->termMonths() < 0)
        return std::nullopt;

    const int position = m_dialog->termMethodPosition();
    const std::optional<PayoffMethod> method = methodAtPosition(position);
    if (!method)
        return std::nullopt;
    const int years = m_dialog->termYears();
    const int months = m_dialog->termMonths();

    int extra = 0;
    try {
        const BusyCursor busy;
        extra = m_solver(m_plan, *method, years, months);
    } catch (const UserTextError &e) {
        Seams::warn(m_window, translatedText(e.text()));
        return std::nullopt;
    } catch (const std::exception &e) {
        Seams::warn(m_window, QString::fromStdString(e.what()));
        return std::nullopt;
    }

    WhatIfAnswerDialog answer(translatedMethodName(*method), years, months, extra, m_window);
    if (Seams::exec(&answer) != WhatIfAnswerDialog::UseThisPlan)
        return std::nullopt;
    return PlanToUse{double(extra), position};
}
