#pragma once
// The progress of a schema update: steps to run (macro steps) and sub-steps of the current
// step (micro steps), turned into a position from 0 to 100 for a ProgressReporter.
#include <QString>
#include <cstdint>

namespace variz {

class ProgressReporter;

class DBUpdaterProgress
{
public:
    explicit DBUpdaterProgress(ProgressReporter* reporter = nullptr);

    void start(const QString& caption);
    void finish();

    void setMacroSteps(uint16_t value);
    void setMicroSteps(uint16_t value);
    void setCurMacroStep(uint16_t value);
    void setCurMicroStep(uint16_t value);
    void doMacroStep() { setCurMacroStep(uint16_t(m_curMacro + 1)); }
    void doMicroStep() { setCurMicroStep(uint16_t(m_curMicro + 1)); }

    uint16_t macroSteps() const { return m_macro; }
    uint16_t microSteps() const { return m_micro; }
    uint16_t curMacroStep() const { return m_curMacro; }
    uint16_t curMicroStep() const { return m_curMicro; }
    int position() const { return m_position; }

private:
    void update();

    ProgressReporter* m_reporter;
    QString m_caption;
    uint16_t m_macro = 1;
    uint16_t m_micro = 0;
    uint16_t m_curMacro = 0;
    uint16_t m_curMicro = 0;
    int m_position = 0;
};

} // namespace variz
