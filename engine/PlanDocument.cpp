#include "PlanDocument.h"

DataFileResult PlanDocument::load(const std::string &fileName, const std::function<void()> &afterEachDebt)
{
    m_fileName = fileName;
    UserInfoRecord info;
    const DataFileResult result = loadDataFile(fileName, m_engine, info, afterEachDebt);
    m_askBeforeSaving = result.askBeforeOverwrite;
    if (result.userInfoRead) {
        m_userInfo = std::move(info);
        m_changed = false;
    }
    return result;
}

DataFileResult PlanDocument::save()
{
    const DataFileResult result = saveDataFile(m_fileName, m_engine, m_userInfo);
    if (result.ok) {
        m_changed = false;
        m_askBeforeSaving = false;
    }
    return result;
}
