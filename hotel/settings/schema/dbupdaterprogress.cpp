#include "hotel/settings/schema/dbupdaterprogress.h"
#include "common/core/prompt.h"
#include <algorithm>
#include <cmath>

namespace variz {

DBUpdaterProgress::DBUpdaterProgress(ProgressReporter* reporter)
    : m_reporter(reporter)
{
}

void DBUpdaterProgress::start(const QString& caption)
{
    m_caption = caption;
    if (m_reporter)
        m_reporter->start(caption, 100);
    update();
}

void DBUpdaterProgress::finish()
{
    if (m_reporter)
        m_reporter->finish();
}

void DBUpdaterProgress::setMacroSteps(uint16_t value)
{
    m_macro = value;
    setCurMacroStep(m_curMacro);
}

void DBUpdaterProgress::setMicroSteps(uint16_t value)
{
    m_micro = value;
    setCurMicroStep(m_curMicro);
}

void DBUpdaterProgress::setCurMacroStep(uint16_t value)
{
    m_curMacro = std::min(value, m_macro);
    m_curMicro = 0;
    update();
}

void DBUpdaterProgress::setCurMicroStep(uint16_t value)
{
    m_curMicro = std::min(value, m_micro);
    update();
}

void DBUpdaterProgress::update()
{
    double pos;
    if (m_curMacro >= m_macro)
        pos = 100;
    else if (m_micro != 0)
        pos = 100.0 * (m_curMacro + double(m_curMicro) / m_micro) / m_macro;
    else
        pos = 100.0 * m_curMacro / m_macro;
    m_position = int(std::nearbyint(pos)); // halves to even, the default rounding mode
    if (m_reporter)
        m_reporter->step(m_position, m_caption);
}

} // namespace variz
