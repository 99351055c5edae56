#include "core/storage/PlanDocument.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/engine/DebtRecord.h"

void PlanDocument::setInputs(const PlanInputs &inputs)
{
    const PlanInputs before = m_plan.inputs();
    m_plan.setInputs(inputs);
    if (m_inputsListener)
        m_inputsListener(before);
}

DataFileResult PlanDocument::load(const std::string &fileName)
{
    m_fileName = fileName;
    UserInfoRecord info;
    const DataFileResult result = loadDataFile(fileName, m_plan, info);
    m_askBeforeSaving = result.askBeforeOverwrite;
    if (result.userInfoRead) {
        m_userInfo = std::move(info);
        m_changed = false;
    }
    return result;
}

DataFileResult PlanDocument::save()
{
    const DataFileResult result = saveDataFile(m_fileName, m_plan, m_userInfo);
    if (result.ok) {
        m_changed = false;
        m_askBeforeSaving = false;
    }
    return result;
}

void PlanDocument::takeContentsOf(const PlanDocument &other)
{
    if (&other == this)
        return;
    // Added in ascending order, each debt's order is above every order already
    // in the list, so addDebt's renumbering leaves every order as it was.
    const Plan &from = other.m_plan;
    std::vector<DebtRecord> records(static_cast<std::size_t>(from.debtCount()));
    for (int i = 0; i < from.debtCount(); ++i)
        records[static_cast<std::size_t>(i)] = from.debtAt(i)->toRecord();
    std::stable_sort(records.begin(), records.end(),
                     [](const DebtRecord &a, const DebtRecord &b) { return a.order < b.order; });
    m_plan.clearDebts();
    m_plan.addDebts(std::move(records));
    // What an imported file holds in its block belongs to its debts and plan
    // as much as the records do, and comes along with them: a debt's terms
    // in its record (above), the switch and the changes here, as a load of
    // that file would set them. The inputs no file holds stay as they are.
    PlanInputs inputs = m_plan.inputs();
    inputs.lendersInterest = from.inputs().lendersInterest;
    inputs.changes = from.inputs().changes;
    m_plan.setInputs(inputs);
    m_userInfo = other.m_userInfo;
}
