// The debt dialog answered in the tests of the creditors list: every debt
// dialog the list opens through Seams::exec goes to `respond`, which fills
// its boxes and presses its buttons; the dialog's result is the answer, and
// any other dialog is rejected.
#pragma once

#include <QDialog>
#include <functional>

#include "app/Seams.h"
#include "app/dialogs/DebtDialog.h"

inline void answerDebtDialogs(const std::function<void(DebtDialog *)> &respond)
{
    Seams::setDialogResponder([respond](QDialog *d) {
        auto *dlg = qobject_cast<DebtDialog *>(d);
        if (!dlg)
            return int(QDialog::Rejected);
        respond(dlg);
        return dlg->result();
    });
}
