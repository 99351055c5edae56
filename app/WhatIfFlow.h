// The "What If..." question from start to answer: the period dialog, the
// solver and the answer dialog. The solver works on its own copy of the plan,
// so the shown results stay as they are; the window calls run() and then,
// whatever happened, recalculates and refreshes as after every change.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/engine/PayoffMethod.h"

class Plan;
class QWidget;
class WhatIfDialog;

class WhatIfFlow : public QObject {
    Q_OBJECT
public:
    // What the user chose to do with the answer.
    struct PlanToUse {
        double extraPayment;
        int methodPosition;  // display position 1 to 12
    };
    // The whole-dollar extra payment for a method and a period; throws
    // std::exception with the message to show when none can be found.
    using Solver = std::function<int(const Plan &, PayoffMethod, int years, int months)>;

    // `plan` is the document's plan with its inputs, which are those of the
    // window's last recalculation except while the start year's box holds a
    // wrong year; the flow only reads it.
    WhatIfFlow(const Plan &plan, QWidget *window);

    // Creates the period dialog (once; it keeps its values between uses) and
    // fills its method list with the methods at display positions 1 to 12.
    void prepare(const QStringList &methodNames);
    // Asks, solves and answers. Returns the plan when the user picked "Use
    // this plan"; nothing when the dialog was cancelled, the answer closed or
    // the solver failed (its message shown once). Never runs twice at a time.
    std::optional<PlanToUse> run();
    bool isRunning() const { return m_running; }

    WhatIfDialog *dialog() const { return m_dialog; }
    // Tests put a solver of their own here; {} restores WhatIfSolver.
    void setSolver(Solver solver);

private:
    const Plan &m_plan;
    QWidget *m_window;
    WhatIfDialog *m_dialog = nullptr;
    Solver m_solver;
    bool m_running = false;
};
