// The plan the user edits (PlanDocument): the plan (debts and inputs), the User
// Info texts, the data file they belong to and whether they have changed
// since it was last read or written.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/engine/Plan.h"
#include "core/storage/DataFile.h"

class PlanDocument {
public:
    Plan &plan() { return m_plan; }
    const Plan &plan() const { return m_plan; }

    // The plan's inputs (start month and year, extra payment, interest
    // rules, fund rate and the plan's changes), taken and given as a whole.
    // The pages that edit them write them here, and whoever shows results
    // reads them from here. Load, Import and New leave them as they are.
    const PlanInputs &inputs() const { return m_plan.inputs(); }
    // Takes the inputs, then tells the listener once, with the inputs
    // before. It tells also when nothing differs: an edit that plans the same
    // (an extra payment typed while its switch is off, a start year typed
    // again after a wrong one) still ends in a recalculation, which catches
    // up what a wrong box held back. plan().setInputs() tells nobody.
    void setInputs(const PlanInputs &inputs);
    // One listener, the window, which runs its refresh order from it. A
    // plain callback rather than a signal keeps the document free of Qt;
    // {} removes it.
    using InputsListener = std::function<void(const PlanInputs &before)>;
    void setInputsListener(InputsListener listener) { m_inputsListener = std::move(listener); }

    const UserInfoRecord &userInfo() const { return m_userInfo; }
    void setUserInfo(const UserInfoRecord &info) { m_userInfo = info; }

    const std::string &fileName() const { return m_fileName; }
    // A new file name also drops the question of askBeforeSaving(), which was
    // about the old file.
    void setFileName(const std::string &fileName)
    {
        m_fileName = fileName;
        m_askBeforeSaving = false;
    }

    // Set by every change to the debts or the User Info; cleared by a
    // successful load or save.
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed = true) { m_changed = changed; }

    // True after a load that found the file but could not read it whole (a
    // damaged or short file, or one whose block of plan values was dropped
    // or held values of a later version): a save would replace what the file
    // holds, so the user is asked first. Cleared by a successful save.
    bool askBeforeSaving() const { return m_askBeforeSaving; }
    // For a document that takes the contents of a file read elsewhere
    // (takeContentsOf) and then that file's name: the question goes along.
    void setAskBeforeSaving(bool ask) { m_askBeforeSaving = ask; }

    // Reads `fileName` (which becomes the document's file); see
    // decodeDataFile. A damaged file changes nothing but the file name. The
    // User Info is replaced only when its record was read whole, and that
    // also clears the changed flag. A short file keeps the debts read so far.
    DataFileResult load(const std::string &fileName);
    // Writes the document to its file; clears the changed flag on success.
    DataFileResult save();

    // Takes the debts and the User Info of `other` as they are: the same
    // names, values, terms and orders, the debts in ascending order (as a
    // save after any recalculation writes them), and the values the file
    // keeps beside them (the lenders' interest switch and the plan changes).
    // The other plan inputs, the file name and the changed flag stay this
    // document's.
    void takeContentsOf(const PlanDocument &other);

private:
    Plan m_plan;
    UserInfoRecord m_userInfo;
    std::string m_fileName;
    bool m_changed = false;
    bool m_askBeforeSaving = false;
    InputsListener m_inputsListener;
};
